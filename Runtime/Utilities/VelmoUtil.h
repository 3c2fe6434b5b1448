#pragma once
#include <functional>
#include <string>
#include <utility>

#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/engine/Task.h"

namespace Velmo::Utilities {

// Small static helpers of the runtime.
class VelmoUtil {
 public:
  // Fixed when the build is made: this build is the Android one.
  static constexpr bool IsEditor() { return false; }
  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsIOS() { return false; }

  // The product name without blanks (U+0020), cut to its first 10 characters when longer.
  static std::string GetShortenedAndCleanedGameName();

  template <class T>
  using RegisterCallback = std::function<void(std::function<void(T)>)>;

  // Calls registerCallback at once with a callback; the first value it is given, on whatever
  // thread, completes the returned task there. Later values are ignored.
  template <class T>
  static engine::Task<T> ConvertToTask(const RegisterCallback<T>& registerCallback) {
    engine::TaskCompletionSource<T> completion;
    registerCallback([completion](T value) mutable { completion.TrySetResult(std::move(value)); });
    return completion.GetTask();
  }

  // As ConvertToTask, but the value is handed to the main thread through the ThreadDispatcher
  // first, so the task completes there. There is no time-out: a callback never called leaves
  // the task pending.
  template <class T>
  static engine::Task<T> ConvertToTaskOnMainThread(const RegisterCallback<T>& registerCallback) {
    engine::TaskCompletionSource<T> completion;
    registerCallback([completion](T value) {
      ThreadDispatcher::AddAction(
          [completion, value = std::move(value)]() mutable { completion.TrySetResult(std::move(value)); });
    });
    return completion.GetTask();
  }
};

}  // namespace Velmo::Utilities
