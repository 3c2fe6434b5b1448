#pragma once
#include <string>
#include <variant>
#include <vector>

#include "app/SingletonBehaviour.h"
#include "platform/analytics/ConfigValue.h"
#include "platform/analytics/Parameter.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SubscriberList.h"
#include "save/CachedPlayerPrefs.h"

namespace sudoku {

// The game's one entry point to analytics and its remote values. Each of the 23 values is a
// cached preference with a local default, so it is there from the first frame and across
// restarts; fresh values are copied in after every fetch the analytics service reports.
// Analytics calls never fail to their caller. A single persistent scene object; main thread.
class FirebaseController final : public SingletonBehaviour<FirebaseController> {
 public:
  template <class T>
  struct RemoteKey {
    const char* key;
    T defaultValue;
  };
  // The remote keys (which are also the preference keys) with their defaults, in the order of
  // construction, warm-up and copy.
  struct Keys {
    static constexpr RemoteKey<int> RateScreen1AfterLevel{"rc_rate_screen_1_after_level", 2};
    static constexpr RemoteKey<int> RateScreen1AfterLevelIos{"rc_rate_screen_1_after_level_ios", 30};
    static constexpr RemoteKey<int> RateScreen2AfterLevel{"rc_rate_screen_2_after_level", 5};
    static constexpr RemoteKey<int> RateScreen2AfterLevelIos{"rc_rate_screen_2_after_level_ios", 100};
    static constexpr RemoteKey<int> RateScreen3AfterLevel{"rc_rate_screen_3_after_level", 8};
    static constexpr RemoteKey<int> RateScreen3AfterLevelIos{"rc_rate_screen_3_after_level_ios", 170};
    static constexpr RemoteKey<int> FirstInterstitialLevel{"rc_first_interstitial_level", 1};
    static constexpr RemoteKey<int> InterstitialCapSec{"rc_interstitial_cap_sec", 30};
    static constexpr RemoteKey<int> LocalNotificationAfterDays{"rc_local_notification_after_days", 1};
    static constexpr RemoteKey<int> InterstitialCapIngameEasy{"rc_interstitial_cap_ingame_easy", 180};
    static constexpr RemoteKey<int> InterstitialCapIngameHard{"rc_interstitial_cap_ingame_hard", 300};
    static constexpr RemoteKey<int> FirstIngameInterstitialLevel{"rc_first_ingame_interstitial_level", 5};
    static constexpr RemoteKey<bool> ShowPopup{"rc_show_popup", true};
    static constexpr RemoteKey<bool> ShowOfflinePopup{"rc_show_offline_popup", true};
    static constexpr RemoteKey<int> AudioMobStartLevel{"rc_audiomob_start_level", 2};
    static constexpr RemoteKey<int> AudioMobFrequency{"rc_audiomob_frequency", 3};
    static constexpr RemoteKey<int> AudioMobDuration{"rc_audiomob_duration", 30};
    static constexpr RemoteKey<int> AudioMobInGameDelay{"rc_audiomob_ingame_delay", 6};
    static constexpr RemoteKey<bool> OnResumeAdEnabled{"rc_onresume_ad_enabled", true};
    static constexpr RemoteKey<int> OnResumeAdShowCap{"rc_onresume_ad_show_cap", 60};
    static constexpr RemoteKey<bool> OnStartAdEnabled{"rc_onstart_ad_enabled", false};
    static constexpr RemoteKey<const char*> TwitterIntent{"twitter_intent", "twitter://user?screen_name=velmogames"};
    static constexpr RemoteKey<const char*> TwitterWebUrl{"twitter_web_url", "https://twitter.com/velmogames"};
  };
  // The remote value read live by IsUserPropertySet.
  static constexpr const char* IsUserPropertySetKey = "IsUserPropertySet";

  FirebaseController();

  // Raised once the analytics service is initialized.
  static engine::SubscriberList<>& OnInitialized() { return onInitialized_; }
  // Raised after each copy of fresh values.
  static engine::SubscriberList<>& OnRemoteConfigValuesUpdated() { return onRemoteConfigValuesUpdated_; }

  CachedPlayerPrefs<int> rc_rate_screen_1_after_level, rc_rate_screen_1_after_level_ios, rc_rate_screen_2_after_level,
      rc_rate_screen_2_after_level_ios, rc_rate_screen_3_after_level, rc_rate_screen_3_after_level_ios,
      rc_first_interstitial_level, rc_interstitial_cap_sec, rc_local_notification_after_days,
      rc_interstitial_cap_ingame_easy, rc_interstitial_cap_ingame_hard, rc_first_ingame_interstitial_level;
  CachedPlayerPrefs<bool> rc_show_popup, rc_show_offline_popup;
  CachedPlayerPrefs<int> rc_audiomob_start_level, rc_audiomob_frequency, rc_audiomob_duration, rc_audiomob_ingame_delay;
  CachedPlayerPrefs<bool> rc_onresume_ad_enabled;
  CachedPlayerPrefs<int> rc_onresume_ad_show_cap;
  CachedPlayerPrefs<bool> rc_onstart_ad_enabled;
  CachedPlayerPrefs<std::string> rc_twitterIntent, rc_twitterWebURL;

  // The cached values; a value the warm-up has not reached yet is read from the store at once.
  int GetRcRateScreen1AfterLevel() { return rc_rate_screen_1_after_level.Value(); }
  int GetRcRateScreen2AfterLevel() { return rc_rate_screen_2_after_level.Value(); }
  int GetRcRateScreen3AfterLevel() { return rc_rate_screen_3_after_level.Value(); }
  int GetFirstInterstitialLevel() { return rc_first_interstitial_level.Value(); }
  int GetRcInterstitialCapSec() { return rc_interstitial_cap_sec.Value(); }
  int GetRcLocalNotificationAfterDays() { return rc_local_notification_after_days.Value(); }
  int GetEasyInterstitialDelay() { return rc_interstitial_cap_ingame_easy.Value(); }
  int GetHardInterstitialDelay() { return rc_interstitial_cap_ingame_hard.Value(); }
  int GetFirstIngameInterstitialLevel() { return rc_first_ingame_interstitial_level.Value(); }
  bool ShowPopup() { return rc_show_popup.Value(); }
  bool ShowOfflinePopup() { return rc_show_offline_popup.Value(); }
  int AudioMobStartLevel() { return rc_audiomob_start_level.Value(); }
  int AudioMobFrequency() { return rc_audiomob_frequency.Value(); }
  int AudioMobDuration() { return rc_audiomob_duration.Value(); }
  int AudioMobInGameDelay() { return rc_audiomob_ingame_delay.Value(); }
  bool GetOnResumeAdEnabled() { return rc_onresume_ad_enabled.Value(); }
  int GetOnResumeAdShowCap() { return rc_onresume_ad_show_cap.Value(); }
  bool GetOnStartAdEnabled() { return rc_onstart_ad_enabled.Value(); }
  std::string GetTwitterIntent() { return rc_twitterIntent.Value(); }
  std::string GetTwitterUrl() { return rc_twitterWebURL.Value(); }

  // For callers that may run before the controller exists: the live instance's value, else the
  // stored preference, else the default.
  static int FirstInterstitialLevel();
  static int InterstitialCapSec();
  static bool OnResumeAdEnabled();
  static int OnResumeAdShowCap();
  static bool OnStartAdEnabled();
  // Any value of the table the same way, for callers that cannot count on the instance.
  static int CachedOrStored(const RemoteKey<int>& key);
  static bool CachedOrStored(const RemoteKey<bool>& key);
  static std::string CachedOrStored(const RemoteKey<const char*>& key);

  // The boolean reading of the SDK's current "IsUserPropertySet", read at every call; a value
  // that is not a boolean gives false with a warning.
  static bool IsUserPropertySet();
  // The SDK's current value of the key; an SDK failure is logged and gives the empty value.
  static firebase::ConfigValue GetRemoteConfigValue(const std::string& key);
  bool Initialized() const { return IsAvailable(); }
  static bool IsAvailable();

  // Forwarded to the analytics service; any failure is logged as a warning and swallowed.
  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const std::vector<firebase::Parameter>& parameters);
  static void SetUserProperty(const std::string& propertyName, const std::string& value);

  void HandleFirebaseInitialized();
  void HandleRemoteConfigValues();
  // Copies the SDK's current values key by key: a key the SDK has no value for keeps its cached
  // value; a value that does not read as the key's type (an integer beyond 32 bits included)
  // is logged and skipped; an equal value writes nothing.
  void UpdateRemoteConfigVariables();
  // Starts the warm-up again (start-up starts it by itself).
  void LoadCachedRemoteConfigVariables();

  void Start() override;
  void OnDestroy() override;

 private:
  using Entry = std::variant<CachedPlayerPrefs<int>*, CachedPlayerPrefs<bool>*, CachedPlayerPrefs<std::string>*>;
  // The 23 values in table order.
  std::vector<Entry> Table();
  template <class T, class Default>
  static T Lookup(const RemoteKey<Default>& key);
  // One value per frame, so start-up reads none of them all at once.
  engine::Routine WarmUp();

  inline static engine::SubscriberList<> onInitialized_;
  inline static engine::SubscriberList<> onRemoteConfigValuesUpdated_;
  engine::Subscription initializedSubscription_, readySubscription_, updatedSubscription_;
};

}  // namespace sudoku
