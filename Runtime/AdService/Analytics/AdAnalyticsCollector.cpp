/*
 * Turns ad notices into analytics messages and posts them, tied together by a request id per
 * mediation and ad unit. OnLoadAttempt makes the id and starts the clock; loaded and load-failed
 * messages read both. A show freezes a copy of the id, so revenue that arrives after the next load
 * has begun still names the request that was shown. Both maps are shared under s_mutex. The
 * logging methods run inside Guarded, so a failure in analytics does not reach the ad code that
 * called them.
 */
#include "Runtime/AdService/Analytics/AdAnalyticsCollector.h"

#include <random>

#include "Runtime/AdService/Analytics/AdAnalyticsFailedMessage.h"
#include "Runtime/AdService/Analytics/AdAnalyticsLoadFailedMessage.h"
#include "Runtime/AdService/Analytics/AdAnalyticsLoadedMessage.h"
#include "Runtime/AdService/Analytics/AdAnalyticsRevenueMessage.h"
#include "Runtime/AdService/Analytics/AdAnalyticsService.h"
#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/AdService/Analytics/AdAnalyticsShownMessage.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"
#include "Runtime/Utilities/ErrorText.h"
#include "api/client/model/Uuid.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::Ads::Analytics {

namespace {
using Text = AdAnalyticsCollector::Text;

// An absent text and an empty one count the same: neither can identify an ad unit or a request.
bool Empty(const Text& text) { return !text || text->empty(); }

// Runs one entry point; a failure is a warning and nothing more.
template <class Body>
void Guarded(const char* entry, const Body& body) {
  try {
    body();
  } catch (...) {
    // Building the warning text can throw as well, so it has its own try; that second failure is
    // dropped in silence.
    try {
      engine::EngineLog::Warning(std::string("[AdAnalytics] ") + entry + " failed: " +
                                 Utilities::ErrorText::Full(std::current_exception()));
    } catch (...) {
    }
  }
}

template <class Result, class Body>
Result GuardedValue(const char* entry, const Body& body) {
  // The default value is the answer when the body throws: no text, no duration, or false. The
  // result type must therefore be default-constructible.
  Result result{};
  Guarded(entry, [&] { result = body(); });
  return result;
}

// A random version-4 id from the OS random source, in lower-case text.
std::string NewRequestId() {
  std::random_device random;
  std::array<std::uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // Each draw supplies four bytes, lowest byte first, so four draws fill the sixteen. A word
    // 0x11223344 is stored as 44 33 22 11.
    const auto word = random();
    for (size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
  }
  // The high half of byte 6 carries the version: 0xAB becomes 0x0B, then 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  // The top two bits of byte 8 must be 10 for the standard variant: 0xFF becomes 0x3F, then 0xBF.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Client::Uuid(bytes).ToString();
}

// No response, no loaded adapter and an adapter without a name all end as an absent text. The
// callers decide whether that becomes "Unknown".
Text SourceName(const adnetwork::ResponseInfo* responseInfo) {
  const auto* adapter = responseInfo ? responseInfo->GetLoadedAdapterResponseInfo() : nullptr;
  return adapter ? adapter->adSourceName : std::nullopt;
}

Text ResponseId(const adnetwork::ResponseInfo* responseInfo) {
  return responseInfo ? responseInfo->GetResponseId() : std::nullopt;
}

// Tests presence, not content: an empty but present text is kept and the fallback is not used.
Text Or(const Text& value, const char* fallback) { return value ? value : Text(fallback); }

void Post(std::shared_ptr<const AdAnalyticsMessage> message) { AdAnalyticsService::Instance().LogEvent(std::move(message)); }

void Post(const std::optional<std::string>& indexName, std::shared_ptr<const AdAnalyticsMessage> message) {
  // The presence of the name picks the route, so an empty name that is present still goes to
  // LogCustomEvent.
  if (indexName) AdAnalyticsService::Instance().LogCustomEvent(*indexName, std::move(message));
  else Post(std::move(message));
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The request id and duration are looked up while the message is built. OnLoadAttempt must have
// run earlier with the same mediation and unit texts, otherwise both are absent. The lookup does
// not remove the entry, so the later show can still find it.
void Loaded(const char* mediation, const Text& adType, const Text& network, const Text& adUnit, const Text& sdkRequestId) {
  Post(std::make_shared<AdAnalyticsLoadedMessage>(mediation, adType, network, adUnit,
                                                  AdAnalyticsCollector::GetRequestId(mediation, adUnit), sdkRequestId,
                                                  AdAnalyticsCollector::GetLoadDurationMs(mediation, adUnit)));
}

void Shown(const char* mediation, const Text& adType, const Text& network, const Text& adUnit, const Text& sdkRequestId) {
  // Must come before the read below. Say request A was shown earlier and B has loaded since:
  // without this step GetImpressionRequestId would still give A, and with it the shown message and
  // later revenue carry B.
  AdAnalyticsCollector::FreezeImpressionRequestId(mediation, adUnit);
  Post(std::make_shared<AdAnalyticsShownMessage>(mediation, adType, network, adUnit,
                                                 AdAnalyticsCollector::GetImpressionRequestId(mediation, adUnit),
                                                 sdkRequestId));
}
}  // namespace

// The mediation is part of the key, so one unit used under two mediations has two separate
// requests: "max" and "u1" give "max|u1". An absent part is written as empty text.
std::string AdAnalyticsCollector::Key(const Text& mediation, const Text& adUnit) {
  return mediation.value_or("") + "|" + adUnit.value_or("");
}

void AdAnalyticsCollector::OnLoadAttempt(const Text& mediation, const Text& adUnit) {
  Guarded("OnLoadAttempt", [&] {
    if (Empty(adUnit)) return;
    // Made before the lock is taken, so the random source and the clock do not hold up other
    // threads.
    RequestState state{NewRequestId(), engine::Engine::UtcNow()};
    std::lock_guard lock(s_mutex);
    // A new attempt replaces the unit's earlier one and restarts its clock. An id frozen by a show
    // is in the other map and stays as it was.
    _activeRequests[Key(mediation, adUnit)] = std::move(state);
  });
}

// Gives the id of the latest attempt as a copy taken under the lock, or nothing when the unit is
// empty or has had no attempt.
Text AdAnalyticsCollector::GetRequestId(const Text& mediation, const Text& adUnit) {
  return GuardedValue<Text>("GetRequestId", [&]() -> Text {
    if (Empty(adUnit)) return std::nullopt;
    std::lock_guard lock(s_mutex);
    auto found = _activeRequests.find(Key(mediation, adUnit));
    if (found == _activeRequests.end()) return std::nullopt;
    return found->second.RequestId;
  });
}

// Prefers the id frozen by the unit's last show and falls back to the latest attempt while none
// has been frozen.
Text AdAnalyticsCollector::GetImpressionRequestId(const Text& mediation, const Text& adUnit) {
  return GuardedValue<Text>("GetImpressionRequestId", [&]() -> Text {
    if (Empty(adUnit)) return std::nullopt;
    {
      // The inner scope releases the lock before GetRequestId takes s_mutex again; holding a plain
      // mutex across that call would block the thread on itself.
      std::lock_guard lock(s_mutex);
      auto frozen = _shownRequestIds.find(Key(mediation, adUnit));
      if (frozen != _shownRequestIds.end()) return frozen->second;
    }
    return GetRequestId(mediation, adUnit);
  });
}

// Milliseconds from the latest load attempt to this call, so it has to be read when the load ends.
// An attempt made 1.2349 s ago gives 1234. Without an attempt the result is absent rather than 0.
std::optional<std::int64_t> AdAnalyticsCollector::GetLoadDurationMs(const Text& mediation, const Text& adUnit) {
  return GuardedValue<std::optional<std::int64_t>>("GetLoadDurationMs", [&]() -> std::optional<std::int64_t> {
    if (Empty(adUnit)) return std::nullopt;
    std::chrono::system_clock::time_point started;
    {
      std::lock_guard lock(s_mutex);
      auto found = _activeRequests.find(Key(mediation, adUnit));
      if (found == _activeRequests.end()) return std::nullopt;
      started = found->second.LoadStartedAtUtc;
    }
    // duration_cast truncates toward zero.
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Engine::UtcNow() - started).count();
  });
}

void AdAnalyticsCollector::FreezeImpressionRequestId(const Text& mediation, const Text& adUnit) {
  Guarded("FreezeImpressionRequestId", [&] {
    if (Empty(adUnit)) return;
    // Read before locking, as GetRequestId takes the same mutex. When there is no current id, the
    // map is left unchanged instead of storing an empty one.
    const Text current = GetRequestId(mediation, adUnit);
    if (Empty(current)) return;
    std::lock_guard lock(s_mutex);
    _shownRequestIds[Key(mediation, adUnit)] = *current;
  });
}

// Two conditions must hold: an offer id is present, and the remote config turns the mediation on.
// Names are matched exactly in lower case, so "Max" or an unknown name gives false. A failure
// while reading either source also gives false, so no revenue is sent then.
bool AdAnalyticsCollector::ShouldLogAdRevenue(const std::string& mediation) {
  return GuardedValue<bool>("ShouldLogAdRevenue", [&] {
    if (AdjustAdapter::OfferIdInfo().empty()) return false;
    const auto config = FirebaseService::RemoteConfig::Core::RemoteConfigData::AdRevenueEventConfig.Value();
    if (mediation == "admob") return config.AdMob;
    if (mediation == "admobbackfill") return config.AdMobBackfill;
    if (mediation == "max") return config.Max;
    return false;
  });
}

void AdAnalyticsCollector::LogAdMobInterstitialLoaded(const Text& preloadId, const adnetwork::ResponseInfo* responseInfo,
                                                      const Text& adType) {
  Guarded("LogAdMobInterstitialLoaded", [&] {
    // The preload id takes the ad unit's place, so the request id and duration are found only if
    // OnLoadAttempt was given this same text.
    Loaded("admob", Or(adType, "interstitial"), Or(SourceName(responseInfo), "Unknown"), preloadId,
           ResponseId(responseInfo));
  });
}

void AdAnalyticsCollector::LogAdMobRewardedLoaded(const Text& preloadId, const adnetwork::ResponseInfo* responseInfo) {
  Guarded("LogAdMobRewardedLoaded", [&] {
    Loaded("admob", "rewarded", Or(SourceName(responseInfo), "Unknown"), preloadId, ResponseId(responseInfo));
  });
}

void AdAnalyticsCollector::LogAdMobInterstitialShown(const Text& adUnitId, const adnetwork::ResponseInfo* responseInfo,
                                                     const Text& adType) {
  Guarded("LogAdMobInterstitialShown", [&] {
    // The network is passed on as it is and may be absent; the loaded messages put "Unknown" there
    // instead.
    Shown("admob", Or(adType, "interstitial"), SourceName(responseInfo), adUnitId, ResponseId(responseInfo));
  });
}

void AdAnalyticsCollector::LogAdMobRewardedShown(const Text& adUnitId, const adnetwork::ResponseInfo* responseInfo) {
  Guarded("LogAdMobRewardedShown",
          [&] { Shown("admob", "rewarded", SourceName(responseInfo), adUnitId, ResponseId(responseInfo)); });
}

void AdAnalyticsCollector::LogAdMobBackfillInterstitialLoaded(const Text& adUnitId,
                                                              const adnetwork::InterstitialAd* interstitialAd) {
  Guarded("LogAdMobBackfillInterstitialLoaded", [&] {
    // The response is kept in a local because info points into it and is read twice below. A
    // missing ad leaves both empty, and the message still goes out with the network "Unknown".
    const auto response = interstitialAd ? std::optional(interstitialAd->GetResponseInfo()) : std::nullopt;
    const auto* info = response ? &*response : nullptr;
    // This mediation name has its own request entries and its own revenue switch, apart from
    // "admob" even for the same unit.
    Loaded("admobbackfill", "interstitial", Or(SourceName(info), "Unknown"), adUnitId, ResponseId(info));
  });
}

void AdAnalyticsCollector::LogAdMobBackfillRewardedLoaded(const Text& adUnitId, const adnetwork::RewardedAd* rewardedAd) {
  Guarded("LogAdMobBackfillRewardedLoaded", [&] {
    const auto response = rewardedAd ? std::optional(rewardedAd->GetResponseInfo()) : std::nullopt;
    const auto* info = response ? &*response : nullptr;
    Loaded("admobbackfill", "rewarded", Or(SourceName(info), "Unknown"), adUnitId, ResponseId(info));
  });
}

void AdAnalyticsCollector::LogAdMobAdRevenue(const adnetwork::AdValue* adValue, const Text& adType,
                                             const Text& mediation, const Text& adUnit,
                                             const adnetwork::ResponseInfo* responseInfo) {
  // Without an index name the event goes out through LogEvent and carries no offer id.
  SendAdMobRevenue("LogAdMobAdRevenue", std::nullopt, adValue, adType, mediation, adUnit, responseInfo);
}

void AdAnalyticsCollector::LogAdMobAdRevenue(const std::string& indexName, const adnetwork::AdValue* adValue,
                                             const Text& adType, const Text& mediation, const Text& adUnit,
                                             const adnetwork::ResponseInfo* responseInfo) {
  SendAdMobRevenue("LogAdMobAdRevenue", indexName, adValue, adType, mediation, adUnit, responseInfo);
}

void AdAnalyticsCollector::SendAdMobRevenue(const char* entry, const std::optional<std::string>& indexName,
                                            const adnetwork::AdValue* adValue, const Text& adType,
                                            const Text& mediation, const Text& adUnit,
                                            const adnetwork::ResponseInfo* responseInfo) {
  Guarded(entry, [&] {
    // The value is checked before it is read below. The mediation comes from the caller, so
    // "admob" and "admobbackfill" are switched separately; an absent one counts as empty text and
    // is not logged.
    if (!adValue || !ShouldLogAdRevenue(mediation.value_or(""))) return;
    // The SDK reports millionths of the currency unit: 1250000 becomes 1.25.
    const double revenue = static_cast<double>(adValue->value) / 1'000'000.0;
    // Only events sent to a named index carry the offer id, though ShouldLogAdRevenue requires one
    // for both routes.
    const Text offerId = indexName ? Text(AdjustAdapter::OfferIdInfo()) : std::nullopt;
    Post(indexName, std::make_shared<AdAnalyticsRevenueMessage>(
                        mediation, adType, revenue, Or(adValue->currencyCode, "USD"), "Unknown", adUnit, std::nullopt,
                        adnetwork::ToString(adValue->precision), GetImpressionRequestId(mediation, adUnit),
                        ResponseId(responseInfo), offerId));
  });
}

void AdAnalyticsCollector::LogAdLoadFailure(const Text& mediation, const Text& adType, const Text& adUnit,
                                            const Text& errorMessage) {
  Guarded("LogAdLoadFailure", [&] {
    // Uses the latest attempt's id, not the frozen one: the failed load may be a newer request
    // than the ad last shown for this unit. The absent text after it is the SDK request id.
    Post(std::make_shared<AdAnalyticsLoadFailedMessage>(mediation, adType, adUnit, errorMessage,
                                                        GetRequestId(mediation, adUnit), std::nullopt,
                                                        GetLoadDurationMs(mediation, adUnit)));
  });
}

void AdAnalyticsCollector::LogInterstitialDisplayFailed(const Text& mediation, const Text& adUnit, const Text& network,
                                                        const Text& errorMessage, const Text& adType) {
  Guarded("LogInterstitialDisplayFailed", [&] {
    // A display failure belongs to an impression, so it looks for the frozen id first. An absent
    // ad type becomes "interstitial", while an absent network stays absent.
    Post(std::make_shared<AdAnalyticsFailedMessage>(mediation, Or(adType, "interstitial"), network, adUnit,
                                                    errorMessage, GetImpressionRequestId(mediation, adUnit),
                                                    std::nullopt));
  });
}

void AdAnalyticsCollector::LogRewardedDisplayFailed(const Text& mediation, const Text& adUnit, const Text& network,
                                                    const Text& errorMessage) {
  Guarded("LogRewardedDisplayFailed", [&] {
    Post(std::make_shared<AdAnalyticsFailedMessage>(mediation, "rewarded", network, adUnit, errorMessage,
                                                    GetImpressionRequestId(mediation, adUnit), std::nullopt));
  });
}

void AdAnalyticsCollector::LogMaxInterstitialLoaded(const Text& adUnitId, const admediation::AdInfo* adInfo,
                                                    const Text& adType) {
  Guarded("LogMaxInterstitialLoaded", [&] {
    // For MAX the creative identifier fills the field that holds the response id for AdMob. A null
    // adInfo still gives a message, with the network "Unknown" and no creative.
    Loaded("max", Or(adType, "interstitial"), Or(adInfo ? adInfo->networkName : std::nullopt, "Unknown"), adUnitId,
           adInfo ? adInfo->creativeIdentifier : std::nullopt);
  });
}

void AdAnalyticsCollector::LogMaxRewardedLoaded(const Text& adUnitId, const admediation::AdInfo* adInfo) {
  Guarded("LogMaxRewardedLoaded", [&] {
    Loaded("max", "rewarded", Or(adInfo ? adInfo->networkName : std::nullopt, "Unknown"), adUnitId,
           adInfo ? adInfo->creativeIdentifier : std::nullopt);
  });
}

void AdAnalyticsCollector::LogMaxInterstitialShown(const Text& adUnitId, const admediation::AdInfo* adInfo,
                                                   const Text& adType) {
  Guarded("LogMaxInterstitialShown", [&] {
    // Freezes the request id through Shown, so SendMaxRevenue can later find it under "max" and
    // the same unit.
    Shown("max", Or(adType, "interstitial"), adInfo ? adInfo->networkName : std::nullopt, adUnitId,
          adInfo ? adInfo->creativeIdentifier : std::nullopt);
  });
}

void AdAnalyticsCollector::LogMaxRewardedShown(const Text& adUnitId, const admediation::AdInfo* adInfo) {
  Guarded("LogMaxRewardedShown", [&] {
    Shown("max", "rewarded", adInfo ? adInfo->networkName : std::nullopt, adUnitId,
          adInfo ? adInfo->creativeIdentifier : std::nullopt);
  });
}

void AdAnalyticsCollector::LogMaxAdRevenue(const admediation::AdInfo* adInfo) {
  SendMaxRevenue("LogMaxAdRevenue", std::nullopt, adInfo);
}

void AdAnalyticsCollector::LogMaxAdRevenue(const std::string& indexName, const admediation::AdInfo* adInfo) {
  SendMaxRevenue("LogMaxAdRevenue", indexName, adInfo);
}

void AdAnalyticsCollector::SendMaxRevenue(const char* entry, const std::optional<std::string>& indexName,
                                          const admediation::AdInfo* adInfo) {
  Guarded(entry, [&] {
    if (!ShouldLogAdRevenue("max")) return;
    // Lowered so that the word tests below match any ASCII case. A null adInfo or an absent format
    // becomes empty text, which matches none of them.
    const std::string format = engine::ToLowerAscii(adInfo && adInfo->adFormat ? *adInfo->adFormat : std::string());
    std::string adType;
    // "rewarded" is tested before "inter", so a format that holds both words, such as
    // "rewarded_inter", counts as rewarded. Banner revenue is taken only when an index name is
    // given; on the plain route a banner leaves the type empty and is dropped.
    if (Contains(format, "rewarded")) adType = "rewarded";
    else if (Contains(format, "inter")) adType = "interstitial";
    else if (indexName && Contains(format, "banner")) adType = "banner";
    const Text adUnit = adInfo ? adInfo->adUnitIdentifier : std::nullopt;
    if (indexName) {
      engine::EngineLog::Info("[ADANALYTIC] Ad format: " + format);
      engine::EngineLog::Info("[ADANALYTIC] Ad type: " + adType);
      if (adType.empty()) return;
      engine::EngineLog::Info("[ADANALYTIC] Ad unit id: " + adUnit.value_or(""));
    }
    // This also covers a null adInfo: its format is empty, so its type is empty and the method
    // returns before adInfo is dereferenced below.
    if (adType.empty()) return;
    const Text offerId = indexName ? Text(AdjustAdapter::OfferIdInfo()) : std::nullopt;
    // MAX revenue is passed on unscaled, unlike the AdMob value, which is divided first, and the
    // currency is always written as "USD".
    Post(indexName, std::make_shared<AdAnalyticsRevenueMessage>(
                        "max", adType, adInfo->revenue, "USD", Or(adInfo->networkName, "Unknown"), adUnit,
                        adInfo->placement, adInfo->revenuePrecision, GetImpressionRequestId("max", adUnit),
                        adInfo->creativeIdentifier, offerId));
  });
}

void AdAnalyticsCollector::ResetForTesting() {
  // Both maps are cleared under one lock. Clearing just the active requests would leave
  // GetImpressionRequestId answering with ids frozen by an earlier test.
  std::lock_guard lock(s_mutex);
  _activeRequests.clear();
  _shownRequestIds.clear();
}

}  // namespace Velmo::Ads::Analytics
