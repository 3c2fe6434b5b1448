#include "screens/NavigationGuard.h"

#include "platform/engine/Input.h"

namespace sudoku {

engine::SubscriberList<bool&>& NavigationGuard::Guards() {
  static engine::SubscriberList<bool&> guards;
  return guards;
}

engine::Subscription NavigationGuard::Add(std::function<bool()> holds, std::string label) {
  if (!holds) return {};
  return Guards().Add([holds = std::move(holds)](bool& held) { held = held || holds(); }, std::move(label));
}

bool NavigationGuard::HandleAndroidBackButtonHelper() { return engine::Input::GetBackKeyDown() && !IsHeld(); }

bool NavigationGuard::IsHeld() {
  bool held = false;
  // A failing test holds nothing: the back key must not die with it.
  Guards().RaiseEach(engine::LogSubscriberFailure("NavigationGuard: "), held);
  return held;
}

}  // namespace sudoku
