#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Work of the engine that finishes later on the main loop (a web request, say). A routine waits
// for it by yielding WaitForOperation; it resumes in the frame after the operation completes.
// Main thread only.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  // Runs the callback once the operation is done; at once when it already is.
  void OnDone(std::function<void()> callback);

 protected:
  // Marks the operation done and runs the callbacks waiting for it, in order.
  void Complete();

 private:
  bool done_ = false;
  std::vector<std::function<void()>> waiters_;
};

struct WaitForOperation {
  std::shared_ptr<AsyncOperation> operation;
};

}  // namespace engine
