#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace sudoku {

// The texts the game sends with its records and tournament calls.
class NakamaPayloads {
 public:
  // {"nickname":...,"avatar":...}, in that order.
  static std::string GlobalRecordMetadata(const std::string& nickname, int avatarId);
  // The tournament payload, byte for byte as the server's procedures expect it.
  static std::string TournamentPayload(int64_t score, int avatarId, const std::string& nickname);
  // The text as the content of a JSON string: quotation mark, reverse solidus and control
  // characters escaped, everything else as is.
  static std::string JsonStringContent(std::string_view text);
};

}  // namespace sudoku
