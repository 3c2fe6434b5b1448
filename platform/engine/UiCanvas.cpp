#include "platform/engine/UiCanvas.h"

namespace engine {

void UiCanvas::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  Changed();
}

}  // namespace engine
