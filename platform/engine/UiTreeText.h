#pragma once
#include <string>

#include "platform/engine/UiNode.h"

namespace engine {

// What a person sees of a tree as indented text, one visible node per line: texts and buttons by
// what they read, toggles with their flag, input fields with their text, images by sprite. Nodes
// that show nothing of their own (plain nodes, canvases, lists) only indent their children.
class UiTreeText {
 public:
  static std::string Visible(const UiNode& root);
  // One node's own line without indentation, empty when it shows nothing itself.
  static std::string Line(const UiNode& node);
};

}  // namespace engine
