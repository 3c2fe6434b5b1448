#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Initialization/ISDKInitConfig.h"
#include "Runtime/Initialization/InitializationResult.h"
#include "Runtime/Initialization/SdkInitResult.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"

namespace Velmo::ThirdPartyInitiator {

// Starts the start-up steps of the services in dependency order, in parallel wherever their
// dependencies allow, and reports each step's outcome and the whole run's. One run at a time
// per process; runs and their results live on the main thread.
class VelmoThirdPartyInitiator {
 public:
  using StepList = std::vector<std::shared_ptr<ISDKInitConfig>>;
  using StepEvent = engine::SubscriberList<const SdkInitResult&>;
  using RunEvent = engine::SubscriberList<const InitializationResult&>;

  // Runs the steps. The task fails at once when a run is in progress, and with
  // std::invalid_argument for a null step or an id given twice. A step that never finishes and
  // has no time-out keeps the run from ending.
  static engine::Task<InitializationResult> Init(StepList configs);
  // The current result of a step of the last run, if it had that step.
  static std::optional<SdkInitResult> GetSdkResult(const std::string& sdkId);

  // One raise per step of a run; subscribing is safe from any thread. A subscriber that throws
  // is logged and skipped.
  static StepEvent& OnSdkInitialized();
  // Raised when a run has ended, with its result.
  static RunEvent& OnAllSdksInitialized();

  // Steps whose work has begun and not yet ended, a timed-out step's included: after a run, a
  // step still waiting for an answer that will never come.
  static int StepWorksRunning() { return s_stepWorksRunning; }

  // No run and no results, as in a new process.
  static void ResetForTesting();

 private:
  struct InFlight;
  static engine::Task<void> InitializeInDependencyOrder(StepList steps);
  static engine::Task<void> InitializeSingleSDK(std::shared_ptr<ISDKInitConfig> step);
  static engine::Task<bool> RunStepWork(std::shared_ptr<ISDKInitConfig> step, std::string sdkId);
  static bool AreAllDependenciesCompleted(const ISDKInitConfig& step);
  static void ProcessSdkResult(const SdkInitResult& result, bool registerResult, bool notify);
  static SdkInitResult& EntryOf(const std::string& sdkId);
  static engine::Duration Now();

  static std::vector<SdkInitResult> s_initResults;  // in the order ids were first entered
  static bool s_isInitializing;
  static inline int s_stepWorksRunning = 0;
};

}  // namespace Velmo::ThirdPartyInitiator
