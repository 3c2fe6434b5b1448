/*
 * Keeps the balance under one preference key; presence is tested by key because Count() hides
 * absence.
 */
#include "game/HintGift.h"

#include "platform/engine/Engine.h"

namespace sudoku {

int HintGift::Count() { return engine::Prefs().GetInt(Key, DefaultCount); }
void HintGift::SetCount(int count) { engine::Prefs().SetInt(Key, count); }
void HintGift::StoreDefaultWhenAbsent() {
  if (!engine::Prefs().HasKey(Key)) SetCount(DefaultCount);
}

}  // namespace sudoku
