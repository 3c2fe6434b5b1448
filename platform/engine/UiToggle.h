#pragma once
#include "platform/engine/SubscriberList.h"
#include "platform/engine/UiNode.h"

namespace engine {

class UiToggleGroup;

// A toggle with an on flag; each change of the flag tells the subscribers the new flag. In an
// exclusive group, turning one on turns the group's other toggle off first.
class UiToggle : public UiNode {
 public:
  using UiNode::UiNode;
  ~UiToggle() override;
  Kind kind() const override { return Kind::Toggle; }
  bool isOn() const { return on_; }
  // Sets the flag from code or a press; no event when it does not change.
  void SetIsOn(bool on);
  // A person's press: turns it on, or off unless its group keeps one on. False when hidden.
  bool Press();
  void SetGroup(UiToggleGroup* group);
  UiToggleGroup* group() const { return group_; }

  SubscriberList<bool> onValueChanged;

 private:
  friend class UiToggleGroup;
  void Apply(bool on);
  bool on_ = false;
  UiToggleGroup* group_ = nullptr;
};

}  // namespace engine
