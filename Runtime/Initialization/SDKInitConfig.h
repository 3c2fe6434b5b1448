/*
 * Implements a start-up step from plain values and std::function members, so a service can be
 * described without a class of its own. The getters hand out the stored parts, and the setters
 * return the same object for chaining. Finish all changes before the step is given to a run,
 * because the scheduler reads the dependencies again on each pass and the delays and time-out only
 * when it needs them.
 */
#pragma once
#include <functional>

#include "Runtime/Initialization/ISDKInitConfig.h"

namespace Velmo::ThirdPartyInitiator {

// A start-up step made of stored values and functions. Id, priority and work are fixed at
// construction; the rest can be changed with the With... operations, which return the step.
class SDKInitConfig : public ISDKInitConfig {
 public:
  using InitFunction = std::function<engine::Task<bool>()>;
  using CompletedCallback = std::function<void()>;
  using FailedCallback = std::function<void(std::exception_ptr)>;

  // An empty sdkId or initializationFunction is a std::invalid_argument naming it.
  SDKInitConfig(std::string sdkId, InitFunction initializationFunction, int32_t priority = 0,
                std::vector<std::string> dependencies = {}, std::vector<std::string> softDependencies = {},
                int32_t delayBeforeInitMs = 0, int32_t delayAfterInitMs = 0, bool shouldInitialize = true,
                int32_t timeoutMs = 10000, CompletedCallback onCompleted = {}, FailedCallback onFailed = {});

  const std::string& SdkId() const override { return sdkId_; }
  int32_t Priority() const override { return priority_; }
  // A reference to the member itself: a later WithHardDependencies changes the list seen through
  // it.
  const std::vector<std::string>& HardDependencies() const override { return hardDependencies_; }
  const std::vector<std::string>& SoftDependencies() const override { return softDependencies_; }
  int32_t DelayBeforeInitMs() const override { return delayBeforeInitMs_; }
  int32_t DelayAfterInitMs() const override { return delayAfterInitMs_; }
  bool ShouldInitialize() const override { return shouldInitialize_; }
  // 10000 ms unless the constructor or WithTimeout says otherwise.
  int32_t TimeoutMs() const override { return timeoutMs_; }
  const InitFunction& InitializationFunction() const { return initializationFunction_; }
  const CompletedCallback& OnInitializationCompletedCallback() const { return onCompleted_; }
  const FailedCallback& OnInitializationFailedCallback() const { return onFailed_; }

  engine::Task<bool> InitializeAsync() override;
  void OnInitializationCompleted() override;
  void OnInitializationFailed(std::exception_ptr error) override;

  SDKInitConfig& WithHardDependencies(std::vector<std::string> ids);
  SDKInitConfig& WithSoftDependencies(std::vector<std::string> ids);
  // An omitted argument counts as 0, so WithDelays(200) also resets the delay after the work.
  SDKInitConfig& WithDelays(int32_t beforeMs = 0, int32_t afterMs = 0);
  SDKInitConfig& WithTimeout(int32_t ms);
  SDKInitConfig& WithCallbacks(CompletedCallback onCompleted = {}, FailedCallback onFailed = {});
  // Takes a plain value, settled when this is called and not when the run starts.
  SDKInitConfig& WithCondition(bool shouldInitialize);

 private:
  std::string sdkId_;
  InitFunction initializationFunction_;
  int32_t priority_;
  std::vector<std::string> hardDependencies_, softDependencies_;
  int32_t delayBeforeInitMs_, delayAfterInitMs_;
  bool shouldInitialize_;
  int32_t timeoutMs_;
  // Both callbacks may be empty, unlike the work; the matching notification then does nothing.
  CompletedCallback onCompleted_;
  FailedCallback onFailed_;
};

}  // namespace Velmo::ThirdPartyInitiator
