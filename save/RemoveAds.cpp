/*
 * Reads the flag from the store each time, so no cached copy can go stale.
 */
#include "save/RemoveAds.h"

#include "platform/engine/Engine.h"

namespace sudoku {

bool RemoveAds::IsSet() { return engine::Prefs().GetInt(Key, 0) == 1; }

void RemoveAds::Set(bool removed) {
  if (IsSet() == removed) return;
  engine::Prefs().SetInt(Key, removed ? 1 : 0);
  // Comes after the write, so a subscriber that calls IsSet sees the new value.
  onChanged_.RaiseEach(engine::LogSubscriberFailure("[RemoveAds] OnChanged subscriber failed: "), removed);
}

}  // namespace sudoku
