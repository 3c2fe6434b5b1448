#pragma once
#include "platform/engine/UiNode.h"

namespace engine {

// The root of a screen that is shown or hidden as a whole, apart from its active flag.
class UiCanvas : public UiNode {
 public:
  using UiNode::UiNode;
  Kind kind() const override { return Kind::Canvas; }
  bool IsShown() const { return shown_; }
  void SetShown(bool shown);

 private:
  bool shown_ = true;
};

}  // namespace engine
