#include "platform/consent/ConsentInformation.h"

#include <mutex>

namespace consent {
namespace {
struct State {
  std::mutex mutex;
  ConsentStatus status = ConsentStatus::Unknown;
  std::optional<std::string> failure;
};
State& Shared() {
  static State state;
  return state;
}
}  // namespace

ConsentStatus ConsentInformation::GetConsentStatus() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  if (state.failure) throw ConsentSdkException(*state.failure);
  return state.status;
}

void ConsentInformation::SetConsentStatus(ConsentStatus status) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.status = status;
}

void ConsentInformation::SetQueryFailure(std::optional<std::string> message) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.failure = std::move(message);
}

void ConsentInformation::Reset() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.status = ConsentStatus::Unknown;
  state.failure.reset();
}

}  // namespace consent
