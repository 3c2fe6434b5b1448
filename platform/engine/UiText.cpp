#include "platform/engine/UiText.h"

namespace engine {

void UiText::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}

void UiText::SetColor(UiColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

}  // namespace engine
