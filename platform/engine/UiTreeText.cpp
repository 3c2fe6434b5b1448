/*
 * Renders a visible tree as indented plain text. Visible checks the root, Write walks down depth
 * first, and Line words a single node by its kind. A node with an empty line prints nothing and
 * adds no indent, so its children stand at its own depth.
 */
#include "platform/engine/UiTreeText.h"

#include "platform/engine/UiButton.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiInputField.h"
#include "platform/engine/UiRawImage.h"
#include "platform/engine/UiText.h"
#include "platform/engine/UiToggle.h"

namespace engine {

std::string UiTreeText::Line(const UiNode& node) {
  // The casts below are unchecked, so a class must return the kind that matches its type.
  switch (node.kind()) {
    case UiNode::Kind::Text:
      return static_cast<const UiText&>(node).text();
    case UiNode::Kind::Image: {
      auto& image = static_cast<const UiImage&>(node);
      if (!image.enabled() || image.sprite().name.empty()) return {};
      return "[" + image.sprite().name + "]";
    }
    case UiNode::Kind::RawImage: {
      auto& texture = static_cast<const UiRawImage&>(node).texture();
      return texture ? "[" + texture->Label() + "]" : std::string();
    }
    case UiNode::Kind::Button:
      return static_cast<const UiButton&>(node).interactable() ? "<" + node.name() + ">" : "<" + node.name() + " (off)>";
    case UiNode::Kind::Toggle:
      return (static_cast<const UiToggle&>(node).isOn() ? "(x) " : "( ) ") + node.name();
    case UiNode::Kind::InputField:
      return node.name() + ": [" + static_cast<const UiInputField&>(node).text() + "]";
    // Plain nodes, canvases and scroll lists have no line of their own.
    default:
      return {};
  }
}

namespace {
void Write(const UiNode& node, int depth, std::string& out) {
  auto line = UiTreeText::Line(node);
  if (!line.empty()) {
    // Each line of a text of several lines at the node's depth.
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    size_t start = 0;
    // At depth 1, a text of two lines gives two output lines, each led by two blanks.
    for (size_t end; (end = line.find('\n', start)) != std::string::npos; start = end + 1)
      out += indent + line.substr(start, end - start) + '\n';
    out += indent + line.substr(start) + '\n';
    ++depth;
  }
  for (auto& child : node.children())
    if (child->activeSelf() && child->IsVisible()) Write(*child, depth, out);
}
}  // namespace

std::string UiTreeText::Visible(const UiNode& root) {
  std::string out;
  // Ancestors count too: a root below a hidden canvas gives an empty string.
  if (root.IsVisible()) Write(root, 0, out);
  return out;
}

}  // namespace engine
