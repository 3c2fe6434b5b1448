/*
 * Each asynchronous getter first awaits one shared step that logs, waits and perhaps throws, and
 * reads its answer only afterwards.
 */
#include "tests/support/ScriptedAttributionFetcher.h"

#include <stdexcept>

namespace testing_support {

engine::Task<void> ScriptedAttributionFetcher::Answer(std::string call) {
  // Logged before the delay and the failure, so calls that throw or are still waiting are listed
  // too.
  calls.push_back(call);
  if (delay.count() > 0) co_await engine::DelayRealtime(delay);
  if (failure) throw std::runtime_error(*failure);
}

engine::Task<std::string> ScriptedAttributionFetcher::GetAdjustIdAsync() {
  co_await Answer("GetAdjustIdAsync");
  co_return adjustId;
}

engine::Task<std::string> ScriptedAttributionFetcher::GetAdjustIdfvAsync() {
  co_await Answer("GetAdjustIdfvAsync");
  co_return idfv;
}

engine::Task<std::optional<std::string>> ScriptedAttributionFetcher::GetVendorIdAsync() {
  co_await Answer("GetVendorIdAsync");
  co_return vendorId;
}

}  // namespace testing_support
