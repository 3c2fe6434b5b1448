#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "platform/admediation/AdInfo.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"

namespace Velmo {

// The one way from the game to ads. The start-up hands it the ad settings: it starts the ad
// layer at once when consent allows ads, else it holds them until a consent publication does.
// Before the start every show answers false. The strategy's events are re-raised as the
// facade's own, and show completions reach the game, always on the main thread. Every show
// request and result goes to QA logging when it is on. Main thread.
class VelmoAdService {
 public:
  using Settings = std::shared_ptr<const AdService::Core::VelmoAdSettings>;
  using Event = engine::SubscriberList<>;
  using MaxRevenueEvent = engine::SubscriberList<const admediation::AdInfo&>;
  using AdMobRevenueEvent = AdService::Core::AbstractAdMediation::AdPaidEvent;
  using ShowCallback = std::function<void(bool)>;

  static void InitAdManager(Settings settings);
  static void DeferInitUntilConsent(Settings settings);
  static void InitAdManagerOnConsent(const VelmoConsentState::SnapshotPtr& snapshot);
  static void InitializeAppOpenAdManager();

  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static void ShowInterstitial(ShowCallback callback);
  static void ShowRewardedAd(ShowCallback callback);
  static engine::Task<bool> ShowInterstitialAsync(ShowCallback callback = {});
  static engine::Task<bool> ShowRewardedAdAsync(ShowCallback callback = {});

  static bool IsAdManagerInitialized() { return _adMediation != nullptr; }
  static bool IsInterstitialAdReady();
  static bool IsRewardedAdReady();
  static bool IsBannerViewVisible();
  static bool ShouldDisplayBannerView();
  static std::optional<bool> IsInterstitialLoadedForQa();
  static AdService::Core::AbstractAdMediation* AdMediation() { return _adMediation; }
  static Settings VelmoAdSettings();
  static bool IsWaitingForConsent() { return _deferredAdSettings != nullptr; }

  static Event& BannerAdShown() { return s_bannerAdShown; }
  static Event& BannerAdHidden() { return s_bannerAdHidden; }
  static Event& BannerAdClicked() { return s_bannerAdClicked; }
  static Event& OnRewardedAdLoaded() { return s_onRewardedAdLoaded; }
  static Event& OnInterstitialAdClosed() { return s_onInterstitialAdClosed; }
  static Event& OnAdMobInitialized() { return s_onAdMobInitialized; }
  static MaxRevenueEvent& OnMaxAdRevenuePaid() { return s_onMaxAdRevenuePaid; }
  static AdMobRevenueEvent& OnAdMobAdRevenuePaid() { return s_onAdMobAdRevenuePaid; }

  // Back to a fresh process (tests).
  static void ResetForTesting();

 private:
  enum class AdKind { Interstitial, Rewarded };
  static const char* AdTypeName(AdKind kind);
  static std::optional<std::string> MediationName();
  static void SubscribeToStrategy();
  static void WarnAdSdkNotInitialized(const std::string& adType);
  static void LogShowRequested(AdKind kind);
  static void LogShowResult(const std::string& adType, bool shown);
  static void Show(AdKind kind, ShowCallback callback);
  static engine::Task<bool> ShowAsync(AdKind kind, ShowCallback callback);
  // Sets the watching status for this request unless an earlier request of the facade holds it;
  // gives the request's claim (0: it does not own the status).
  static std::uint64_t ClaimWatching();
  static void ReleaseWatching(std::uint64_t claim);
  // The same once the strategy has no show in flight any more.
  static void ReleaseWatchingOnceClosed(std::uint64_t claim);
  // The game's side of a show's end: the status, the QA result and the callback, on the main thread.
  static void FinishShow(AdKind kind, std::uint64_t claim, bool shown, const ShowCallback& callback);
  static void OnMainThread(std::function<void()> action);
  static void RaiseOnMain(Event& event);

  static inline AdService::Core::AbstractAdMediation* _adMediation = nullptr;
  static inline Settings _deferredAdSettings;
  static inline engine::SubscriberList<const VelmoConsentState::SnapshotPtr&>::Id s_consentHandler = 0;
  static inline std::atomic<std::uint64_t> s_watchingClaim{0};
  static inline std::atomic<std::uint64_t> s_nextClaim{1};
  static inline std::vector<engine::Subscription> s_strategySubscriptions;

  static inline Event s_bannerAdShown, s_bannerAdHidden, s_bannerAdClicked, s_onRewardedAdLoaded,
      s_onInterstitialAdClosed, s_onAdMobInitialized;
  static inline MaxRevenueEvent s_onMaxAdRevenuePaid;
  static inline AdMobRevenueEvent s_onAdMobAdRevenuePaid;
};

}  // namespace Velmo
