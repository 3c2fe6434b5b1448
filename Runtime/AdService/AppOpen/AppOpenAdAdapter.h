#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Utilities/SingleInstance.h"
#include "platform/adnetwork/AppOpenAd.h"
#include "platform/adnetwork/Reward.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Subscription.h"

namespace Velmo::AdService::AppOpen {

// The ad network's app-open ads: one when the app starts, as soon as the first ad has loaded
// and at most once per configured number of hours, and one at each return to the foreground
// unless another ad is being watched, the player left through one of the game's own links,
// came back very quickly or saw one a moment ago. At most one loaded ad, valid for 4 hours.
// Static state on the main thread; the SDK's answers, full-screen events and app-state notices
// are handed there through its update-time executor. The scene component only hosts the
// app-state subscription and the pause.
class AppOpenAdAdapter final : public Velmo::Utilities::SingleInstance<AppOpenAdAdapter> {
 public:
  using BoolGetter = std::function<bool()>;
  using IntGetter = std::function<std::int32_t()>;
  using EventAction = std::function<void(const std::string&)>;
  using LocalClock = std::chrono::system_clock::time_point;

  static constexpr const char* SHOW_ONRESUME_EVENT_NAME = "c_ad_openads_onresume_total";
  static constexpr const char* SHOW_ONSTART_EVENT_NAME = "c_ad_openads_onstart_total";
  static constexpr const char* AD_IMPRESSION_EVENT_NAME = "c_ad_openads_impression_total";
  static constexpr const char* AD_CLICK_EVENT_NAME = "c_ad_openads_click_total";
  static constexpr const char* LAST_SHOWN_DATE_KEY = "com.velmo.appOpenAd.lastShownDate";
  static constexpr const char* kObjectName = "AppOpenAdAdapter";
  static constexpr std::chrono::hours AdValidity{4};

  static void Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                   BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                   IntGetter onResumeShowIntervalInSecondsGetter, IntGetter safeExitIntervalInSecondsGetter,
                   EventAction logFirebaseEventAction);
  // Marks that the player leaves through the game's own doing; a positive delay clears the mark
  // by itself after that many seconds of real time.
  static void SetSafeExit(float autoResetDelay);
  static void SetWatchingAdsStatus(bool status);
  static void LoadAd(std::function<void()> onAdLoaded);
  // callback(true) when the ad opened, false when it cannot be shown.
  static void ShowAd(std::function<void(bool)> callback);
  static void DestroyAd();
  static void TryShowStartAd();
  static void LogFirebaseEvent(const std::string& eventName);
  static void InvokeAndResetShowCallback(bool isShown);

  static bool IsInitialized() { return s_isInitialized; }
  static bool IsSafeExit() { return s_isSafeExitInternal; }
  // Every write stops a running auto-reset.
  static void SetIsSafeExit(bool value);
  static bool IsWatchingAds() { return s_isWatchingAds; }
  static bool CanShowAd();
  static bool ShouldShowAppOpenAd();
  static std::string AppOpenAdUnitId();

  // The stored text form of a local time ("MM/dd/yyyy HH:mm:ss") and back; none when unreadable.
  static std::string FormatLocalTime(LocalClock time);
  static std::optional<LocalClock> ParseLocalTime(const std::string& text);

  // A fresh process: nothing initialized, loaded or pending.
  static void ResetForTesting();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static bool IsBlocked();
  static LocalClock LocalNow();
  static float SecondsSinceStart();
  static void OnAppStateChanged(adnetwork::AppState state);
  static void OnAdLoaded(std::shared_ptr<adnetwork::AppOpenAd> ad, std::function<void()> onAdLoaded);
  static void RegisterAdEvents(const std::shared_ptr<adnetwork::AppOpenAd>& ad);
  static void StopSafeExitAutoReset();

  static inline bool s_isInitialized = false;
  static inline bool s_isWatchingAds = false;
  static inline bool s_isSafeExitInternal = false;
  static inline BoolGetter s_shouldShowAppOpenAdGetter, s_shouldShowOnStartGetter, s_shouldShowOnResumeGetter;
  static inline IntGetter s_onStartShowIntervalInHoursGetter, s_onResumeShowIntervalInSecondsGetter,
      s_safeExitIntervalInSecondsGetter;
  static inline EventAction s_logFirebaseEventAction;
  static inline std::shared_ptr<adnetwork::AppOpenAd> s_appOpenAd;
  static inline LocalClock s_expireTime{};
  static inline float s_lastAdShownTime = 0;
  static inline float s_lastExitTime = 0;
  static inline std::function<void(bool)> s_showCallback;
  static inline engine::RoutineHandle s_safeExitAutoReset;

  engine::Subscription appStateSubscription_;
};

}  // namespace Velmo::AdService::AppOpen
