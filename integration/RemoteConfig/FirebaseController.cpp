/*
 * Keeps locally cached copies of remote configuration values and passes analytics calls on to the
 * service. Start begins reading the cached values, then hooks into the service's events or handles
 * at once what has already happened. Each reported configuration goes through
 * HandleRemoteConfigValues, which copies the values into the preferences and then notifies
 * subscribers. Table ties this together: warm-up, copying and the static lookups all walk the same
 * list of members. The static lookups also work without an instance, by reading the stored
 * preference directly.
 */
#include "integration/RemoteConfig/FirebaseController.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/GameObject.h"
#include "save/SudokuUtility.h"

namespace sudoku {
namespace {

using Velmo::VelmoFirebaseService;
using engine::EngineLog;

// T is the type the preference holds and Default the type of the constant. They differ for texts,
// where a const char* default becomes a std::string.
template <class T, class Default>
CachedPlayerPrefs<T> Make(const FirebaseController::RemoteKey<Default>& key) {
  return CachedPlayerPrefs<T>(key.key, T(key.defaultValue), false);
}

// The SDK's reading of a value as the preference's type; throws for a value of another form.
int Read(const firebase::ConfigValue& value, int*) {
  // The SDK delivers 64 bits, so the range is checked before narrowing. For example, 3000000000
  // lies above 2147483647 and throws, and UpdateRemoteConfigVariables then keeps the cached value.
  // The unnamed pointer parameter is never read; its type alone selects the overload, since
  // overloads cannot differ by return type only.
  std::int64_t number = value.LongValue();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
    throw std::out_of_range("[Value: " + value.StringValue() + "] does not fit a 32-bit integer.");
  return static_cast<int>(number);
}
bool Read(const firebase::ConfigValue& value, bool*) { return value.BooleanValue(); }
std::string Read(const firebase::ConfigValue& value, std::string*) { return value.StringValue(); }

}  // namespace

// Pairs each member with its key and default. A new value needs its member, its initializer here
// and its line in Table.
FirebaseController::FirebaseController()
    : rc_rate_screen_1_after_level(Make<int>(Keys::RateScreen1AfterLevel)),
      rc_rate_screen_1_after_level_ios(Make<int>(Keys::RateScreen1AfterLevelIos)),
      rc_rate_screen_2_after_level(Make<int>(Keys::RateScreen2AfterLevel)),
      rc_rate_screen_2_after_level_ios(Make<int>(Keys::RateScreen2AfterLevelIos)),
      rc_rate_screen_3_after_level(Make<int>(Keys::RateScreen3AfterLevel)),
      rc_rate_screen_3_after_level_ios(Make<int>(Keys::RateScreen3AfterLevelIos)),
      rc_first_interstitial_level(Make<int>(Keys::FirstInterstitialLevel)),
      rc_interstitial_cap_sec(Make<int>(Keys::InterstitialCapSec)),
      rc_local_notification_after_days(Make<int>(Keys::LocalNotificationAfterDays)),
      rc_interstitial_cap_ingame_easy(Make<int>(Keys::InterstitialCapIngameEasy)),
      rc_interstitial_cap_ingame_hard(Make<int>(Keys::InterstitialCapIngameHard)),
      rc_first_ingame_interstitial_level(Make<int>(Keys::FirstIngameInterstitialLevel)),
      rc_show_popup(Make<bool>(Keys::ShowPopup)),
      rc_show_offline_popup(Make<bool>(Keys::ShowOfflinePopup)),
      rc_audiomob_start_level(Make<int>(Keys::AudioMobStartLevel)),
      rc_audiomob_frequency(Make<int>(Keys::AudioMobFrequency)),
      rc_audiomob_duration(Make<int>(Keys::AudioMobDuration)),
      rc_audiomob_ingame_delay(Make<int>(Keys::AudioMobInGameDelay)),
      rc_onresume_ad_enabled(Make<bool>(Keys::OnResumeAdEnabled)),
      rc_onresume_ad_show_cap(Make<int>(Keys::OnResumeAdShowCap)),
      rc_onstart_ad_enabled(Make<bool>(Keys::OnStartAdEnabled)),
      rc_twitterIntent(Make<std::string>(Keys::TwitterIntent)),
      rc_twitterWebURL(Make<std::string>(Keys::TwitterWebUrl)) {}

// Built anew at each call from the addresses of this object's members, so the entries are valid
// only as long as the controller. A value left out here would be neither warmed up nor updated,
// and Lookup would go past the live member to the store.
std::vector<FirebaseController::Entry> FirebaseController::Table() {
  return {&rc_rate_screen_1_after_level, &rc_rate_screen_1_after_level_ios, &rc_rate_screen_2_after_level,
          &rc_rate_screen_2_after_level_ios, &rc_rate_screen_3_after_level, &rc_rate_screen_3_after_level_ios,
          &rc_first_interstitial_level, &rc_interstitial_cap_sec, &rc_local_notification_after_days,
          &rc_interstitial_cap_ingame_easy, &rc_interstitial_cap_ingame_hard, &rc_first_ingame_interstitial_level,
          &rc_show_popup, &rc_show_offline_popup, &rc_audiomob_start_level, &rc_audiomob_frequency,
          &rc_audiomob_duration, &rc_audiomob_ingame_delay, &rc_onresume_ad_enabled, &rc_onresume_ad_show_cap,
          &rc_onstart_ad_enabled, &rc_twitterIntent, &rc_twitterWebURL};
}

// Searches the live table for an entry with both the type T and the key; get_if gives null for
// entries of another type, which are skipped. Without an instance or a match it reads the store
// under the same key. InterstitialCapSec, for example, finds the eighth entry when the controller
// lives, and otherwise gets the stored number or 30.
template <class T, class Default>
T FirebaseController::Lookup(const RemoteKey<Default>& key) {
  if (auto* live = instance())
    for (const Entry& entry : live->Table())
      if (auto* const* pref = std::get_if<CachedPlayerPrefs<T>*>(&entry); pref && (*pref)->Key() == key.key)
        return (*pref)->Value();
  return GenericPlayerPrefs::Get(key.key, T(key.defaultValue));
}

int FirebaseController::CachedOrStored(const RemoteKey<int>& key) { return Lookup<int>(key); }
bool FirebaseController::CachedOrStored(const RemoteKey<bool>& key) { return Lookup<bool>(key); }
// Remote text keys carry const char* defaults, but their members hold std::string, so the type
// must be named here for the entry to match.
std::string FirebaseController::CachedOrStored(const RemoteKey<const char*>& key) { return Lookup<std::string>(key); }

// These shortcuts go through Lookup, so with a live controller each call builds the table and
// scans it. Code that already holds the instance gets the same value from the member getters
// without the search.
int FirebaseController::FirstInterstitialLevel() { return CachedOrStored(Keys::FirstInterstitialLevel); }
int FirebaseController::InterstitialCapSec() { return CachedOrStored(Keys::InterstitialCapSec); }
bool FirebaseController::OnResumeAdEnabled() { return CachedOrStored(Keys::OnResumeAdEnabled); }
int FirebaseController::OnResumeAdShowCap() { return CachedOrStored(Keys::OnResumeAdShowCap); }
bool FirebaseController::OnStartAdEnabled() { return CachedOrStored(Keys::OnStartAdEnabled); }

// Bypasses the cached preferences and asks the SDK at each call.
firebase::ConfigValue FirebaseController::GetRemoteConfigValue(const std::string& key) {
  try {
    return firebase::FirebaseRemoteConfig::DefaultInstance().GetValue(key);
  } catch (const std::exception& error) {
    EngineLog::Warning("[FirebaseController] GetRemoteConfigValue failed: " + std::string(error.what()));
    return {};
  }
}

// Two failures are handled in two places: a failing fetch inside GetRemoteConfigValue, and a value
// that does not convert in the catch below.
bool FirebaseController::IsUserPropertySet() {
  auto value = GetRemoteConfigValue(IsUserPropertySetKey);
  try {
    return value.BooleanValue();
  } catch (const std::exception& error) {
    // Read by the segmentation service's retry loop, which must not end on a bad remote value.
    EngineLog::Warning("[FirebaseController] IsUserPropertySet is not a boolean: " + std::string(error.what()));
    return false;
  }
}

bool FirebaseController::IsAvailable() { return VelmoFirebaseService::IsInitialized(); }

void FirebaseController::LogEvent(const std::string& eventName) {
  try {
    VelmoFirebaseService::LogEvent(eventName);
  } catch (const std::exception& error) {
    EngineLog::Warning("[FirebaseController] LogEvent failed: " + std::string(error.what()));
  }
}

void FirebaseController::LogEvent(const std::string& eventName, const std::vector<firebase::Parameter>& parameters) {
  try {
    VelmoFirebaseService::LogEvent(eventName, &parameters);
  } catch (const std::exception& error) {
    EngineLog::Warning("[FirebaseController] LogEvent failed: " + std::string(error.what()));
  }
}

void FirebaseController::SetUserProperty(const std::string& propertyName, const std::string& value) {
  try {
    VelmoFirebaseService::SetUserProperty(propertyName, value);
  } catch (const std::exception& error) {
    EngineLog::Warning("[FirebaseController] SetUserProperty failed: " + std::string(error.what()));
  }
}

// For both initialization and readiness, the state is checked first: if already reached, the
// handler runs directly, otherwise it waits for the event. The update subscription is made in
// either case, because further configurations can arrive as long as the controller lives.
void FirebaseController::Start() {
  SudokuUtility::Log(gameObject().name(), "FIREBASE REMOTE STARTED");
  LoadCachedRemoteConfigVariables();
  engine::GameObject::DontDestroyOnLoad(gameObject());
  if (VelmoFirebaseService::IsInitialized())
    HandleFirebaseInitialized();
  else
    initializedSubscription_ = VelmoFirebaseService::OnInitialized().Add([this] { HandleFirebaseInitialized(); },
                                                                         "FirebaseController.HandleFirebaseInitialized");
  updatedSubscription_ = VelmoFirebaseService::OnRemoteConfigUpdated().Add([this] { HandleRemoteConfigValues(); },
                                                                           "FirebaseController.HandleRemoteConfigValues");
  if (VelmoFirebaseService::IsRemoteConfigReady())
    HandleRemoteConfigValues();
  else
    readySubscription_ = VelmoFirebaseService::OnRemoteConfigReady().Add([this] { HandleRemoteConfigValues(); },
                                                                         "FirebaseController.HandleRemoteConfigValues");
}

// The callbacks capture this, so they must be gone from the service's lists before the object is.
void FirebaseController::OnDestroy() {
  initializedSubscription_.Reset();
  readySubscription_.Reset();
  updatedSubscription_.Reset();
}

void FirebaseController::LoadCachedRemoteConfigVariables() { StartCoroutine(WarmUp()); }

// The value is read only for its effect of loading the preference, and the result is dropped.
// Yielding after each entry spreads the 23 reads over as many frames.
engine::Routine FirebaseController::WarmUp() {
  for (const Entry& entry : Table()) {
    std::visit([](auto* pref) { (void)pref->Value(); }, entry);
    co_yield nullptr;
  }
}

// Dropping the subscription first makes this a one-time reaction. When Start calls it directly,
// there is no subscription yet and the reset has nothing to drop.
void FirebaseController::HandleFirebaseInitialized() {
  initializedSubscription_.Reset();
  onInitialized_.RaiseEach(engine::LogSubscriberFailure("[FirebaseController] OnInitialized subscriber failed: "));
  EngineLog::Info("FirebaseController.OnInitialized");
}

// Serves both the ready and the update event. Whichever comes first ends the wait for readiness,
// while the update subscription stays.
void FirebaseController::HandleRemoteConfigValues() {
  readySubscription_.Reset();
  // The copy must come before the notification, so that subscribers asking the getters already see
  // the new values.
  UpdateRemoteConfigVariables();
  onRemoteConfigValuesUpdated_.RaiseEach(
      engine::LogSubscriberFailure("[FirebaseController] OnRemoteConfigValuesUpdated subscriber failed: "));
  EngineLog::Info("FirebaseController.OnRemoteConfigValuesUpdated");
}

// The try block sits inside the loop, so one unreadable value costs only its own entry and the
// rest are still copied. Fetching the SDK instance is inside it too; if that fails, the warning is
// repeated for each entry.
void FirebaseController::UpdateRemoteConfigVariables() {
  for (const Entry& entry : Table()) {
    try {
      std::visit(
          [](auto* pref) {
            auto value = firebase::FirebaseRemoteConfig::DefaultInstance().GetValue(pref->Key());
            // No value at all: the fetched configuration lacks the key, so the cached one stays.
            if (value.Source() == firebase::ValueSource::StaticValue) return;
            using T = std::decay_t<decltype(pref->Value())>;
            // Decaying the type of Value() strips references and const, and a null pointer to the
            // result picks the matching Read. The conversion finishes before SetValue is called,
            // so a throw leaves the old value in place. A remote 45 for rc_interstitial_cap_sec,
            // for example, is read as an int and replaces the cached number.
            pref->SetValue(Read(value, static_cast<T*>(nullptr)));
          },
          entry);
    } catch (const std::exception& error) {
      EngineLog::Warning("EXCEPTION : " + std::string(error.what()));
    }
  }
}

}  // namespace sudoku
