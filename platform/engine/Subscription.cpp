/*
 * Moves and ends a subscription, keeping at most one handle responsible for each id.
 */
#include "platform/engine/Subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The subscription held so far ends before the new one is taken over.
    Reset();
    source_ = std::move(other.source_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void Subscription::Reset() {
  // If the list has already gone, the lock fails and there is nothing to unsubscribe from.
  if (auto source = source_.lock()) source->Unsubscribe(id_);
  source_.reset();
  id_ = 0;
}

uint64_t Subscription::Release() {
  source_.reset();
  return std::exchange(id_, 0);
}

}  // namespace engine
