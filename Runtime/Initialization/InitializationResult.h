#pragma once
#include <string>
#include <vector>

#include "Runtime/Initialization/SdkInitResult.h"

namespace Velmo::ThirdPartyInitiator {

// The outcome of a start-up run: its length and one result per step, in the order of the list.
class InitializationResult {
 public:
  InitializationResult(engine::Duration totalDuration, std::vector<SdkInitResult> sdkResults);

  engine::Duration TotalDuration() const { return totalDuration_; }
  const std::vector<SdkInitResult>& SdkResults() const { return sdkResults_; }
  // Ids by outcome, in the order of SdkResults, built on every call.
  std::vector<std::string> SuccessfulSdks() const { return IdsIn(SdkInitializationState::Completed); }
  std::vector<std::string> FailedSdks() const { return IdsIn(SdkInitializationState::Failed); }
  std::vector<std::string> SkippedSdks() const { return IdsIn(SdkInitializationState::Skipped); }

  bool operator==(const InitializationResult&) const = default;
  std::string ToString() const;

 private:
  std::vector<std::string> IdsIn(SdkInitializationState state) const;
  engine::Duration totalDuration_;
  std::vector<SdkInitResult> sdkResults_;
};

}  // namespace Velmo::ThirdPartyInitiator
