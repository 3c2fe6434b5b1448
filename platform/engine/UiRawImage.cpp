/*
 * Textures compare by pointer, so setting the same object again counts no change.
 */
#include "platform/engine/UiRawImage.h"

namespace engine {

void UiRawImage::SetTexture(std::shared_ptr<Texture> texture) { Assign(texture_, std::move(texture)); }

}  // namespace engine
