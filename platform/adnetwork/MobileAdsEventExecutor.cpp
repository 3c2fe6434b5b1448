/*
 * Posts an action through the current main loop's anchor; without a loop, an action or a live
 * anchor, it does nothing.
 */
#include "platform/adnetwork/MobileAdsEventExecutor.h"

#include "platform/engine/MainLoop.h"

namespace adnetwork {

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
  auto* loop = engine::MainLoop::TryCurrent();
  if (!loop || !action) return;
  if (auto anchor = loop->Anchor().lock()) anchor->Post(std::move(action));
}

}  // namespace adnetwork
