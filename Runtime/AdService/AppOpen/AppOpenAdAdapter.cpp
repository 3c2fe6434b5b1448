/*
 * Keeps an app-open ad loaded and decides when it may appear. Init stores the getters and starts
 * the first load; OnAdLoaded keeps the ad and runs TryShowStartAd, while later shows come from
 * OnAppStateChanged. Both go through ShowAd, whose callback waits in s_showCallback until the
 * opened or failed event answers it. A closed or failed ad is replaced by a load without a
 * follow-up, so those reloads do not try the start show again. Foreground notices are refused
 * until Init has run.
 */
#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "Runtime/AdService/Adapters/AdMob/AdMobAdRequests.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/Test/LogConstants.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/CoroutineManagerExtensions.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/Utilities/WaitAndDoUtil.h"
#include "platform/adnetwork/AppStateEventNotifier.h"
#include "platform/adnetwork/MobileAdsEventExecutor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"

namespace Velmo::AdService::AppOpen {

namespace {
using Collector = Velmo::Test::VelmoLoggingCollector;
using Logger = Velmo::Utilities::VelmoLogger;
using Velmo::Test::LogConstants;

constexpr const char* kMediation = LogConstants::Mediation::AppOpen;
constexpr const char* kAdType = LogConstants::AdType::AppOpen;

bool QaOn() { return Velmo::Test::LogDeliveryService::LogDeliveryServiceEnabled; }

// The handlers of the held ad; they go with it.
std::vector<engine::Subscription>& AdHandlers() {
  // A subscription ends with its handle, so clearing this list is what detaches the callbacks from
  // the ad.
  static std::vector<engine::Subscription> handlers;
  return handlers;
}

// a + b, held at the ends of the 64-bit range instead of wrapping.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // Compares against kMax - b because a + b itself could overflow, which is undefined for signed
  // numbers. With a = kMax - 1 and b = 2, a exceeds kMax - 2 and the result is kMax.
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return a + b;
}

std::string FormatSeconds(float seconds) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros: 12.5 gives "12.5", 1234567 gives
  // "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", double(seconds));
  return text;
}
}  // namespace

// ---- Values -------------------------------------------------------------------------------

bool AppOpenAdAdapter::IsBlocked() { return Core::AdBlockHelper::IsAdTypeBlocked("appopen", "all", 0); }

// Shifts UTC by the local offset, so the calendar fields taken from the result are local ones.
// Compare it only with other values made here, such as s_expireTime or the parsed last-shown date,
// not with a plain system_clock time.
AppOpenAdAdapter::LocalClock AppOpenAdAdapter::LocalNow() {
  auto& clock = engine::Engine::Current().clock();
  return clock.UtcNow() + clock.LocalOffset();
}

float AppOpenAdAdapter::SecondsSinceStart() { return float(engine::MainLoop::Current().RealtimeSinceStartup()); }

std::string AppOpenAdAdapter::AppOpenAdUnitId() {
  auto settings = Core::AbstractAdMediation::VelmoAdSettings();
  // The settings are null until a mediation strategy's Init has stored them. The id is then empty
  // and LoadAd passes it on as it is, so the strategy has to be started first for a load to name a
  // unit.
  return settings ? settings->AdMobAppOpenAdUnitId() : std::string();
}

// An absent getter allows.
bool AppOpenAdAdapter::ShouldShowAppOpenAd() { return !s_shouldShowAppOpenAdGetter || s_shouldShowAppOpenAdGetter(); }

// The pointer is tested first, so an expiry time left over from a destroyed ad does not matter.
// The limit is exclusive: at s_expireTime itself the ad no longer counts as showable.
bool AppOpenAdAdapter::CanShowAd() { return s_appOpenAd && LocalNow() < s_expireTime && ShouldShowAppOpenAd(); }

std::string AppOpenAdAdapter::FormatLocalTime(LocalClock time) {
  using namespace std::chrono;
  // floor rounds toward the past, also before 1970, so time - day is never negative and the clock
  // fields stay within one day. 5 March 2024, 07:08:09 becomes "03/05/2024 07:08:09".
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", unsigned(date.month()), unsigned(date.day()),
                int(date.year()), int(clock.hours().count()), int(clock.minutes().count()),
                int(clock.seconds().count()));
  return text;
}

std::optional<AppOpenAdAdapter::LocalClock> AppOpenAdAdapter::ParseLocalTime(const std::string& text) {
  using namespace std::chrono;
  unsigned month = 0, day = 0;
  int yearValue = 0, hour = 0, minute = 0, second = 0, consumed = 0;
  // %n stores how many characters were read and does not count as a field, hence six. Requiring
  // that number to equal the text's length rejects trailing characters: "03/05/2024 07:08:09x"
  // reads 19 of 20. An empty text, as when nothing was stored, fails the count of six.
  if (std::sscanf(text.c_str(), "%2u/%2u/%4d %2d:%2d:%2d%n", &month, &day, &yearValue, &hour, &minute, &second,
                  &consumed) != 6 ||
      size_t(consumed) != text.size())
    return std::nullopt;
  const year_month_day date{year{yearValue}, std::chrono::month{month}, std::chrono::day{day}};
  // date.ok() rejects days that do not exist, such as 30 February. The lower bounds matter because
  // %2d also accepts a sign, as in "-1".
  if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const sys_seconds value = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
  // The clock counts nanoseconds in 64 bits (1677 to 2262): a date beyond would wrap round
  // into another century, so it counts as unreadable. The casts truncate toward zero, inward.
  if (value < time_point_cast<seconds>(LocalClock::min()) || value > time_point_cast<seconds>(LocalClock::max()))
    return std::nullopt;
  return LocalClock(value);
}

// ---- Start and the scene component --------------------------------------------------------

void AppOpenAdAdapter::Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                            BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                            IntGetter onResumeShowIntervalInSecondsGetter, IntGetter safeExitIntervalInSecondsGetter,
                            EventAction logFirebaseEventAction) {
  // When blocked, no object is created and nothing is marked initialized, so a later Init can
  // still succeed once the block is gone.
  if (IsBlocked()) return;
  if (s_isInitialized) {
    Logger::LogError("AppOpenAdAdapter --> already initialized!");
    return;
  }
  auto object = engine::GameObject::Create(kObjectName);
  object->AddComponent<AppOpenAdAdapter>();
  s_shouldShowAppOpenAdGetter = std::move(shouldShowAppOpenAdGetter);
  s_shouldShowOnStartGetter = std::move(shouldShowOnStartGetter);
  s_shouldShowOnResumeGetter = std::move(shouldShowOnResumeGetter);
  s_onStartShowIntervalInHoursGetter = std::move(onStartShowIntervalInHoursGetter);
  s_onResumeShowIntervalInSecondsGetter = std::move(onResumeShowIntervalInSecondsGetter);
  s_safeExitIntervalInSecondsGetter = std::move(safeExitIntervalInSecondsGetter);
  s_logFirebaseEventAction = std::move(logFirebaseEventAction);
  // The getters and this flag are set before the load, because LoadAd asks ShouldShowAppOpenAd at
  // once and its follow-up, TryShowStartAd, reads the start getters.
  s_isInitialized = true;
  LoadAd(&TryShowStartAd);
}

void AppOpenAdAdapter::Awake() {
  // Only the instance that wins the claim subscribes; a duplicate removes itself, otherwise each
  // state change would be handled twice.
  if (!TryClaim()) {
    engine::Behaviour::Destroy(*this);
    return;
  }
  engine::GameObject::DontDestroyOnLoad(gameObject());
  appStateSubscription_ = adnetwork::AppStateEventNotifier::AppStateChanged().Add(
      [](adnetwork::AppState state) {
        // The state is captured by value because the handler runs later, in an update.
        adnetwork::MobileAdsEventExecutor::ExecuteInUpdate([state] { OnAppStateChanged(state); });
      },
      "AppOpenAdAdapter.OnAppStateChanged");
}

// Assigning an empty handle ends the app-state subscription; for a duplicate that never subscribed
// it changes nothing.
void AppOpenAdAdapter::OnDestroy() { appStateSubscription_ = {}; }

void AppOpenAdAdapter::OnApplicationPause(bool paused) {
  // Only the pause is recorded. OnAppStateChanged later measures from this moment how long the
  // player was away.
  if (!paused) return;
  Logger::Log("Application Paused");
  s_lastExitTime = SecondsSinceStart();
  Logger::Log("lastexittime " + FormatSeconds(s_lastExitTime));
}

// ---- Safe exit ----------------------------------------------------------------------------

void AppOpenAdAdapter::StopSafeExitAutoReset() {
  // The handle is taken out before stopping, so s_safeExitAutoReset is empty whichever way this
  // returns. Without a current scheduler there is nothing to stop and the handle is simply
  // dropped.
  auto handle = std::exchange(s_safeExitAutoReset, {});
  if (!handle) return;
  if (auto* scheduler = engine::RoutineScheduler::TryCurrent()) scheduler->Stop(handle);
}

void AppOpenAdAdapter::SetIsSafeExit(bool value) {
  StopSafeExitAutoReset();
  s_isSafeExitInternal = value;
  Logger::Log(std::string("IsSafeExit: ") + (value ? "True" : "False"));
}

void AppOpenAdAdapter::SetSafeExit(float autoResetDelay) {
  // This comes before the new wait is stored because it also cancels the previous one.
  // SetSafeExit(10) followed two seconds later by SetSafeExit(30) clears the mark 32 seconds after
  // the first call, not 10.
  SetIsSafeExit(true);
  // Zero or a negative delay starts no timer: the mark then stays until a return to the foreground
  // uses it up or SetIsSafeExit clears it.
  if (autoResetDelay <= 0) return;
  auto routine = Utilities::WaitAndDoUtil::WaitAndDoRealtimeEnumerator(autoResetDelay, [] {
    SetIsSafeExit(false);
    Logger::Log("SafeExitAutoResetRoutine was called.");
  });
  // Before Init (or while app-open ads are blocked) there is no adapter object: the wait then
  // runs on the shared routine host.
  s_safeExitAutoReset = Utilities::CoroutineManagerExtensions::StartCoroutine(
      std::move(routine), Utilities::RoutineOwner(static_cast<engine::Behaviour*>(Live())), engine::Activity::Background);
}

void AppOpenAdAdapter::SetWatchingAdsStatus(bool status) { s_isWatchingAds = status; }

// ---- Loading and showing ------------------------------------------------------------------

void AppOpenAdAdapter::DestroyAd() {
  if (!s_appOpenAd) return;
  Logger::Log("Destroying app open ad.");
  // The handlers go first, so nothing the ad raises while it is being destroyed reaches them.
  AdHandlers().clear();
  s_appOpenAd->Destroy();
  s_appOpenAd.reset();
}

void AppOpenAdAdapter::LoadAd(std::function<void()> onAdLoaded) {
  if (IsBlocked()) return;
  // The held ad goes before the getter is asked, so a refusal leaves no ad behind, not even one
  // that was still valid.
  DestroyAd();
  if (!ShouldShowAppOpenAd()) return;
  const std::string unitId = AppOpenAdUnitId();
  adnetwork::AppOpenAd::Load(
      unitId, Adapters::AdMob::AdMobAdRequests::Create(),
      [onAdLoaded = std::move(onAdLoaded), unitId](std::shared_ptr<adnetwork::AppOpenAd> ad,
                                                  const adnetwork::AdError* error) {
        if (!ad) {
          // Code and message are copied into strings here because the error is only lent to this
          // callback, while the report runs in a later update. A missing error or message becomes
          // empty text. onAdLoaded is not called after a failure.
          const std::string code = error ? std::to_string(error->code) : std::string();
          const std::string message = error ? error->message.value_or("") : std::string();
          adnetwork::MobileAdsEventExecutor::ExecuteInUpdate([unitId, code, message] {
            Logger::LogWarning("Failed to load the ad. (reason: " + message + ")");
            Collector::LogAdLoadFailure(kMediation, kAdType, unitId, code, message);
          });
          return;
        }
        adnetwork::MobileAdsEventExecutor::ExecuteInUpdate([ad, onAdLoaded] { OnAdLoaded(ad, onAdLoaded); });
      });
}

void AppOpenAdAdapter::OnAdLoaded(std::shared_ptr<adnetwork::AppOpenAd> ad, std::function<void()> onAdLoaded) {
  Logger::Log("App open ad loaded.");
  if (QaOn()) {
    const auto response = ad->GetResponseInfo();
    Collector::LogAdMobAdLoaded(kMediation, kAdType, AppOpenAdUnitId(), &response);
  }
  s_appOpenAd = ad;
  // An ad that arrives at 09:00 can be shown until just before 13:00; the time counts from its
  // arrival here, not from the request.
  s_expireTime = LocalNow() + AdValidity;
  RegisterAdEvents(ad);
  // Last on purpose: the follow-up may show the ad immediately, which needs the stored ad, its
  // expiry time and its event handlers in place.
  if (onAdLoaded) onAdLoaded();
}

void AppOpenAdAdapter::RegisterAdEvents(const std::shared_ptr<adnetwork::AppOpenAd>& ad) {
  auto& handlers = AdHandlers();
  handlers.clear();
  // The handlers hold the ad weakly, so they do not keep it alive after DestroyAd lets go of it.
  // When it is gone by the time a handler runs, the report gets a null response.
  const std::weak_ptr<adnetwork::AppOpenAd> weak = ad;
  handlers.push_back(ad->OnAdFullScreenContentOpened.Add([weak] {
    adnetwork::MobileAdsEventExecutor::ExecuteInUpdate([weak] {
      Logger::Log("App open ad full screen content opened.");
      if (QaOn()) {
        std::optional<adnetwork::ResponseInfo> response;
        if (auto ad = weak.lock()) response = ad->GetResponseInfo();
        Collector::LogAdMobAdShown(kMediation, kAdType, AppOpenAdUnitId(), response ? &*response : nullptr);
      }
      // Opening, not closing, is what answers ShowAd with true, so the show event and the start
      // date are recorded while the ad is still up.
      InvokeAndResetShowCallback(true);
    });
  }));
  handlers.push_back(ad->OnAdFullScreenContentClosed.Add([] {
    adnetwork::MobileAdsEventExecutor::ExecuteInUpdate([] {
      Logger::Log("App open ad full screen content closed.");
      // The resume cooldown counts from the moment the ad closes, so time spent watching it does
      // not use up the interval.
      s_lastAdShownTime = SecondsSinceStart();
      LogFirebaseEvent(AD_IMPRESSION_EVENT_NAME);
      LoadAd(nullptr);
    });
  }));
  handlers.push_back(ad->OnAdFullScreenContentFailed.Add([](const adnetwork::AdError& error) {
    adnetwork::MobileAdsEventExecutor::ExecuteInUpdate(
        [code = std::to_string(error.code), message = error.message.value_or("")] {
          Logger::LogWarning("App open ad failed to open full screen content with error : " + message);
          Collector::LogAdShowFailure(kMediation, kAdType, AppOpenAdUnitId(), code, message);
          // The waiting caller gets its answer before the reload, which destroys the ad that
          // failed.
          InvokeAndResetShowCallback(false);
          LoadAd(nullptr);
        });
  }));
  handlers.push_back(ad->OnAdClicked.Add([] {
    adnetwork::MobileAdsEventExecutor::ExecuteInUpdate([] {
      Logger::Log("App open ad was clicked.");
      LogFirebaseEvent(AD_CLICK_EVENT_NAME);
    });
  }));
  handlers.push_back(ad->OnAdImpressionRecorded.Add([] { Logger::Log("App open ad recorded an impression."); }));
  handlers.push_back(ad->OnAdPaid.Add([weak](const adnetwork::AdValue& value) {
    Logger::Log("App open ad paid " + std::to_string(value.value) + " " + value.currencyCode.value_or("") + ".");
    if (!QaOn()) return;
    std::optional<adnetwork::ResponseInfo> response;
    // The response is read now and not in the queued step, because a reload may have destroyed the
    // ad by then. The value and the response travel as copies, and the collector gets pointers to
    // those.
    if (auto ad = weak.lock()) response = ad->GetResponseInfo();
    adnetwork::MobileAdsEventExecutor::ExecuteInUpdate([value, response] {
      Collector::LogAdMobAdRevenue(kMediation, kAdType, AppOpenAdUnitId(), &value, response ? &*response : nullptr);
    });
  }));
}

void AppOpenAdAdapter::ShowAd(std::function<void(bool)> callback) {
  if (IsBlocked()) return;
  if (CanShowAd()) {
    Logger::Log("Showing app open ad.");
    // Stored before Show, so that the opened or failed event finds it. A refusal below answers its
    // own callback directly and leaves s_showCallback alone.
    s_showCallback = std::move(callback);
    s_appOpenAd->Show();
    return;
  }
  Logger::LogError("App open ad cannot be shown!");
  if (callback) callback(false);
}

void AppOpenAdAdapter::InvokeAndResetShowCallback(bool isShown) {
  // The member is emptied before the call. A second event therefore finds nothing to call, and a
  // callback that starts another show does not have its new callback wiped afterwards.
  if (auto callback = std::exchange(s_showCallback, {})) callback(isShown);
}

void AppOpenAdAdapter::LogFirebaseEvent(const std::string& eventName) {
  if (s_logFirebaseEventAction) s_logFirebaseEventAction(eventName);
}

// ---- The two moments ----------------------------------------------------------------------

void AppOpenAdAdapter::TryShowStartAd() {
  if (!ShouldShowAppOpenAd()) return;
  // Unlike the other two permission getters, a missing one refuses here: without it no ad is shown
  // at start.
  if (!s_shouldShowOnStartGetter || !s_shouldShowOnStartGetter()) return;
  // A missing or unreadable date, or no interval getter, means no limit, and the ad is tried
  // straight away.
  if (auto last = ParseLocalTime(engine::Prefs().GetString(LAST_SHOWN_DATE_KEY));
      last && s_onStartShowIntervalInHoursGetter) {
    // The interval is any remote 32-bit number: compared in whole seconds, with a sum held at the
    // end of the range, so a huge one keeps refusing and a negative one has passed already.
    using std::chrono::floor;
    using std::chrono::seconds;
    const std::int64_t intervalHours = s_onStartShowIntervalInHoursGetter();
    const std::int64_t now = floor<seconds>(LocalNow()).time_since_epoch().count();
    const std::int64_t lastShown = floor<seconds>(*last).time_since_epoch().count();
    // Last shown at 10:00:00 with an interval of 4 gives 14400 seconds: 13:59:59 is refused,
    // 14:00:00 is allowed. The product is computed in 64 bits, so no 32-bit number of hours
    // overflows it.
    if (intervalHours >= 0 && now < SaturatingAdd(lastShown, intervalHours * 3600)) return;
  }
  ShowAd([](bool opened) {
    if (!opened) return;
    LogFirebaseEvent(SHOW_ONSTART_EVENT_NAME);
    // Written only once the ad has opened, so a failed or refused show does not use up the
    // interval.
    engine::Prefs().SetString(LAST_SHOWN_DATE_KEY, FormatLocalTime(LocalNow()));
  });
}

void AppOpenAdAdapter::OnAppStateChanged(adnetwork::AppState state) {
  if (!s_isInitialized) {
    Logger::LogError("AppOpenAdAdapter --> not initialized yet!");
    return;
  }
  if (!ShouldShowAppOpenAd()) return;
  if (s_shouldShowOnResumeGetter && !s_shouldShowOnResumeGetter()) return;
  Logger::Log(std::string("App State changed to : ") + adnetwork::ToString(state));
  // Notices for other states end here, so going to the background neither shows an ad nor uses up
  // the safe-exit mark.
  if (state != adnetwork::AppState::Foreground) return;
  // Checked before the safe-exit mark, so a return during another ad leaves that mark set for the
  // next one.
  if (s_isWatchingAds) {
    Logger::Log("Player is already watching ads, do not show the app open ad.");
    return;
  }
  if (s_isSafeExitInternal) {
    Logger::Log("Player previously exited safely, do not show the app open ad.");
    // The mark excuses one return only; clearing it also stops a pending auto-reset.
    SetIsSafeExit(false);
    return;
  }
  const float now = SecondsSinceStart();
  Logger::Log("FOREGROUNDAPP AT " + FormatSeconds(now) + "LATESTEXITTIME : " + FormatSeconds(s_lastExitTime));
  // Paused at 100 and back at 103 with an interval of 5: 3 is less than 5, so no ad. With an
  // interval of 3 the check passes. An absent getter skips it.
  if (s_safeExitIntervalInSecondsGetter && now - s_lastExitTime < float(s_safeExitIntervalInSecondsGetter())) {
    Logger::Log("Player returned very fast, do not show the app open ad.");
    return;
  }
  // An ad closed at 200 with an interval of 60 blocks a return at 250 and allows one at 260. Until
  // an ad has closed, s_lastAdShownTime is 0, so the interval counts from the start of the app.
  if (s_onResumeShowIntervalInSecondsGetter &&
      now - s_lastAdShownTime < float(s_onResumeShowIntervalInSecondsGetter())) {
    Logger::Log("Still in cooldown, do not show the app open ad.");
    return;
  }
  ShowAd([](bool opened) {
    if (opened) LogFirebaseEvent(SHOW_ONRESUME_EVENT_NAME);
  });
}

void AppOpenAdAdapter::ResetForTesting() {
  // Runs while the handle is still known, so no old timer can clear a mark set by the next test.
  // The date under LAST_SHOWN_DATE_KEY is not touched here; a test that needs it gone has to
  // remove it itself.
  StopSafeExitAutoReset();
  AdHandlers().clear();
  s_isInitialized = s_isWatchingAds = s_isSafeExitInternal = false;
  s_shouldShowAppOpenAdGetter = s_shouldShowOnStartGetter = s_shouldShowOnResumeGetter = {};
  s_onStartShowIntervalInHoursGetter = s_onResumeShowIntervalInSecondsGetter = s_safeExitIntervalInSecondsGetter = {};
  s_logFirebaseEventAction = {};
  s_appOpenAd.reset();
  s_expireTime = {};
  s_lastAdShownTime = s_lastExitTime = 0;
  s_showCallback = {};
}

}  // namespace Velmo::AdService::AppOpen
