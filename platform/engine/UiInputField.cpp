/*
 * Edits UTF-8 text at its end: typing and backspace change a copy and hand it to SetText, which
 * stores it and then raises the event.
 */
#include "platform/engine/UiInputField.h"

namespace engine {

namespace {
// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}
}  // namespace

void UiInputField::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
  onValueChanged.RaiseEach(LogSubscriberFailure("An input handler failed: "), text_);
}

bool UiInputField::Type(const std::string& typed) {
  if (!IsVisible()) return false;
  std::string text = text_;
  size_t i = 0;
  while (i < typed.size()) {
    size_t len = 1;
    while (i + len < typed.size() && (static_cast<unsigned char>(typed[i + len]) & 0xC0) == 0x80) ++len;
    // With limit 3 and "ab" held, typing "cd" adds only "c"; SetText itself applies no limit.
    if (characterLimit_ > 0 && CharacterCount(text) >= static_cast<size_t>(characterLimit_)) break;
    text += typed.substr(i, len);
    i += len;
  }
  SetText(std::move(text));
  return true;
}

bool UiInputField::Backspace() {
  if (!IsVisible()) return false;
  std::string text = text_;
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // The lead byte goes last, so one call removes a whole character.
  if (!text.empty()) text.pop_back();
  SetText(std::move(text));
  return true;
}

}  // namespace engine
