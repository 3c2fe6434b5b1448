/*
 * Combines tasks by spawning each with a completion callback that feeds a shared result, which the
 * combining coroutine then awaits. The shared state is held by shared_ptr, so callbacks that run
 * late still find it.
 */
#include "platform/engine/Task.h"

#include "platform/engine/EngineLog.h"

namespace engine {

void detail::LogEscaped(const std::string& name, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    EngineLog::Error("Unhandled exception in " + name + ": " + e.what());
  } catch (...) {
    EngineLog::Error("Unhandled exception in " + name);
  }
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
  struct Shared {
    size_t remaining;
    std::exception_ptr first;
    CompletionSource done;
  };
  if (tasks.empty()) co_return;
  auto shared = std::make_shared<Shared>();
  // The full count is set before the first spawn, so a task that finishes at once cannot bring it
  // to zero early.
  shared->remaining = tasks.size();
  for (auto& t : tasks)
    SpawnWith(std::move(t), [shared](std::exception_ptr e) {
      // Only the first error is kept, and it is rethrown after all tasks have ended, not when it
      // occurs.
      if (e && !shared->first) shared->first = e;
      if (--shared->remaining == 0) shared->done.TrySetResult({});
    });
  co_await shared->done;
  if (shared->first) std::rethrow_exception(shared->first);
}

Task<size_t> WhenAny(std::vector<Task<void>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  auto first = std::make_shared<TaskCompletionSource<size_t>>();
  for (size_t i = 0; i < tasks.size(); ++i)
    SpawnWith(std::move(tasks[i]), [first, i](std::exception_ptr) { first->TrySetResult(i); });
  co_return co_await *first;
}

void RunToCompletion(Task<void> task, Duration limit) {
  // The task is passed as a parameter, not captured, because parameters are moved into the
  // coroutine frame while captures stay in the temporary lambda.
  RunToCompletion<Unit>([](Task<void> t) -> Task<Unit> {
    co_await std::move(t);
    co_return Unit{};
  }(std::move(task)), limit);
}

}  // namespace engine
