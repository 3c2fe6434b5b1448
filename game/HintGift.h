#pragma once

namespace sudoku {

// The player's hint balance, an integer preference. Readers take DefaultCount while it is absent.
class HintGift {
 public:
  static constexpr const char* Key = "hint_gift";
  static constexpr int DefaultCount = 3;

  static int Count();
  static void SetCount(int count);
  // Stores DefaultCount when no balance is stored yet; a stored balance, 0 included, stays.
  static void StoreDefaultWhenAbsent();
};

}  // namespace sudoku
