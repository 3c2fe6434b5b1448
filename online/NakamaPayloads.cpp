#include "online/NakamaPayloads.h"

#include <cstdio>

namespace sudoku {

std::string NakamaPayloads::GlobalRecordMetadata(const std::string& nickname, int avatarId) {
  return "{\"nickname\":\"" + JsonStringContent(nickname) + "\",\"avatar\":" + std::to_string(avatarId) + "}";
}

std::string NakamaPayloads::TournamentPayload(int64_t score, int avatarId, const std::string& nickname) {
  return "{ \"tournamentScore\" : " + std::to_string(score) + ",  \"metadata\" : { \"avatarID\" :" +
         std::to_string(avatarId) + ", \"nickname\" : \"" + JsonStringContent(nickname) + "\"} }";
}

std::string NakamaPayloads::JsonStringContent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[7];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace sudoku
