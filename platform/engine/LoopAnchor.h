#pragma once
#include <functional>
#include <mutex>

namespace engine {

class MainLoop;

// A weak way to reach a loop from other threads: posting through it after the loop is gone
// drops the action instead of touching freed memory.
class LoopAnchor {
 public:
  explicit LoopAnchor(MainLoop* loop) : loop_(loop) {}
  bool Post(std::function<void()> action);
  void Detach();

 private:
  std::mutex mutex_;
  MainLoop* loop_;
};

}  // namespace engine
