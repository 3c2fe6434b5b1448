#include "platform/engine/UiImage.h"

namespace engine {

void UiImage::SetSprite(Sprite sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  Changed();
}

void UiImage::SetColor(UiColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void UiImage::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void UiImage::SetGradient(Gradient gradient) {
  if (gradient_ == gradient) return;
  gradient_ = gradient;
  Changed();
}

}  // namespace engine
