#pragma once
#include <functional>
#include <string>

#include "Runtime/AdService/Core/VelmoAdType.h"
#include "platform/admediation/AdInfo.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/ResponseInfo.h"

namespace Velmo::AdService::Adapters {

// What the adapters and the strategies ask of the device block lists and report to ad
// analytics, reached through one place so that both can be swapped as a whole. Until the
// runtime installs them, nothing is blocked and revenue reaches nobody. Main thread.
class AdapterHooks {
 public:
  static constexpr char AdRevenueIndexName[] = "ad-revenue-cfg";

  using BlockCheck = std::function<bool(const std::string& adNetwork, const std::string& adType, int adIndex)>;
  using MaxRevenue = std::function<void(const std::string& indexName, const admediation::AdInfo& adInfo)>;
  using AdMobRevenue = std::function<void(const std::string& indexName, const adnetwork::AdValue& adValue,
                                          Core::VelmoAdType adType, const std::string& mediation,
                                          const std::string& adUnitId, const adnetwork::ResponseInfo* responseInfo)>;

  // Whether the device's block lists forbid the network's ad type at the waterfall position.
  static bool IsAdTypeBlocked(const std::string& adNetwork, const std::string& adType, int adIndex);
  static void LogMaxAdRevenue(const std::string& indexName, const admediation::AdInfo& adInfo);
  static void LogAdMobAdRevenue(const std::string& indexName, const adnetwork::AdValue& adValue, Core::VelmoAdType adType,
                                const std::string& mediation, const std::string& adUnitId,
                                const adnetwork::ResponseInfo* responseInfo);

  static void Install(BlockCheck blockCheck, MaxRevenue maxRevenue, AdMobRevenue adMobRevenue);
  static void ResetForTesting() { Install({}, {}, {}); }

 private:
  static inline BlockCheck s_blockCheck;
  static inline MaxRevenue s_maxRevenue;
  static inline AdMobRevenue s_adMobRevenue;
};

}  // namespace Velmo::AdService::Adapters
