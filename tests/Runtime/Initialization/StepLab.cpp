/*
 * Turns scripted work into real scheduler steps and records what the scheduler does with them.
 * Calls are noted when the work begins, events arrive through subscriptions made before any run,
 * and the outcome of the run lands in the fixture's fields.
 */
#include "tests/Runtime/Initialization/StepLab.h"

#include <stdexcept>

namespace startup_test {

StepLab::StepLab() {
  stepSubscription_ = VelmoThirdPartyInitiator::OnSdkInitialized().Add([this](const SdkInitResult& r) { stepEvents_.push_back(r); });
  runSubscription_ =
      VelmoThirdPartyInitiator::OnAllSdksInitialized().Add([this](const InitializationResult& r) { runEvents_.push_back(r); });
}

StepLab::~StepLab() = default;

// Both parameters are taken by value because the coroutine outlives the call that created it;
// references could dangle after the first suspension.
engine::Task<bool> StepLab::Perform(std::string id, Work work) {
  workCalls_.push_back(id);
  workCalledAt_[id] = Now();
  // Work without a delay does not suspend here, so it ends within the pass that started it.
  if (work.after > engine::Duration::zero()) co_await engine::DelayRealtime(work.after);
  switch (work.kind) {
    case Work::Succeed:
      co_return true;
    case Work::ReturnFalse:
      co_return false;
    case Work::Throw:
      throw std::runtime_error(id + " could not start");
    case Work::Never:
      // Nothing completes this source, so the coroutine stays suspended until it is destroyed.
      co_await engine::CompletionSource{};
  }
  co_return true;
}

SDKInitConfig::InitFunction StepLab::WorkOf(const std::string& id, Work work) {
  return [this, id, work] { return Perform(id, work); };
}

std::shared_ptr<SDKInitConfig> StepLab::Step(const std::string& id, Work work, int32_t priority) {
  return std::make_shared<SDKInitConfig>(id, WorkOf(id, work), priority);
}

void StepLab::StartRun(VelmoThirdPartyInitiator::StepList steps) {
  engine::SpawnWith<InitializationResult>(VelmoThirdPartyInitiator::Init(std::move(steps)),
                                          [this](std::exception_ptr e, std::optional<InitializationResult> r) {
                                            // Assigned on success as well, which clears an error
                                            // left by an earlier run.
                                            error_ = e;
                                            if (r) result_.emplace(std::move(*r));
                                          });
}

SdkInitializationState StepLab::StateOf(const std::string& id) {
  auto result = VelmoThirdPartyInitiator::GetSdkResult(id);
  // Throwing makes a wrong id fail the test instead of passing for some state.
  if (!result) throw std::runtime_error("no result for " + id);
  return result->State();
}

std::vector<std::string> StepLab::StartLines() const {
  const std::string prefix = "ThirdPartyInitiator: Starting initialization of ";
  std::vector<std::string> ids;
  // The run's opening line, such as "Starting initialization of 2 SDKs", shares the prefix and has
  // to be filtered out.
  for (auto& text : log_.Texts())
    if (text.rfind(prefix, 0) == 0 && text.find(" SDKs") == std::string::npos) ids.push_back(text.substr(prefix.size()));
  return ids;
}

}  // namespace startup_test
