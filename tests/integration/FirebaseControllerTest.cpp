/*
 * Tests the remote configuration controller with scripted fetches. A value passes through three
 * stages: the fetched text, the store in engine::Prefs(), and the cache of the live controller,
 * with a default behind them when nothing is stored. ScriptFetch() must come before the Start() or
 * Fetch() that uses it; Start() brings the first fetch and Fetch() the later ones. The log is part
 * of the evidence, because cache reads, changes and failed conversions can be counted there.
 */
#include <gtest/gtest.h>

#include "integration/RemoteConfig/FirebaseController.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using firebase::FetchOutcome;
using sudoku::FirebaseController;
using Keys = sudoku::FirebaseController::Keys;

// There are 23 keys, the number of reads the warm-up test expects in the end. A new key in the
// controller has to be added here too, or the check that defaults are not stored would miss it.
const std::vector<std::string> kAllKeys = {
    "rc_rate_screen_1_after_level", "rc_rate_screen_1_after_level_ios", "rc_rate_screen_2_after_level",
    "rc_rate_screen_2_after_level_ios", "rc_rate_screen_3_after_level", "rc_rate_screen_3_after_level_ios",
    "rc_first_interstitial_level", "rc_interstitial_cap_sec", "rc_local_notification_after_days",
    "rc_interstitial_cap_ingame_easy", "rc_interstitial_cap_ingame_hard", "rc_first_ingame_interstitial_level",
    "rc_show_popup", "rc_show_offline_popup", "rc_audiomob_start_level", "rc_audiomob_frequency",
    "rc_audiomob_duration", "rc_audiomob_ingame_delay", "rc_onresume_ad_enabled", "rc_onresume_ad_show_cap",
    "rc_onstart_ad_enabled", "twitter_intent", "twitter_web_url"};

// Every integer key with a value, as a complete remote configuration would hold them.
std::map<std::string, std::string> AllIntegers(const std::string& value) {
  // Sorts the keys by name alone: rfind(text, 0) compares the start only, so
  // rc_onresume_ad_show_cap stays in although it contains "show". Two popup switches, two
  // "enabled" switches and two addresses drop out, which leaves 17 of 23.
  std::map<std::string, std::string> values;
  for (const auto& key : kAllKeys)
    if (key.rfind("rc_show", 0) != 0 && key.find("enabled") == std::string::npos && key.rfind("twitter", 0) != 0)
      values[key] = value;
  return values;
}

class FirebaseControllerTest : public firebase_test::FirebaseFixture {
 protected:
  FirebaseController& MakeController(const std::string& name = "FirebaseController") {
    return engine::GameObject::Create(name)->AddComponent<FirebaseController>();
  }
  // Counts log lines, so the text must match the controller's message letter for letter, including
  // its spelling.
  size_t Reads() { return log_.Count("readed from cache"); }
  size_t Changes() { return log_.Count("changed from:"); }
};

TEST_F(FirebaseControllerTest, AFirstRunOfflineServesTheDefaultsAndWritesNothing) {
  EXPECT_EQ(FirebaseController::FirstInterstitialLevel(), 1);  // before any controller exists
  auto& controller = MakeController();
  // The warm-up loads one key per frame, so 30 frames are enough for all 23. Only then does a
  // missing key in the store show that reading a default does not write it.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(controller.ShowPopup());
  EXPECT_TRUE(controller.ShowOfflinePopup());
  EXPECT_EQ(controller.AudioMobDuration(), 30);
  EXPECT_EQ(controller.GetRcRateScreen1AfterLevel(), 2);
  EXPECT_EQ(controller.GetHardInterstitialDelay(), 300);
  EXPECT_EQ(controller.GetTwitterUrl(), Keys::TwitterWebUrl.defaultValue);
  EXPECT_EQ(FirebaseController::InterstitialCapSec(), 30);
  EXPECT_FALSE(FirebaseController::OnStartAdEnabled());
  for (const auto& key : kAllKeys) EXPECT_FALSE(engine::Prefs().HasKey(key)) << key;
  EXPECT_TRUE(log_.Contains("SUDOKULOG : FirebaseController -> FIREBASE REMOTE STARTED"));
}

TEST_F(FirebaseControllerTest, TheStaticGettersReadTheStoreUntilTheControllerExists) {
  // The stored value differs from the fallback in each row, otherwise a getter that ignored the
  // store would pass. Booleans are stored as the integers 0 and 1.
  struct Case {
    const char* key;
    int stored;
    std::function<int()> read;
    int fallback;
  } cases[] = {{"rc_first_interstitial_level", 4, [] { return FirebaseController::FirstInterstitialLevel(); }, 1},
               {"rc_interstitial_cap_sec", 12, [] { return FirebaseController::InterstitialCapSec(); }, 30},
               {"rc_onresume_ad_enabled", 0, [] { return int(FirebaseController::OnResumeAdEnabled()); }, 1},
               {"rc_onresume_ad_show_cap", 90, [] { return FirebaseController::OnResumeAdShowCap(); }, 60},
               {"rc_onstart_ad_enabled", 1, [] { return int(FirebaseController::OnStartAdEnabled()); }, 0}};
  // Has to run before the next loop fills the store, since it checks the fallbacks.
  for (const auto& c : cases) EXPECT_EQ(c.read(), c.fallback) << c.key;
  for (const auto& c : cases) engine::Prefs().SetInt(c.key, c.stored);
  for (const auto& c : cases) EXPECT_EQ(c.read(), c.stored) << c.key;

  auto& controller = MakeController();
  // SetValue() fills the controller's cache, so the 7 written behind its back is not seen and the
  // static getter answers 45.
  controller.rc_interstitial_cap_sec.SetValue(45);
  engine::Prefs().SetInt("rc_interstitial_cap_sec", 7);  // the live instance's cache wins now
  EXPECT_EQ(FirebaseController::InterstitialCapSec(), 45);
}

TEST_F(FirebaseControllerTest, TheWarmUpLoadsOneKeyPerFrameAndSkipsOneLoadedEarly) {
  auto& controller = MakeController();
  EXPECT_EQ(Reads(), 0u);
  Frame();  // starts: the first key at once
  EXPECT_EQ(Reads(), 1u);
  EXPECT_EQ(controller.AudioMobDuration(), 30);  // the 17th key, read ahead of its turn
  EXPECT_EQ(Reads(), 2u);
  // By frame n the warm-up has loaded n keys and the early read adds one: frame 2 gives 3 reads
  // and frame 16 gives 17.
  for (int frame = 2; frame <= 16; ++frame) {
    Frame();
    EXPECT_EQ(Reads(), size_t(frame) + 1) << frame;
  }
  Frame();  // the 17th key's turn: already loaded
  EXPECT_EQ(Reads(), 17u);
  for (int i = 0; i < 10; ++i) Frame();
  // Six keys remain after the 17th, so the total stops at 17 + 6 = 23 although ten frames run.
  EXPECT_EQ(Reads(), 23u);
  EXPECT_EQ(log_.Count("CachedPlayerPrefs key: rc_audiomob_duration readed from cache :30"), 1u);
}

TEST_F(FirebaseControllerTest, TheCopyGoesKeyByKeyAndKeepsWhatTheFetchLacksOrCannotRead) {
  // These three keys are absent from the fetch below, so their stored values show whether a
  // missing key is left alone.
  engine::Prefs().SetInt("rc_rate_screen_1_after_level", 9);
  engine::Prefs().SetInt("rc_show_popup", 1);
  engine::Prefs().SetString("twitter_intent", "kept://intent");
  auto& controller = MakeController();
  // Lets the controller start before the fetch, so that it receives the values through the update
  // event.
  Frame();

  auto values = AllIntegers("7");
  values.erase("rc_rate_screen_1_after_level");     // missing: keeps 9
  // This is 2 to the power of 32: cutting it down to 32 bits would give 0, a plausible but wrong
  // cap.
  values["rc_interstitial_cap_sec"] = "4294967296";   // beyond 32 bits: logged, keeps 30
  values["rc_audiomob_duration"] = "ten";             // not an integer: logged, keeps 30
  values["rc_show_offline_popup"] = "maybe";          // not a boolean: logged, keeps true
  values["rc_onstart_ad_enabled"] = "YES";
  values["rc_onresume_ad_show_cap"] = "60";           // equal to the default: nothing written
  values["twitter_web_url"] = "https://example.org/velmo";
  ScriptFetch(FetchOutcome::Success, values);
  ASSERT_TRUE(Start());

  // One message for each of the three unreadable values. Keys that the fetch lacks are skipped
  // without a message.
  EXPECT_EQ(log_.Count("EXCEPTION : "), 3u);
  EXPECT_TRUE(log_.Contains("EXCEPTION : [Value: 4294967296] does not fit a 32-bit integer."));
  EXPECT_EQ(controller.GetRcRateScreen1AfterLevel(), 9);
  EXPECT_EQ(controller.GetRcInterstitialCapSec(), 30);
  EXPECT_EQ(controller.AudioMobDuration(), 30);
  EXPECT_TRUE(controller.ShowOfflinePopup());
  EXPECT_TRUE(controller.ShowPopup()) << "a boolean the fetch lacks is not overwritten with false";
  EXPECT_EQ(controller.GetTwitterIntent(), "kept://intent") << "nor a text with the empty text";
  EXPECT_EQ(controller.GetRcRateScreen2AfterLevel(), 7);
  EXPECT_EQ(controller.GetTwitterUrl(), "https://example.org/velmo");
  EXPECT_TRUE(controller.GetOnStartAdEnabled());
  EXPECT_EQ(engine::Prefs().GetInt("rc_audiomob_ingame_delay", -1), 7) << "keys after a failure are copied";
  EXPECT_FALSE(engine::Prefs().HasKey("rc_onresume_ad_show_cap"));
  // A failed conversion writes nothing, so the 30 read above is the default and not a stored
  // number.
  EXPECT_FALSE(engine::Prefs().HasKey("rc_interstitial_cap_sec"));
  EXPECT_TRUE(log_.Contains("FirebaseController.OnRemoteConfigValuesUpdated"));

  // Each later fetch copies again; values equal to the cached ones change nothing.
  size_t changes = Changes();
  ScriptFetch(FetchOutcome::Success, values);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Changes(), changes);
  values["rc_rate_screen_1_after_level"] = "3";
  ScriptFetch(FetchOutcome::Success, values);
  ASSERT_TRUE(Fetch());
  // The key was missing before and kept its 9, so going to 3 is the single change in this fetch.
  EXPECT_EQ(Changes(), changes + 1);
  EXPECT_EQ(engine::Prefs().GetInt("rc_rate_screen_1_after_level", -1), 3);
}

TEST_F(FirebaseControllerTest, AControllerMadeAfterTheFirstFetchCopiesAtOnce) {
  ScriptFetch(FetchOutcome::Success, {{"rc_interstitial_cap_sec", "12"}});
  // The first fetch is over before the controller exists, so no event will bring it these values.
  // It has to notice on starting that they are there and copy them itself.
  ASSERT_TRUE(Start());
  auto& controller = MakeController();
  Frame();
  EXPECT_TRUE(log_.Contains("FirebaseController.OnInitialized"));
  EXPECT_EQ(engine::Prefs().GetInt("rc_interstitial_cap_sec", -1), 12);
  EXPECT_EQ(controller.GetRcInterstitialCapSec(), 12);
}

TEST_F(FirebaseControllerTest, ADuplicateDestroysItselfAndTheFirstKeepsItsSubscriptions) {
  // The counters listen to the controller's own events, so a duplicate that stayed subscribed
  // would raise them twice per fetch.
  int initialized = 0, updated = 0;
  auto a = FirebaseController::OnInitialized().Add([&] { ++initialized; });
  auto b = FirebaseController::OnRemoteConfigValuesUpdated().Add([&] { ++updated; });
  auto& first = MakeController("first");
  Frame();
  auto& second = MakeController("second");
  Frame();
  Frame();
  EXPECT_FALSE(second.IsAlive());
  EXPECT_EQ(FirebaseController::instance(), &first);
  EXPECT_TRUE(first.gameObject().IsPersistent());

  ScriptFetch(FetchOutcome::Success, {{"rc_audiomob_frequency", "5"}});
  ASSERT_TRUE(Start());
  ScriptFetch(FetchOutcome::Success, {{"rc_audiomob_frequency", "6"}});
  ASSERT_TRUE(Fetch());
  // Two fetches raise the update event twice but the initialization event only once.
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(updated, 2);
  EXPECT_EQ(first.AudioMobFrequency(), 6);
  // A single line for the step from 5 to 6 shows that only one controller copied the value.
  EXPECT_EQ(log_.Count("changed from: 5 to: 6"), 1u);

  // Once destroyed, the controller hears no more fetches.
  engine::GameObject::Destroy(first.gameObject());
  // The destruction takes effect with this frame, so the fetch that follows finds no listener and
  // the store keeps its 6.
  Frame();
  ScriptFetch(FetchOutcome::Success, {{"rc_audiomob_frequency", "8"}});
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(updated, 2);
  EXPECT_EQ(engine::Prefs().GetInt("rc_audiomob_frequency", -1), 6);
}

TEST_F(FirebaseControllerTest, AnalyticsCallsNeverFailToTheCaller) {
  EXPECT_NO_THROW(FirebaseController::LogEvent("c_internet_popup_shown"));
  EXPECT_NO_THROW(FirebaseController::SetUserProperty("user_network", "organic"));
  EXPECT_TRUE(log_.Contains("Cannot log event 'c_internet_popup_shown' - Firebase not initialized"));
  EXPECT_FALSE(FirebaseController::IsAvailable());

  // A successful fetch without values is enough for IsAvailable() to become true, so the calls
  // below get past the check for initialization.
  ScriptFetch(FetchOutcome::Success, {});
  ASSERT_TRUE(Start());
  // From here the analytics call itself fails, and both forms of LogEvent(), with and without
  // parameters, have to keep that from the caller.
  firebase::FirebaseAnalytics::SetFailure(Kind::LogEvent, "analytics is down");
  EXPECT_NO_THROW(FirebaseController::LogEvent("c_click_watch_ad"));
  EXPECT_NO_THROW(FirebaseController::LogEvent("c_click_watch_ad", {firebase::Parameter("placement", std::string("x"))}));
  EXPECT_TRUE(FirebaseController::IsAvailable());
}

TEST_F(FirebaseControllerTest, IsUserPropertySetReadsTheLiveValueAndRefusesNonBooleans) {
  // An absent remote value means that the fetch lacks the key, which gives false without a
  // warning. "off" is a readable boolean and stays silent too, whereas "maybe" gives false with a
  // warning.
  struct Case {
    std::optional<std::string> remote;
    bool expected;
    bool warned;
  } cases[] = {{std::nullopt, false, false}, {"true", true, false}, {"1", true, false},
               {"off", false, false},        {"maybe", false, true}, {"", false, false}};
  bool started = false;
  for (const auto& c : cases) {
    std::map<std::string, std::string> values;
    if (c.remote) values["IsUserPropertySet"] = *c.remote;
    ScriptFetch(FetchOutcome::Success, values);
    // Start() is used for the first round only. The later rounds fetch again and must show their
    // new value at once, with no controller to copy it.
    ASSERT_TRUE(started ? Fetch() : Start());
    started = true;
    // Cleared after the fetch, so that only a warning from the getter itself is counted.
    log_.Clear();
    EXPECT_EQ(FirebaseController::IsUserPropertySet(), c.expected) << c.remote.value_or("(none)");
    EXPECT_EQ(log_.Contains("[FirebaseController] IsUserPropertySet is not a boolean"), c.warned);
  }
}

}  // namespace
