#pragma once
#include "platform/engine/SubscriberList.h"
#include "platform/engine/UiNode.h"

namespace engine {

// A one-line text input; every change of its text tells the subscribers the new text. Typing
// stops at the character limit (0: none), counted in characters, not bytes.
class UiInputField : public UiNode {
 public:
  using UiNode::UiNode;
  Kind kind() const override { return Kind::InputField; }
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }
  // A person types at the end of the text; false when hidden.
  bool Type(const std::string& typed);
  // A person's backspace; false when hidden.
  bool Backspace();

  SubscriberList<std::string> onValueChanged;

 private:
  std::string text_;
  int characterLimit_ = 0;
};

}  // namespace engine
