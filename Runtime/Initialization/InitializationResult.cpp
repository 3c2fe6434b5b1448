/*
 * Filters and prints the results of a run. The three id lists and the printed text are all derived
 * from the one stored result list, so they always agree with it and with its order.
 */
#include "Runtime/Initialization/InitializationResult.h"

namespace Velmo::ThirdPartyInitiator {
namespace {
// The separator goes before each item but the first, so no items give "[]" and two give "[a, b]".
// The caller's text function decides how one item looks.
template <class T, class Text>
std::string ListText(const std::vector<T>& items, Text text) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + text(items[i]);
  return out + "]";
}
std::string Same(const std::string& id) { return id; }
}  // namespace

InitializationResult::InitializationResult(engine::Duration totalDuration, std::vector<SdkInitResult> sdkResults)
    : totalDuration_(totalDuration), sdkResults_(std::move(sdkResults)) {}

std::vector<std::string> InitializationResult::IdsIn(SdkInitializationState state) const {
  std::vector<std::string> ids;
  for (auto& result : sdkResults_)
    if (result.State() == state) ids.push_back(result.SdkId());
  return ids;
}

std::string InitializationResult::ToString() const {
  return "InitializationResult { TotalDuration = " + FormatTimeSpan(totalDuration_) +
         ", SdkResults = " + ListText(sdkResults_, [](const SdkInitResult& r) { return r.ToString(); }) +
         ", SuccessfulSdks = " + ListText(SuccessfulSdks(), Same) + ", FailedSdks = " + ListText(FailedSdks(), Same) +
         ", SkippedSdks = " + ListText(SkippedSdks(), Same) + " }";
}

}  // namespace Velmo::ThirdPartyInitiator
