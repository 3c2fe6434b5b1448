#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/admediation/AdInfo.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/InterstitialAd.h"
#include "platform/adnetwork/ResponseInfo.h"
#include "platform/adnetwork/RewardedAd.h"

namespace Velmo::Ads::Analytics {

// Turns the ad SDKs' callbacks into ad-analytics records: picks their fields, attaches the
// request id of the load and its duration, and hands the record to AdAnalyticsService. Each
// request key (mediation and ad unit) has a current request, started by OnLoadAttempt, and the
// request id frozen at its last impression, which revenue and display failures carry. Every entry
// point catches its own failures and returns at once; any thread may call them.
class AdAnalyticsCollector {
 public:
  using Text = std::optional<std::string>;

  static constexpr char AdRevenueIndexName[] = "ad-revenue-cfg";

  // A new request for the key: a fresh random id, started now. An empty ad unit does nothing.
  static void OnLoadAttempt(const Text& mediation, const Text& adUnit);

  static void LogAdMobInterstitialLoaded(const Text& preloadId, const adnetwork::ResponseInfo* responseInfo,
                                         const Text& adType = std::nullopt);
  static void LogAdMobRewardedLoaded(const Text& preloadId, const adnetwork::ResponseInfo* responseInfo);
  static void LogAdMobInterstitialShown(const Text& adUnitId, const adnetwork::ResponseInfo* responseInfo,
                                        const Text& adType = std::nullopt);
  static void LogAdMobRewardedShown(const Text& adUnitId, const adnetwork::ResponseInfo* responseInfo);
  static void LogAdMobBackfillInterstitialLoaded(const Text& adUnitId, const adnetwork::InterstitialAd* interstitialAd);
  static void LogAdMobBackfillRewardedLoaded(const Text& adUnitId, const adnetwork::RewardedAd* rewardedAd);
  // Revenue to the general index (no offer id), or to the named one (with the attribution's).
  static void LogAdMobAdRevenue(const adnetwork::AdValue* adValue, const Text& adType, const Text& mediation,
                                const Text& adUnit, const adnetwork::ResponseInfo* responseInfo);
  static void LogAdMobAdRevenue(const std::string& indexName, const adnetwork::AdValue* adValue, const Text& adType,
                                const Text& mediation, const Text& adUnit, const adnetwork::ResponseInfo* responseInfo);
  static void LogAdLoadFailure(const Text& mediation, const Text& adType, const Text& adUnit, const Text& errorMessage);
  static void LogInterstitialDisplayFailed(const Text& mediation, const Text& adUnit, const Text& network,
                                           const Text& errorMessage, const Text& adType = std::nullopt);
  static void LogRewardedDisplayFailed(const Text& mediation, const Text& adUnit, const Text& network,
                                       const Text& errorMessage);
  static void LogMaxInterstitialLoaded(const Text& adUnitId, const admediation::AdInfo* adInfo,
                                       const Text& adType = std::nullopt);
  static void LogMaxRewardedLoaded(const Text& adUnitId, const admediation::AdInfo* adInfo);
  static void LogMaxInterstitialShown(const Text& adUnitId, const admediation::AdInfo* adInfo,
                                      const Text& adType = std::nullopt);
  static void LogMaxRewardedShown(const Text& adUnitId, const admediation::AdInfo* adInfo);
  // Banner revenue goes only through the indexed form, which also writes its lines first.
  static void LogMaxAdRevenue(const admediation::AdInfo* adInfo);
  static void LogMaxAdRevenue(const std::string& indexName, const admediation::AdInfo* adInfo);

  static Text GetRequestId(const Text& mediation, const Text& adUnit);
  // The id frozen at the last impression, else the current one.
  static Text GetImpressionRequestId(const Text& mediation, const Text& adUnit);
  // Milliseconds since the current request started, truncated; none without one.
  static std::optional<std::int64_t> GetLoadDurationMs(const Text& mediation, const Text& adUnit);
  static void FreezeImpressionRequestId(const Text& mediation, const Text& adUnit);

  // Forgets every request (tests).
  static void ResetForTesting();

 private:
  struct RequestState {
    std::string RequestId;
    std::chrono::system_clock::time_point LoadStartedAtUtc;
  };
  static bool ShouldLogAdRevenue(const std::string& mediation);
  static void SendMaxRevenue(const char* entry, const std::optional<std::string>& indexName,
                             const admediation::AdInfo* adInfo);
  static void SendAdMobRevenue(const char* entry, const std::optional<std::string>& indexName,
                               const adnetwork::AdValue* adValue, const Text& adType, const Text& mediation,
                               const Text& adUnit, const adnetwork::ResponseInfo* responseInfo);
  static std::string Key(const Text& mediation, const Text& adUnit);

  // The two request maps behind one lock; entries are replaced, never removed.
  static inline std::mutex s_mutex;
  static inline std::map<std::string, RequestState> _activeRequests;
  static inline std::map<std::string, std::string> _shownRequestIds;
};

}  // namespace Velmo::Ads::Analytics
