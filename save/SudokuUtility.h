#pragma once
#include <cstdint>
#include <string>

namespace sudoku {

class SudokuUtility {
 public:
  // The game's debug line: "SUDOKULOG : " + name + " -> " + message.
  static void Log(const std::string& name, const std::string& message);

  // Keeps a won game's score for the online layer to send later: added to the pending
  // leaderboard score when the player has a profile, and to the pending tournament score while
  // a competition runs. Sends nothing.
  static void LogScoreAsync(int32_t score);
};

}  // namespace sudoku
