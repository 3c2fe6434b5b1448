/*
 * Setters pass through Assign, so storing an equal value leaves the revision alone.
 */
#include "platform/engine/UiImage.h"

namespace engine {

void UiImage::SetSprite(Sprite sprite) { Assign(sprite_, std::move(sprite)); }

void UiImage::SetColor(UiColor color) { Assign(color_, color); }

void UiImage::SetEnabled(bool enabled) { Assign(enabled_, enabled); }

// Wrapped by hand because Assign deduces one type from field and value.
void UiImage::SetGradient(Gradient gradient) { Assign(gradient_, std::optional<Gradient>(gradient)); }

}  // namespace engine
