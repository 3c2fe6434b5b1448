/*
 * Stores the shown flag, counting a change only when it flips.
 */
#include "platform/engine/UiCanvas.h"

namespace engine {

void UiCanvas::SetShown(bool shown) { Assign(shown_, shown); }

}  // namespace engine
