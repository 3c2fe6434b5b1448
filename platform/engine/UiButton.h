#pragma once
#include "platform/engine/SubscriberList.h"
#include "platform/engine/UiNode.h"

namespace engine {

// A button: its label and picture are its children; a click reaches the subscribers only while
// the button is visible and interactable, as with a person's press.
class UiButton : public UiNode {
 public:
  using UiNode::UiNode;
  Kind kind() const override { return Kind::Button; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // A person's press; false when nothing happened (hidden or not interactable).
  bool Click();

  SubscriberList<> onClick;

 private:
  bool interactable_ = true;
};

}  // namespace engine
