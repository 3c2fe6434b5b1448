#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Runtime/Privacy/VelmoConsentState.h"
#include "platform/attribution/AdjustAttribution.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"

namespace Velmo {

// The runtime's single owner of the attribution SDK. It starts the SDK once with its first-
// session delay on, ends that delay once (consent flow finished, or 50 s after the start) and
// then hands the consent to the SDK as data-sharing settings, asks for the install's
// attribution with growing time limits and a last request without one, keeps the first
// attribution's texts in preferences, announces every attribution to its subscribers, and
// fetches the device's ids. Progress goes out as parameterless "c_adj_" analytics events and
// as QA start-up messages. Main thread: the SDK's callbacks are handed to it before they touch
// preferences, raise events or reach analytics.
class AdjustAdapter {
 public:
  using Attribution = std::optional<attribution::AdjustAttribution>;
  using Event = engine::SubscriberList<>;
  using AttributionEvent = engine::SubscriberList<const Attribution&>;
  using OfferIdHook = std::function<std::optional<std::string>()>;

  static constexpr int ATTRIBUTION_RETRY_LIMIT = 3;
  static constexpr char AdjustAdIdPpKey[] = "AdjustAdId";
  static constexpr char AdjustIdfvPpKey[] = "AdjustIDFV";
  static constexpr char AdjustPpKeyNetwork[] = "Adj_Network_Info";
  static constexpr char AdjustPpKeyCampaign[] = "Adj_Campaign_Info";
  static constexpr char AdjustPpKeyTrackerName[] = "Adj_TrackerName_Info";
  static constexpr char AdjustPpKeyOfferId[] = "Adj_OfferId_Info";
  static constexpr char AttributionReceivedEvent[] = "c_adj_attribution_received_";
  static constexpr char AttributionReceivedNullEvent[] = "c_adj_attribution_received_null";
  static constexpr char AttributionTimeoutEvent[] = "c_adj_attribution_timeout";
  static constexpr char EndFirstSessionDelayCalledFallback[] = "c_adj_first_delay_fallback";
  static constexpr char EndFirstSessionDelayCalledCmp[] = "c_adj_first_delay_cmp";
  // One SDK request for an id waits this long; an unanswered one counts as an empty answer, so
  // a silent SDK cannot hold its callers (the back-end login among them) for ever.
  static constexpr std::int64_t IdRequestTimeoutMs = 5000;

  // Supplies an offer id when none is stored; unset in this game.
  static OfferIdHook OfferIdFallback;

  // Raised once, by a successful Init.
  static Event& OnInitialized() { return onInitialized_; }
  // Raised once, when Init gives up (no token, or the SDK start threw), so a waiter for
  // OnInitialized can stop waiting.
  static Event& OnInitializationFailed() { return onInitializationFailed_; }
  // The SDK's attribution-changed callback, re-raised 10,000 ms later.
  static AttributionEvent& AdjustAttributionChangedDelegate() { return adjustAttributionChangedDelegate_; }
  // Every attribution answer that is not null, after the first one's texts are stored.
  static AttributionEvent& AttributionInfoFetched() { return attributionInfoFetched_; }

  static void Init();
  // Whether Init has run in this process, whatever its outcome.
  static bool InitCalled() { return _initialized; }
  // Starts the delay's end as a detached routine; only the first call of the process acts.
  static void EndFirstSessionDelay(bool isCalledFromFallback);
  static void ApplyConsent(const VelmoConsentState::SnapshotPtr& snapshot);
  static void ApplyRestrictedDmaWhileUnknown(bool fromFallback);
  static void RequestAttribution(bool withTimeout);

  // The stored attribution id, else one fetched with up to 10 tries 2,000 ms apart and stored;
  // the empty text when none came.
  static engine::Task<std::string> GetCachedOrFetchAdjustIdAsync();
  // The vendor id exists only on iOS: the empty text here.
  static engine::Task<std::string> GetCachedOrFetchAdjustIdfvAsync();
  // The advertising id as the SDK gives it, or null when consent does not allow sharing it.
  static engine::Task<std::optional<std::string>> GetVendorIdAsync();
  // One bounded SDK request each; unanswered gives the empty text, the SDK's null the empty
  // text for the attribution id and null for the advertising id.
  static engine::Task<std::string> GetAdjustIdAsync();
  static engine::Task<std::optional<std::string>> GetGoogleAdIdAsync();
  static bool AreDeviceIdentifiersAllowed();
  static void SetTestAttribution();
  // Stores the first attribution's network, campaign, tracker name and offer id.
  static void CacheAttributionInfos(const Attribution& attribution);

  // The stored texts (preferences); the setters write without flushing.
  static std::string AdjustAdId();
  static void SetAdjustAdId(const std::string& value);
  static std::string AdjustIdfv();
  static std::string NetworkInfo();
  static std::string CampaignInfo();
  static std::string TrackerNameInfo();
  static std::string OfferIdInfo();
  static bool HasNetworkInfo();
  static bool HasOfferIdInfo();
  static std::string GetFallbackOfferId();

  // The cost amount as text, the empty text when missing.
  static std::string CostAmountText(const std::optional<double>& amount);

  // Back to the state of a fresh process (tests).
  static void ResetForTesting();

 private:
  inline static Event onInitialized_;
  inline static Event onInitializationFailed_;
  inline static AttributionEvent adjustAttributionChangedDelegate_;
  inline static AttributionEvent attributionInfoFetched_;

  static engine::Task<void> EndFirstSessionDelayAsync(bool isCalledFromFallback);
  static engine::Task<void> FallbackEndFirstSessionDelay();
  static engine::Task<void> RequestAttributionAfter(std::int64_t delayMs, bool withTimeout);
  static engine::Task<void> RaiseAttributionChangedLater(Attribution attribution);
  static void OnAttributionInfoFetched(int n, const Attribution& attribution);
  static void OnAttributionChangedDelegate(Attribution attribution);
  static void LogFirebaseEvent(const std::string& name);
  static void GiveUpInit(const std::string& qaText);

  static bool _initialized;
  static bool _isEndFirstSessionDelayCalled;
  static int _attributionCallCounter;
  static engine::Subscription s_consentSubscription;
};

}  // namespace Velmo
