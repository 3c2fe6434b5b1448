/*
 * Equal text or an equal colour counts no change.
 */
#include "platform/engine/UiText.h"

namespace engine {

void UiText::SetText(std::string text) { Assign(text_, std::move(text)); }

void UiText::SetColor(UiColor color) { Assign(color_, color); }

}  // namespace engine
