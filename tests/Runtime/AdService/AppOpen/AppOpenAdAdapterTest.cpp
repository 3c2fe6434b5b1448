/*
 * Plays app starts, trips to the background and ad callbacks against a scripted ads SDK, and
 * checks when the app-open adapter loads, shows or holds back an ad. Init hands the adapter its
 * settings as getters, together with a callback for event names. The tests then move the simulated
 * clock, pause and resume the application and count the calls that reached the SDK. Load and show
 * outcomes are scripted before Init, because Init sets off the first load. The adapter is one
 * object per process, so the table tests restart the process for each row.
 */
#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/adnetwork/AppStateEventNotifier.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "tests/Runtime/AdService/AdMobFixture.h"

namespace {
using Velmo::AdService::AppOpen::AppOpenAdAdapter;
using adnetwork::AppState;
using adnetwork::MobileAds;
using Kind = adnetwork::MobileAds::Kind;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using namespace std::chrono;
using namespace std::chrono_literals;

// The app-open switches as the configuration's getters give them; none means the getter is
// missing.
struct Rules {
  std::optional<bool> enabled = true, onStart = true, onResume = true;
  // The start interval is in hours, the other two in seconds. The resume value is the cooldown
  // between ads, and the safe-exit value is the absence below which a return counts as too fast.
  std::optional<int> startHours = 1, resumeSeconds = 2, safeExitSeconds = 2;
};

class AppOpenAdAdapterTest : public ad_service_test::AdMobFixture {
 protected:
  AppOpenAdAdapterTest() {
    UseSettings(AdMobSettings());
    // The stored dates in the tables are chosen around this moment. They are local times, and the
    // expected texts hold because local time and UTC agree in the tests.
    Clock().SetUtc(sys_days{2026y / 3 / 1} + 10h);
  }

  // An unset rule becomes an empty getter, which differs from a getter that answers false or zero.
  void Init(const Rules& rules = {}) {
    auto flag = [](std::optional<bool> v) -> AppOpenAdAdapter::BoolGetter {
      if (!v) return {};
      // The value is copied into the getter, because the adapter may call it long after this
      // function and its arguments are gone.
      return [v] { return *v; };
    };
    auto number = [](std::optional<int> v) -> AppOpenAdAdapter::IntGetter {
      if (!v) return {};
      return [v] { return *v; };
    };
    AppOpenAdAdapter::Init(flag(rules.enabled), flag(rules.onStart), flag(rules.onResume), number(rules.startHours),
                           number(rules.resumeSeconds), number(rules.safeExitSeconds),
                           [this](const std::string& name) { events_.push_back(name); });
  }
  // The app goes to the background and, after a while, comes back.
  void LeaveAndReturn(engine::Duration away) {
    // Leaving is told twice, by the engine's pause and by the SDK's app state notice, and so is
    // the return. The pause changes first both times.
    engine::Application::SetPause(true);
    adnetwork::AppStateEventNotifier::NotifyForTesting(AppState::Background);
    RunFor(away);
    engine::Application::SetPause(false);
    adnetwork::AppStateEventNotifier::NotifyForTesting(AppState::Foreground);
    RunFor(100ms);
  }
  // Counts the attempts to show an ad, so one that fails to open is included.
  size_t Shows() { return Calls(Kind::ShowAd).size(); }
  void CloseAd() {
    ASSERT_TRUE(MobileAds::CloseShownAd());
    RunFor(600ms);  // the closed notice and the next load
  }
  // Gives an empty text when no date has been stored.
  std::string Stored() { return Engine().prefs().GetString(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY); }

  std::vector<std::string> events_;
};

TEST_F(AppOpenAdAdapterTest, TheStartAdFollowsTheStoredDateOfTheLastOne) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    bool shown;
  };
  // With the default interval of one hour and the clock at 10:00, a start ad from 09:30 is due
  // again at 10:30 and holds the new one back. One from 09:00 is due at exactly 10:00, which
  // already counts as passed. Without a readable date the ad is shown.
  const std::vector<Case> cases = {
      {"never shown", std::nullopt, true},
      {"unreadable", "yesterday at noon", true},
      {"half an hour ago", "03/01/2026 09:30:00", false},
      {"an hour ago", "03/01/2026 09:00:00", true},
      {"a day ago", "02/28/2026 10:00:00", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestartProcess();
    // The exact-hour row and the stored text expected below both need the clock at 10:00:00 sharp.
    Clock().SetUtc(sys_days{2026y / 3 / 1} + 10h);
    events_.clear();
    if (c.stored) Engine().prefs().SetString(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY, *c.stored);
    Init();
    RunFor(1s);
    EXPECT_EQ(Shows(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(Stored(), "03/01/2026 10:00:00");
      EXPECT_EQ(events_, std::vector<std::string>{"c_ad_openads_onstart_total"});
    } else {
      // An ad held back must not touch the stored date, or each start would push the next ad
      // further away.
      EXPECT_EQ(Stored(), c.stored.value_or(""));
    }
  }
}

TEST_F(AppOpenAdAdapterTest, AnyRemoteIntervalAndAnyStoredDateDecideTheStartAdWithoutWrappingRound) {
  // Now is 03/01/2026 10:00:00.
  struct Case {
    const char* stored;
    int hours;
    bool shown;
  };
  // Signed 64-bit nanoseconds reach about 2,562,047.8 hours, so 2562048 is the first whole number
  // of hours that no longer fits, and 2147483647 is the largest int. Multiplied carelessly they
  // would wrap to a negative interval and show the ad at once; here they must hold it back.
  const std::vector<Case> cases = {
      {"03/01/2026 09:00:00", 1, true},
      {"03/01/2026 09:00:00", 24, false},
      {"03/01/2026 09:00:00", 100000, false},
      {"03/01/2026 09:00:00", 2562048, false},
      {"03/01/2026 09:00:00", 2147483647, false},
      {"03/01/2026 09:00:00", 0, true},
      {"03/01/2026 09:00:00", -1, true},
      // A negative interval has passed whatever the date.
      {"03/02/2026 10:00:00", -1, true},
      {"03/02/2026 10:00:00", 0, false},
      // Far ahead, yet a date the clock holds: the interval counts from it.
      {"01/01/2200 00:00:00", 1, false},
      // Dates the clock cannot hold count as unreadable.
      {"01/01/9999 00:00:00", 1, true},
      {"01/01/9999 00:00:00", 2147483647, true},
      {"01/01/1000 00:00:00", 1, true},
      {"01/01/0001 00:00:00", 2147483647, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " + " + std::to_string(c.hours) + " h");
    RestartProcess();
    Clock().SetUtc(sys_days{2026y / 3 / 1} + 10h);
    Engine().prefs().SetString(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY, c.stored);
    // Only the interval is given; the other rules keep their defaults, so the start ad stays
    // enabled.
    Init({.startHours = c.hours});
    RunFor(1s);
    EXPECT_EQ(Shows(), c.shown ? 1u : 0u);
    EXPECT_EQ(Stored(), c.shown ? "03/01/2026 10:00:00" : c.stored);
  }
}

TEST_F(AppOpenAdAdapterTest, AStartAdThatFailsToOpenLeavesTheDateAndLoadsAgain) {
  MobileAds::Script().ScriptShow(kAppOpen, ShowOutcome::Fail(1, "broken"));
  Init();
  RunFor(1s);
  EXPECT_EQ(Shows(), 1u);
  // The date is written only for an ad that opened, so a failed one does not use up the interval.
  EXPECT_FALSE(Engine().prefs().HasKey(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY));
  EXPECT_TRUE(log_.Contains("App open ad failed to open full screen content with error : broken"));
  EXPECT_EQ(AdRecords("SHOW_FAILED").size(), 1u);
  // One load comes from Init and the other follows the failed showing.
  EXPECT_EQ(Calls(Kind::LoadAppOpen).size(), 2u);
}

TEST_F(AppOpenAdAdapterTest, AClickOnTheAdFromAnSdkThreadIsLoggedAndCountedOnTheMainThread) {
  std::vector<std::thread::id> threads;
  // Calls the adapter's Init directly, to note the thread of each event besides its name. The
  // remaining getters are empty, and the start ad is still shown without them.
  AppOpenAdAdapter::Init([] { return true; }, [] { return true; }, {}, {}, {}, {}, [&](const std::string& name) {
    events_.push_back(name);
    threads.push_back(std::this_thread::get_id());
  });
  RunFor(1s);
  ASSERT_EQ(Shows(), 1u);
  // From here the SDK reports from another thread. The adapter has to pass the click on to the
  // main loop, which is why the loop runs before the event is checked.
  MobileAds::SetDelivery(MobileAds::Delivery::WorkerThread);
  ASSERT_TRUE(MobileAds::ClickShownAd());
  RunFor(100ms);
  EXPECT_EQ(log_.Count("App open ad was clicked."), 1u);
  EXPECT_EQ(events_, (std::vector<std::string>{"c_ad_openads_onstart_total", "c_ad_openads_click_total"}));
  EXPECT_EQ(threads.back(), std::this_thread::get_id());
  // Once it is closed there is nothing to click.
  MobileAds::SetDelivery(MobileAds::Delivery::Inline);
  // Delivery is back to inline by now, so the closing is again reported on the calling thread.
  CloseAd();
  EXPECT_FALSE(MobileAds::ClickShownAd());
}

TEST_F(AppOpenAdAdapterTest, AReturnShowsAnAdUnlessAnotherAdIsWatchedOrThePlayerLeftSafely) {
  // Without a start ad and with both intervals at zero, only the watching flag and the safe exit
  // can hold an ad back.
  Init({.onStart = false, .resumeSeconds = 0, .safeExitSeconds = 0});
  RunFor(1s);
  ASSERT_EQ(Shows(), 0u);

  AppOpenAdAdapter::SetWatchingAdsStatus(true);
  LeaveAndReturn(5s);
  EXPECT_EQ(Shows(), 0u);
  EXPECT_TRUE(log_.Contains("Player is already watching ads, do not show the app open ad."));
  AppOpenAdAdapter::SetWatchingAdsStatus(false);

  // A safe exit without an auto-reset holds for exactly one return.
  AppOpenAdAdapter::SetSafeExit(0);
  LeaveAndReturn(5s);
  EXPECT_EQ(Shows(), 0u);
  EXPECT_FALSE(AppOpenAdAdapter::IsSafeExit());
  LeaveAndReturn(5s);
  EXPECT_EQ(Shows(), 1u);
  EXPECT_EQ(events_, std::vector<std::string>{"c_ad_openads_onresume_total"});
  CloseAd();
  // The impression is missing from the list before the close and present after it, so it is
  // counted no sooner than that.
  EXPECT_EQ(events_, (std::vector<std::string>{"c_ad_openads_onresume_total", "c_ad_openads_impression_total"}));
  // Init loads one ad and the close loads the next. The returns that showed nothing requested no
  // other.
  EXPECT_EQ(Calls(Kind::LoadAppOpen).size(), 2u);
}

TEST_F(AppOpenAdAdapterTest, ASafeExitWithADelayClearsItselfOnTheFirstFrameAfterIt) {
  Init();
  RunFor(1s);
  // The delay is 100 ms: the flag still stands after 90 ms and is gone after 120 ms.
  AppOpenAdAdapter::SetSafeExit(0.1f);
  EXPECT_TRUE(AppOpenAdAdapter::IsSafeExit());
  RunFor(90ms);
  EXPECT_TRUE(AppOpenAdAdapter::IsSafeExit());
  RunFor(30ms);
  EXPECT_FALSE(AppOpenAdAdapter::IsSafeExit());
  EXPECT_TRUE(log_.Contains("SafeExitAutoResetRoutine was called."));
  // The wait never holds the loop.
  AppOpenAdAdapter::SetSafeExit(30);
  EXPECT_TRUE(RunUntilIdle());
  // A write stops the running wait: the flag set again is not cleared by the old one.
  AppOpenAdAdapter::SetIsSafeExit(false);
  AppOpenAdAdapter::SetIsSafeExit(true);
  // Longer than the 30 seconds of the earlier wait, so that wait would have cleared the flag by
  // now if the writes had not stopped it.
  RunFor(31s);
  EXPECT_TRUE(AppOpenAdAdapter::IsSafeExit());
}

TEST_F(AppOpenAdAdapterTest, ASafeExitBeforeInitWaitsOnTheSharedHost) {
  // No adapter exists yet, so the delayed reset cannot depend on one.
  AppOpenAdAdapter::SetSafeExit(0.5f);
  EXPECT_TRUE(AppOpenAdAdapter::IsSafeExit());
  RunFor(600ms);
  EXPECT_FALSE(AppOpenAdAdapter::IsSafeExit());

  // With the format blocked on this device, Init leaves the adapter uninitialized. The safe exit
  // must still clear itself afterwards.
  BlockOnThisDevice("appopen", "all");
  Init();
  EXPECT_FALSE(AppOpenAdAdapter::IsInitialized());
  AppOpenAdAdapter::SetSafeExit(0.5f);
  RunFor(600ms);
  EXPECT_FALSE(AppOpenAdAdapter::IsSafeExit());
}

TEST_F(AppOpenAdAdapterTest, AFastReturnAndTheResumeCooldownShowNoAd) {
  // The two limits differ so that each return can break one of them alone: 4 seconds away passes
  // the limit of 3, and 2 seconds does not.
  Init({.onStart = false, .resumeSeconds = 20, .safeExitSeconds = 3});
  RunFor(1s);
  // Counted from app start: the cooldown has not passed yet.
  LeaveAndReturn(4s);
  EXPECT_EQ(Shows(), 0u);
  EXPECT_TRUE(log_.Contains("Still in cooldown, do not show the app open ad."));
  // By now about 25 seconds have passed since the start, more than the cooldown of 20, so the
  // short absence is the only reason left to refuse the next return.
  RunFor(20s);
  LeaveAndReturn(2s);
  EXPECT_EQ(Shows(), 0u);
  EXPECT_TRUE(log_.Contains("Player returned very fast, do not show the app open ad."));
  LeaveAndReturn(4s);
  ASSERT_EQ(Shows(), 1u);
  CloseAd();
  // The ad just shown has started the cooldown anew, so an absence long enough in itself brings
  // nothing.
  LeaveAndReturn(4s);
  EXPECT_EQ(Shows(), 1u);
  RunFor(20s);
  LeaveAndReturn(4s);
  EXPECT_EQ(Shows(), 2u);
  EXPECT_TRUE(log_.Contains("lastexittime "));
}

TEST_F(AppOpenAdAdapterTest, AnAdPastItsValidityIsRefusedAndNoLoadFollows) {
  Init({.onStart = false, .resumeSeconds = 0, .safeExitSeconds = 0});
  RunFor(1s);
  // A loaded ad is valid for four hours; one second more makes it stale. Setting the date forward
  // avoids running the loop through those hours.
  Clock().SetUtc(engine::Engine::UtcNow() + 4h + 1s);
  LeaveAndReturn(1s);
  EXPECT_EQ(Shows(), 0u);
  EXPECT_TRUE(log_.Contains("App open ad cannot be shown!"));
  RunFor(10s);
  // Still the single load from Init: refusing a stale ad does not request a fresh one.
  EXPECT_EQ(Calls(Kind::LoadAppOpen).size(), 1u);
}

TEST_F(AppOpenAdAdapterTest, AFailedLoadEndsAppOpenAdsForTheProcess) {
  MobileAds::Script().ScriptLoad(kAppOpen, LoadOutcome::NoFill(3, "No fill."));
  Init({.resumeSeconds = 0, .safeExitSeconds = 0});
  RunFor(1s);
  EXPECT_TRUE(log_.Contains("Failed to load the ad. (reason: No fill.)"));
  EXPECT_EQ(AdRecords("LOAD_FAILED").size(), 1u);
  LeaveAndReturn(1s);
  EXPECT_EQ(Shows(), 0u);
  // The return after the failed load does not try again, so the count stays at one.
  EXPECT_EQ(Calls(Kind::LoadAppOpen).size(), 1u);
}

TEST_F(AppOpenAdAdapterTest, AppOpenAdsSwitchedOffAtInitLoadNothingEvenWhenSwitchedOnLater) {
  bool enabled = false;
  // The getter reads the variable by reference and answers true later on, yet the first load was
  // decided by its answer during Init.
  AppOpenAdAdapter::Init([&] { return enabled; }, [] { return true; }, {}, {}, {}, {}, {});
  RunFor(1s);
  enabled = true;
  LeaveAndReturn(5s);
  EXPECT_TRUE(Calls(Kind::LoadAppOpen).empty());
  EXPECT_EQ(Shows(), 0u);
  EXPECT_TRUE(log_.Contains("App open ad cannot be shown!"));
}

TEST_F(AppOpenAdAdapterTest, OneAdapterObjectPerProcess) {
  Init();
  Init();
  EXPECT_TRUE(log_.Contains("AppOpenAdAdapter --> already initialized!"));
  auto second = engine::GameObject::Create("AnotherAdapter");
  // The second component has to remove itself, and the frames run below give it time to go. If it
  // stayed, it would follow the app's returns as well.
  second->AddComponent<AppOpenAdAdapter>();
  RunFor(100ms);
  EXPECT_EQ(second->GetComponent<AppOpenAdAdapter>(), nullptr);
  // The first still follows the app's returns: one subscription, one ad.
  RunFor(1s);
  CloseAd();
  // Three seconds take the test past the default cooldown of two, so the next return may show an
  // ad.
  RunFor(3s);
  LeaveAndReturn(5s);
  EXPECT_EQ(Shows(), 2u);
}

TEST_F(AppOpenAdAdapterTest, QaRecordsLoadsShowsAndRevenueOnlyWhileQaIsOn) {
  MobileAds::SetPaidValue(kAppOpen, {1200, "USD", adnetwork::AdValue::PrecisionType::Precise});
  qa_.SetQa(false);
  Init();
  RunFor(1s);
  EXPECT_TRUE(qa_.Views().empty());
  // The log prints the SDK's raw amount in millionths, not 0.0012.
  EXPECT_TRUE(log_.Contains("App open ad paid 1200 USD."));
  // Closing the ad loads the next one while QA is still off. That is why the later showing has a
  // SHOWN record but the ad has no LOADED record.
  CloseAd();
  qa_.SetQa(true);
  RunFor(3s);
  LeaveAndReturn(5s);
  ASSERT_EQ(Shows(), 2u);
  EXPECT_EQ(AdRecords("LOADED").size(), 0u);  // loaded while QA was off
  EXPECT_EQ(AdRecords("SHOWN").size(), 1u);
  EXPECT_EQ(AdRecords("REVENUE").size(), 1u);
}

TEST_F(AppOpenAdAdapterTest, TheStoredDateFormRoundTrips) {
  // Month and day are single digits in part and the hour is past noon, so the padding, the
  // month-first order and the 24-hour form all show in the text.
  const auto time = sys_days{2026y / 12 / 7} + 21h + 5min + 9s;
  EXPECT_EQ(AppOpenAdAdapter::FormatLocalTime(time), "12/07/2026 21:05:09");
  EXPECT_EQ(AppOpenAdAdapter::ParseLocalTime("12/07/2026 21:05:09"), time);
  // The refused texts cover a month and a day that do not exist, hour 24, trailing text, another
  // layout and dates outside the clock's range. Two of them lie just one second beyond an end of
  // that range.
  for (const char* bad : {"", "13/01/2026 10:00:00", "02/30/2026 10:00:00", "12/07/2026 24:00:00",
                          "12/07/2026 21:05:09 extra", "2026-12-07 21:05:09", "01/01/9999 00:00:00",
                          "04/11/2262 23:47:17", "09/21/1677 00:12:43", "01/01/0000 00:00:00"})
    EXPECT_EQ(AppOpenAdAdapter::ParseLocalTime(bad), std::nullopt) << bad;
  // The last whole seconds the clock holds at either end still read.
  for (const char* edge : {"04/11/2262 23:47:16", "09/21/1677 00:12:44"})
    EXPECT_NE(AppOpenAdAdapter::ParseLocalTime(edge), std::nullopt) << edge;
}

}  // namespace
