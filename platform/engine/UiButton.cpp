/*
 * Gates a press on visibility and the interactable flag; an accepted press returns true even with
 * no subscribers.
 */
#include "platform/engine/UiButton.h"

namespace engine {

void UiButton::SetInteractable(bool interactable) { Assign(interactable_, interactable); }

bool UiButton::Click() {
  if (!IsVisible() || !interactable_) return false;
  onClick.RaiseEach(LogSubscriberFailure("A click handler failed: "));
  return true;
}

}  // namespace engine
