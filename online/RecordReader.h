#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace sudoku {

// Reads what other players wrote into leaderboard records: outside input, so nothing here
// throws. A metadata text that is not a JSON object, a nickname that is not text or an avatar
// that is not an integer gives the nickname "" and the avatar -1.
class RecordReader {
 public:
  struct Owner {
    std::string nickname;
    int avatar = -1;
  };
  // The nickname and the avatar under avatarKey; an absent avatar key reads 0.
  static Owner ReadMetadata(const std::string& metadata, const std::string& avatarKey);
  // A decimal integer text (optional sign, digits only, within 64 bits), or nothing.
  static std::optional<int64_t> ParseInteger(const std::string& text);
  // A record's score: an empty text reads 0, otherwise as ParseInteger.
  static std::optional<int64_t> ReadScore(const std::string& score);
};

}  // namespace sudoku
