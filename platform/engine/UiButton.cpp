#include "platform/engine/UiButton.h"

namespace engine {

void UiButton::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  Changed();
}

bool UiButton::Click() {
  if (!IsVisible() || !interactable_) return false;
  onClick.RaiseEach(LogSubscriberFailure("A click handler failed: "));
  return true;
}

}  // namespace engine
