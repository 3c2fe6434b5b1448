#pragma once
#include <cstdint>

namespace sudoku {

// The weekly tournament's phase as the game sees it.
enum class TournamentStatus : int32_t { OFFLINE = 0, COMPETITION = 1, JOIN = 2, IDLE = 3, RESULT = 4 };

// The value's name ("COMPETITION").
const char* ToString(TournamentStatus status);

}  // namespace sudoku
