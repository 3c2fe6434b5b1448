/*
 * Press decides on a change, SetIsOn clears the group's others, and Apply stores the flag and
 * raises the event.
 */
#include "platform/engine/UiToggle.h"

#include "platform/engine/UiToggleGroup.h"

namespace engine {

// The group holds a raw pointer to this toggle, so it must be removed here.
UiToggle::~UiToggle() { SetGroup(nullptr); }

void UiToggle::SetGroup(UiToggleGroup* group) {
  if (group_ == group) return;
  if (group_) group_->Remove(*this);
  group_ = group;
  // Joining changes no flags, even when another member is already on.
  if (group_) group_->Register(*this);
}

void UiToggle::SetIsOn(bool on) {
  if (on_ == on) return;
  if (group_ && on) group_->TurnOffOthers(*this);
  Apply(on);
}

void UiToggle::Apply(bool on) {
  if (on_ == on) return;
  on_ = on;
  Changed();
  onValueChanged.RaiseEach(LogSubscriberFailure("A toggle handler failed: "), on);
}

bool UiToggle::Press() {
  if (!IsVisible()) return false;
  if (on_ && group_) return true;  // an exclusive group keeps its selection
  SetIsOn(!on_);
  return true;
}

}  // namespace engine
