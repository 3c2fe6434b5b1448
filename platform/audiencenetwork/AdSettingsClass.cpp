/*
 * Keeps the calls, the scripted failure and a count of live handles in one static state shared by
 * the handles, with no locking, so use stays on one thread.
 */
#include "platform/audiencenetwork/AdSettingsClass.h"

#include <stdexcept>

#include "platform/android/AndroidBridge.h"

namespace audiencenetwork {
namespace {

struct State {
  std::vector<AdSettingsClass::Call> calls;
  std::optional<std::string> failure;
  int open = 0;
};
State& Shared() {
  static State state;
  return state;
}

}  // namespace

AdSettingsClass::AdSettingsClass() {
  // The class is found through the app's activity, as on the device.
  (void)android::AndroidBridge::CurrentActivity();
  // Counted only after CurrentActivity has returned: if it throws, the destructor never runs and
  // the count would stay one too high.
  ++Shared().open;
}

AdSettingsClass::~AdSettingsClass() { --Shared().open; }

void AdSettingsClass::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  auto& shared = Shared();
  if (shared.failure) throw std::runtime_error(*shared.failure);
  shared.calls.push_back({options, country, state});
}

std::vector<AdSettingsClass::Call> AdSettingsClass::Calls() { return Shared().calls; }
int AdSettingsClass::OpenHandles() { return Shared().open; }
void AdSettingsClass::SetFailure(std::optional<std::string> message) { Shared().failure = std::move(message); }

void AdSettingsClass::ResetForTesting() {
  auto& shared = Shared();
  shared.calls.clear();
  shared.failure.reset();
  shared.open = 0;
}

}  // namespace audiencenetwork
