/*
 * Keeps a linked list that holds one spent node even when no action is queued, so producers
 * exchange head_ and the consumer advances tail_ without a shared lock.
 */
#include "Runtime/Utilities/ActionQueue.h"

#include <exception>

#include "platform/engine/EngineLog.h"

namespace Velmo::Utilities {

ActionQueue::ActionQueue() : head_(new Node), tail_(head_.load()) {}

// Actions still queued are destroyed without being run.
ActionQueue::~ActionQueue() {
  for (Node* node = tail_; node;) {
    Node* next = node->next.load(std::memory_order_relaxed);
    delete node;
    node = next;
  }
}

void ActionQueue::Enqueue(std::function<void()> action) {
  Node* node = new Node;
  node->action = std::move(action);
  Node* previous = head_.exchange(node, std::memory_order_acq_rel);
  // This release store pairs with the acquire load in TryDequeue, so the consumer sees the action
  // fully written. It is also the producer's last access to the previous node.
  previous->next.store(node, std::memory_order_release);
}

bool ActionQueue::TryDequeue(std::function<void()>& action) {
  Node* next = tail_->next.load(std::memory_order_acquire);
  if (!next) return false;
  action = std::move(next->action);
  next->action = nullptr;
  // A non-null next means the producer has finished with this node, so the consumer can free it.
  delete tail_;
  tail_ = next;
  return true;
}

bool ActionQueue::Empty() const { return tail_->next.load(std::memory_order_acquire) == nullptr; }

size_t ActionQueue::Drain() {
  size_t ran = 0;
  std::function<void()> action;
  while (TryDequeue(action)) {
    ++ran;
    try {
      // Moving into a local destroys the captures inside the try, before the next dequeue.
      auto run = std::move(action);
      run();
    } catch (...) {
      engine::EngineLog::Exception(std::current_exception());
      break;
    }
  }
  return ran;
}

}  // namespace Velmo::Utilities
