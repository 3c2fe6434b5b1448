#pragma once

namespace sudoku {

// The game's sound effects.
enum class SoundType {
  ButtonClick,
  NumberPlace,
  NumberErase,
  Undo,
  Hint,
  Pencil,
  WrongNumber,
  LineComplete,
  BoxComplete,
  NumberComplete,
  GameWon,
  GameLost,
  PopupOpen,
  Achievement
};

const char* ToString(SoundType type);

}  // namespace sudoku
