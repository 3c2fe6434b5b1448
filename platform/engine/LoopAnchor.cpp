/*
 * One mutex covers posting and detaching, so Detach waits for a post in progress and later posts
 * return false.
 */
#include "platform/engine/LoopAnchor.h"

#include "platform/engine/MainLoop.h"

namespace engine {

bool LoopAnchor::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  if (!loop_) return false;
  loop_->Post(std::move(action));
  return true;
}

void LoopAnchor::Detach() {
  std::lock_guard lock(mutex_);
  loop_ = nullptr;
}

}  // namespace engine
