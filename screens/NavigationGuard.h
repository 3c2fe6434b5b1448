#pragma once
#include <functional>
#include <string>

#include "platform/engine/SubscriberList.h"
#include "platform/engine/Subscription.h"

namespace sudoku {

// The things above the screens that hold the player's back-navigation (a blocking popup, a
// running deletion). Each adds a test that stays while its handle lives; navigation is held
// while any test answers true.
class NavigationGuard {
 public:
  static engine::Subscription Add(std::function<bool()> holds, std::string label);
  static bool IsHeld();
  // True when the back key went down this frame and nothing holds navigation.
  static bool HandleAndroidBackButtonHelper();

 private:
  static engine::SubscriberList<bool&>& Guards();
};

}  // namespace sudoku
