#pragma once
#include <cstdint>
#include <string>

namespace sudoku {

// The tournament screens' localized texts: the keys that hold line breaks have their "\n"
// sequences turned into breaks, and the week keys their "{n}" into the week of the month of the
// server's time.
class TournamentTexts {
 public:
  static std::string Get(const std::string& key, int32_t serverNow);
};

}  // namespace sudoku
