/*
 * Builds the JSON texts by joining strings, which fixes member order and spacing exactly. Numbers
 * go in as decimal text, and nicknames pass through the escaping helper so that a quotation mark
 * cannot end the string early.
 */
#include "online/NakamaPayloads.h"

#include <nlohmann/json.hpp>

namespace sudoku {

std::string NakamaPayloads::GlobalRecordMetadata(const std::string& nickname, int avatarId) {
  return "{\"nickname\":\"" + JsonStringContent(nickname) + "\",\"avatar\":" + std::to_string(avatarId) + "}";
}

std::string NakamaPayloads::TournamentPayload(int64_t score, int avatarId, const std::string& nickname) {
  return "{ \"tournamentScore\" : " + std::to_string(score) + ",  \"metadata\" : { \"avatarID\" :" +
         std::to_string(avatarId) + ", \"nickname\" : \"" + JsonStringContent(nickname) + "\"} }";
}

std::string NakamaPayloads::JsonStringContent(std::string_view text) {
  // The JSON library's string escaping; the text is stored UTF-8, so nothing is replaced.
  auto quoted = nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Strips the outer quotes that dump adds; even an empty text has both, so the size is at least
  // 2.
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace sudoku
