#pragma once
#include "platform/engine/SubscriberList.h"

namespace sudoku {

// The ads-removed flag: the preference "REMOVE_ADS" (1 = ads removed, default 0), read by the ad
// rules, the audio ads and the cross-promotion card. Whatever removes or restores ads sets it here,
// which announces a change to the subscribers. Main thread.
class RemoveAds {
 public:
  static constexpr const char* Key = "REMOVE_ADS";

  static bool IsSet();
  // Writes the flag; raises OnChanged with the new value when it changed.
  static void Set(bool removed);
  static engine::SubscriberList<bool>& OnChanged() { return onChanged_; }

 private:
  static inline engine::SubscriberList<bool> onChanged_;
};

}  // namespace sudoku
