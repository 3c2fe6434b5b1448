#pragma once
#include "platform/engine/UiNode.h"

namespace engine {

// A list whose children are rows; a view shows as many as fit and scrolls through the rest.
class UiScrollList : public UiNode {
 public:
  using UiNode::UiNode;
  Kind kind() const override { return Kind::ScrollList; }
};

}  // namespace engine
