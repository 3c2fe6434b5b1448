/*
 * Holds a step's values and forwards the scheduler's calls to the stored functions. The
 * constructor refuses an empty id or work; the chained setters then replace the optional parts.
 * Nothing here waits, times out or checks a dependency: the numbers and ids are only kept for
 * whoever runs the step.
 */
#include "Runtime/Initialization/SDKInitConfig.h"

#include <stdexcept>

namespace Velmo::ThirdPartyInitiator {

SDKInitConfig::SDKInitConfig(std::string sdkId, InitFunction initializationFunction, int32_t priority,
                             std::vector<std::string> dependencies, std::vector<std::string> softDependencies,
                             int32_t delayBeforeInitMs, int32_t delayAfterInitMs, bool shouldInitialize, int32_t timeoutMs,
                             CompletedCallback onCompleted, FailedCallback onFailed)
    : sdkId_(std::move(sdkId)),
      initializationFunction_(std::move(initializationFunction)),
      priority_(priority),
      hardDependencies_(std::move(dependencies)),
      softDependencies_(std::move(softDependencies)),
      delayBeforeInitMs_(delayBeforeInitMs),
      delayAfterInitMs_(delayAfterInitMs),
      shouldInitialize_(shouldInitialize),
      timeoutMs_(timeoutMs),
      onCompleted_(std::move(onCompleted)),
      onFailed_(std::move(onFailed)) {
  // The members are checked, since the parameters have been moved from by now.
  if (sdkId_.empty()) throw std::invalid_argument("sdkId");
  if (!initializationFunction_) throw std::invalid_argument("initializationFunction");
}

// Passes the function's task on without awaiting it, so an exception thrown by the function itself
// leaves this call directly and not through the task.
engine::Task<bool> SDKInitConfig::InitializeAsync() {
  if (!initializationFunction_) throw std::logic_error("InitializationFunction is not set for SDK '" + sdkId_ + "'");
  return initializationFunction_();
}

// Calling an empty std::function throws std::bad_function_call, hence the test for a step without
// a callback.
void SDKInitConfig::OnInitializationCompleted() {
  if (onCompleted_) onCompleted_();
}

void SDKInitConfig::OnInitializationFailed(std::exception_ptr error) {
  if (onFailed_) onFailed_(std::move(error));
}

// Replaces the whole list: ids from the constructor or an earlier call are dropped, not added to.
SDKInitConfig& SDKInitConfig::WithHardDependencies(std::vector<std::string> ids) {
  hardDependencies_ = std::move(ids);
  return *this;
}

SDKInitConfig& SDKInitConfig::WithSoftDependencies(std::vector<std::string> ids) {
  softDependencies_ = std::move(ids);
  return *this;
}

SDKInitConfig& SDKInitConfig::WithDelays(int32_t beforeMs, int32_t afterMs) {
  delayBeforeInitMs_ = beforeMs;
  delayAfterInitMs_ = afterMs;
  return *this;
}

SDKInitConfig& SDKInitConfig::WithTimeout(int32_t ms) {
  timeoutMs_ = ms;
  return *this;
}

// Overwrites both callbacks, so passing just the first clears a failure callback set before.
SDKInitConfig& SDKInitConfig::WithCallbacks(CompletedCallback onCompleted, FailedCallback onFailed) {
  onCompleted_ = std::move(onCompleted);
  onFailed_ = std::move(onFailed);
  return *this;
}

SDKInitConfig& SDKInitConfig::WithCondition(bool shouldInitialize) {
  shouldInitialize_ = shouldInitialize;
  return *this;
}

}  // namespace Velmo::ThirdPartyInitiator
