/*
 * Forwards block checks and revenue reports to three static functions that Install sets and that
 * start out empty.
 */
#include "Runtime/AdService/Adapters/AdapterHooks.h"

namespace Velmo::AdService::Adapters {

bool AdapterHooks::IsAdTypeBlocked(const std::string& adNetwork, const std::string& adType, int adIndex) {
  // Testing first matters: calling an empty std::function throws std::bad_function_call.
  return s_blockCheck && s_blockCheck(adNetwork, adType, adIndex);
}

void AdapterHooks::LogMaxAdRevenue(const std::string& indexName, const admediation::AdInfo& adInfo) {
  if (s_maxRevenue) s_maxRevenue(indexName, adInfo);
}

void AdapterHooks::LogAdMobAdRevenue(const std::string& indexName, const adnetwork::AdValue& adValue,
                                     Core::VelmoAdType adType, const std::string& mediation,
                                     const std::string& adUnitId, const adnetwork::ResponseInfo* responseInfo) {
  if (s_adMobRevenue) s_adMobRevenue(indexName, adValue, adType, mediation, adUnitId, responseInfo);
}

// Replaces all three together; an empty argument clears its function instead of keeping the
// earlier one.
void AdapterHooks::Install(BlockCheck blockCheck, MaxRevenue maxRevenue, AdMobRevenue adMobRevenue) {
  s_blockCheck = std::move(blockCheck);
  s_maxRevenue = std::move(maxRevenue);
  s_adMobRevenue = std::move(adMobRevenue);
}

}  // namespace Velmo::AdService::Adapters
