#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Initialization/SDKInitConfig.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "tests/support/EngineFixture.h"

namespace startup_test {

using Velmo::ThirdPartyInitiator::InitializationResult;
using Velmo::ThirdPartyInitiator::SDKInitConfig;
using Velmo::ThirdPartyInitiator::SdkInitializationState;
using Velmo::ThirdPartyInitiator::SdkInitResult;
using Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator;

// What a step's work does once called: after `after` of virtual time it succeeds, throws,
// answers false, or never ends.
struct Work {
  enum Kind { Succeed, Throw, ReturnFalse, Never } kind = Succeed;
  engine::Duration after{};
};
inline Work SucceedAfter(engine::Duration d) { return {Work::Succeed, d}; }
inline Work ThrowAfter(engine::Duration d) { return {Work::Throw, d}; }

// A booted engine, scripted steps that note when their work is called, and one run of the
// scheduler whose outcome the test reads.
class StepLab : public testing_support::EngineFixture {
 protected:
  StepLab();
  ~StepLab() override;

  std::shared_ptr<SDKInitConfig> Step(const std::string& id, Work work = {}, int32_t priority = 0);
  // The initialization function of a scripted step.
  SDKInitConfig::InitFunction WorkOf(const std::string& id, Work work);
  // Starts a run; the outcome lands in result_ or error_ once it ends.
  void StartRun(VelmoThirdPartyInitiator::StepList steps);
  bool RunEnded() const { return result_.has_value() || error_; }
  SdkInitializationState StateOf(const std::string& id);
  // Ids in the order the scheduler logged their start.
  std::vector<std::string> StartLines() const;

  std::vector<std::string> workCalls_;          // ids in the order their work was called
  std::map<std::string, double> workCalledAt_;  // virtual seconds
  std::vector<SdkInitResult> stepEvents_;
  std::vector<InitializationResult> runEvents_;
  std::optional<InitializationResult> result_;
  std::exception_ptr error_;

 private:
  engine::Task<bool> Perform(std::string id, Work work);
  engine::Subscription stepSubscription_, runSubscription_;
};

}  // namespace startup_test
