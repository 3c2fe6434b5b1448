#pragma once
#include "platform/engine/UiNode.h"

namespace engine {

// A text element: what it reads and its colour.
class UiText : public UiNode {
 public:
  explicit UiText(std::string name, std::string text = {}) : UiNode(std::move(name)), text_(std::move(text)) {}
  Kind kind() const override { return Kind::Text; }
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const UiColor& color() const { return color_; }
  void SetColor(UiColor color);

 private:
  std::string text_;
  UiColor color_;
};

}  // namespace engine
