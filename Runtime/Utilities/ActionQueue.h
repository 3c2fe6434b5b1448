#pragma once
#include <atomic>
#include <functional>

namespace Velmo::Utilities {

// Carries parameterless actions from any number of threads to the one thread that drains it,
// first in, first out. Posting takes no lock: one node allocation and one atomic exchange
// (an intrusive multi-producer, single-consumer queue after Dmitry Vyukov).
class ActionQueue {
 public:
  ActionQueue();
  ~ActionQueue();
  ActionQueue(const ActionQueue&) = delete;
  ActionQueue& operator=(const ActionQueue&) = delete;

  // Any thread.
  void Enqueue(std::function<void()> action);

  // Consumer thread only. Runs actions until none is left, the ones that running actions add
  // included. An action that throws is logged and ends this drain; the rest stay queued, in
  // order, for the next one. Returns how many actions ran.
  size_t Drain();
  // Consumer thread only. False when nothing is queued (or a post is still being linked in).
  bool TryDequeue(std::function<void()>& action);
  bool Empty() const;

 private:
  struct Node {
    std::atomic<Node*> next{nullptr};
    std::function<void()> action;
  };
  // Producers append behind `head_`; the consumer takes from behind `tail_`, a node whose
  // action has already been taken.
  std::atomic<Node*> head_;
  Node* tail_;
};

}  // namespace Velmo::Utilities
