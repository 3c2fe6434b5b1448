/*
 * Covers the remote configuration cycle: defaults are registered at the start, a fetch brings new
 * values, and events, log lines and QA snapshots report the result. A test scripts the SDK's
 * answer before it calls Start() or Fetch(), because the start runs a fetch of its own. The first
 * success of a run raises the ready event and later ones the updated event, and the completed
 * event closes the fetch with its result. The last tests cover the start-up wait, which ends on
 * the ready event, on a time-out or at once when a configuration is already at hand.
 */
#include <gtest/gtest.h>

#include "Runtime/FirebaseService/RemoteConfig/Core/NeftaRemoteConfig.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using firebase::FetchOutcome;
using Velmo::FirebaseService::AnyValue;
using Velmo::FirebaseService::RemoteConfig::Core::FirebaseDefaultValue;
using Velmo::FirebaseService::RemoteConfig::Core::NeftaRemoteConfig;
using Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigData;
using Velmo::FirebaseService::Services::FirebaseRemoteConfigAdapter;

class FetchCycleTest : public firebase_test::FirebaseFixture {
 protected:
  // All three kinds of event go into one list, so a test can check their order as well as their
  // number.
  void Follow() {
    subscriptions_.push_back(Service::OnRemoteConfigReady().Add([this] { events_.push_back("ready"); }));
    subscriptions_.push_back(Service::OnRemoteConfigUpdated().Add([this] { events_.push_back("updated"); }));
    subscriptions_.push_back(Service::OnRemoteConfigFetchCompleted().Add(
        [this](bool ok) { events_.push_back(ok ? "completed:true" : "completed:false"); }));
  }
  std::vector<std::string> events_;
  std::vector<engine::Subscription> subscriptions_;
};

TEST_F(FetchCycleTest, TheFirstSuccessOfARunIsReadyAndLaterOnesAreUpdatesAcrossARestart) {
  Follow();
  Service::SetCachedValue("x", 1);
  ScriptFetch(FetchOutcome::Success, {{"app_open_ad_enabled", "true"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(events_, (std::vector<std::string>{"ready", "completed:true"}));
  EXPECT_TRUE(Service::HasCachedRemoteConfig());
  // The fetched text "true" is converted to the parameter's declared type, here a bool.
  EXPECT_TRUE(RemoteConfigData::AppOpenAdEnabled.Value());
  int cached = -1;
  EXPECT_FALSE(Service::TryGetCachedValue("x", cached));  // the cache went with the new configuration
  EXPECT_TRUE(log_.Contains("🎉 [FirebaseCore] Remote Config ready!"));
  EXPECT_TRUE(log_.Contains("Remote Config cache cleared"));

  events_.clear();
  ScriptFetch(FetchOutcome::Success, {{"app_open_ad_enabled", "false"}});
  EXPECT_TRUE(Fetch());
  EXPECT_EQ(events_, (std::vector<std::string>{"updated", "completed:true"}));
  EXPECT_TRUE(log_.Contains("🔄 [FirebaseCore] Remote Config updated!"));
  EXPECT_FALSE(RemoteConfigData::AppOpenAdEnabled.Value());

  // The next run on this device: the activated values and the preference are still there, and
  // the first fetch of that run is its ready one.
  subscriptions_.clear();
  RestartApp();
  EXPECT_TRUE(Service::HasCachedRemoteConfig());
  EXPECT_FALSE(RemoteConfigData::AppOpenAdEnabled.Value());
  // No fetch has been made in this run yet. The cached configuration alone satisfies the wait.
  EXPECT_TRUE(engine::RunToCompletion(Service::WaitForFirstRemoteConfigAsync(5000)));
  events_.clear();
  Follow();
  ScriptFetch(FetchOutcome::Success, {{"app_open_ad_enabled", "true"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(events_, (std::vector<std::string>{"ready", "completed:true"}));
}

TEST_F(FetchCycleTest, EachFetchStatusEndsWithItsLine) {
  struct Case {
    FetchOutcome outcome;
    bool expected;
    std::string line;  // empty: no line of its own
  };
  // The row without an answer ends by this limit; its line is the time-out exception.
  firebase::FirebaseRemoteConfig::SetFetchTimeout(std::chrono::seconds(10));
  const std::vector<Case> cases = {
      {FetchOutcome::Success, true, "✅ [RemoteConfigService] Fetch+Activate OK (Last: 01/02/2026 03:04:05)"},
      {FetchOutcome::Throttled, false, "⏱️ [RemoteConfigService] Throttled until 01/02/2026 04:00:00"},
      {FetchOutcome::Error, false, "❌ [RemoteConfigService] Fetch failed: unknown error"},
      {FetchOutcome::OtherFailure, false, ""},
      {FetchOutcome::Pending, false, "⏳ [RemoteConfigService] Fetch still pending"},
      {FetchOutcome::Exception, false, "[RemoteConfigService] Fetch exception: firebase::FirebaseException: server said no"},
      {FetchOutcome::Unanswered, false, "[RemoteConfigService] Fetch exception: firebase::FirebaseException: The fetch timed out."},
  };
  // The start's own fetch uses up the ready event. Follow() comes after it, so the list holds only
  // what the rows below cause.
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  Follow();
  // A fixed time makes the text predictable. It is 2 January, 03:04:05, and the lines put the
  // month first: 01/02/2026.
  Clock().SetUtc(std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + std::chrono::hours(3) +
                 std::chrono::minutes(4) + std::chrono::seconds(5));
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    log_.Clear();
    events_.clear();
    firebase::FetchScript script;
    script.outcome = c.outcome;
    // The message and the throttle end are set for each row, but only the exception and throttled
    // lines show them.
    script.message = "server said no";
    script.throttledUntil = std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + std::chrono::hours(4);
    firebase::FirebaseRemoteConfig::ScriptFetch(script);
    EXPECT_EQ(Fetch(), c.expected);
    if (!c.line.empty()) {
      EXPECT_TRUE(log_.Contains(c.line));
    }
    // Only the last entry is compared, because a success also puts "updated" in front of it.
    EXPECT_EQ(events_.back(), c.expected ? "completed:true" : "completed:false");
    if (c.outcome == FetchOutcome::OtherFailure) {
      EXPECT_FALSE(log_.Contains("[RemoteConfigService]"));
    }
  }
}

TEST_F(FetchCycleTest, ALateAnswerAfterTheSdksTimeOutIsDropped) {
  firebase::FirebaseRemoteConfig::SetFetchTimeout(std::chrono::seconds(10));
  // The SDK gives up at 10 s, while the answer is due at 15 s. The start still succeeds, and ten
  // more seconds take the clock past the late answer, whose value must not appear.
  ScriptFetch(FetchOutcome::Success, {{"test_value", "late"}}, std::chrono::seconds(15));
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Service::IsRemoteConfigReady());
  RunFor(std::chrono::seconds(10));
  EXPECT_EQ(firebase::FirebaseRemoteConfig::DefaultInstance().GetValue("test_value").StringValue(), "");
}

TEST_F(FetchCycleTest, AThrowingReadySubscriberFailsThatFetchAndTheNextSuccessIsAnUpdate) {
  EnableQa();
  Follow();
  // Subscribed after the recorder, so "ready" is already in the list when this one throws. The
  // exception turns the result into a failure although the values are active and marked as cached,
  // and for that reason the next success counts as an update.
  auto thrower = Service::OnRemoteConfigReady().Add([] { throw std::logic_error("handler broke"); });
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Service::IsRemoteConfigReady());
  EXPECT_TRUE(Service::HasCachedRemoteConfig());
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Failed to fetch Remote Config: std::logic_error: handler broke"));
  EXPECT_FALSE(log_.Contains("Remote Config ready!"));
  EXPECT_TRUE(Queued("SDK_INIT").size() == 1u);  // no remote-config success report
  EXPECT_EQ(events_, (std::vector<std::string>{"ready", "completed:false"}));
  events_.clear();
  ScriptFetch(FetchOutcome::Success);
  EXPECT_TRUE(Fetch());
  EXPECT_EQ(events_, (std::vector<std::string>{"updated", "completed:true"}));
}

TEST_F(FetchCycleTest, QaSnapshotsBracketEveryFetchOnceDefaultsAreRegistered) {
  EnableQa();
  ScriptFetch(FetchOutcome::Success, {{"app_open_ad_on_start_show_interval_in_hours", "6"}});
  ASSERT_TRUE(Start());
  auto snapshots = Queued("REMOTE_CONFIG_SNAPSHOT");
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0].fetchId, "0");
  // Before holds the registered default 1 and after the fetched 6. Both are numbers, although the
  // script supplied the text "6".
  EXPECT_EQ(snapshots[0].before["app_open_ad_on_start_show_interval_in_hours"], 1);
  EXPECT_EQ(snapshots[0].after["app_open_ad_on_start_show_interval_in_hours"], 6);
  // A structured parameter stays JSON text in the snapshot and is not expanded into fields.
  EXPECT_EQ(snapshots[0].after["ad_revenue_event_config"], R"({"admob":true,"admobBackfill":true,"max":true})");
  EXPECT_EQ(snapshots[0].after["app_open_ad_enabled"], false);

  ScriptFetch(FetchOutcome::Error);
  EXPECT_FALSE(Fetch());
  snapshots = Queued("REMOTE_CONFIG_SNAPSHOT");
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(snapshots[1].fetchId, "1");
  // A failed fetch has no after values. Its before values show the 6 that the first fetch
  // activated, and the fetch id has moved from 0 to 1.
  EXPECT_TRUE(snapshots[1].after.empty());
  EXPECT_EQ(snapshots[1].before["app_open_ad_on_start_show_interval_in_hours"], 6);
}

TEST_F(FetchCycleTest, WithoutRegisteredDefaultsNoSnapshotIsTaken) {
  EnableQa();
  // Without defaults the start fails. A later fetch then writes neither a snapshot nor the skipped
  // line, which is kept for a missing capture.
  firebase::FirebaseRemoteConfig::SetFailure(firebase::FirebaseRemoteConfig::Call::SetDefaults, "no defaults");
  ASSERT_FALSE(Start());
  EXPECT_FALSE(Collector::RemoteConfigDefaultsLoaded());
  EXPECT_FALSE(Fetch());
  EXPECT_TRUE(Queued("REMOTE_CONFIG_SNAPSHOT").empty());
  EXPECT_FALSE(log_.Contains("RemoteConfig snapshot skipped"));
}

TEST_F(FetchCycleTest, TheSnapshotIsSkippedWhenQaCameOnBetweenCaptureAndLog) {
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  firebase::FetchScript script;
  // The delay keeps the fetch open long enough for QA to be switched on in the middle of it.
  script.delay = std::chrono::seconds(1);
  firebase::FirebaseRemoteConfig::ScriptFetch(script);
  std::optional<bool> result;
  // Spawning runs the fetch up to its first wait, so its capture is already over when the next
  // statement switches QA on.
  engine::SpawnWith<bool>(Service::FetchRemoteConfigAsync(), [&](std::exception_ptr, std::optional<bool> v) { result = v; });
  EnableQa();  // the capture before the fetch found QA off
  ASSERT_TRUE(Loop().RunUntil([&] { return result.has_value(); }));
  EXPECT_TRUE(Queued("REMOTE_CONFIG_SNAPSHOT").empty());
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] RemoteConfig snapshot skipped: no before values (success=True)"));
}

TEST_F(FetchCycleTest, AdditionalParametersWinOverDeclaredDefaultsAndAreEmptiedByTheStart) {
  auto& extra = Service::AdditionalParameters();
  // This key is also a declared parameter, so it tests which value wins; the extra keys below
  // exist only here and test how each type is turned into a default.
  extra["app_open_ad_enabled"] = true;
  extra["extra_short"] = std::int16_t{7};
  extra["extra_record"] = NeftaRemoteConfig{false, true};
  extra["extra_float"] = 0.5f;
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(log_.Contains("[RemoteConfigService] Additional parameter 'app_open_ad_enabled' overrides an SDK default value."));
  // The SDK's defaults are read back as text: the short 7 becomes "7", the float 0.5 becomes "0.5"
  // and the record becomes a JSON object.
  auto defaults = firebase::FirebaseRemoteConfig::Defaults();
  EXPECT_EQ(defaults["app_open_ad_enabled"], "true");
  EXPECT_EQ(defaults["extra_short"], "7");
  EXPECT_EQ(defaults["extra_record"], R"({"is_active":false,"is_optimization_enabled":true})");
  EXPECT_EQ(defaults["extra_float"], "0.5");
  EXPECT_TRUE(log_.Contains("✅ [RemoteConfigService] Initialized with 14 parameters"));
  // A successful start takes the parameters over and empties the map, so they are not applied a
  // second time.
  EXPECT_TRUE(Service::AdditionalParameters().empty());
  // The fetch brought no values, so this true can only come from the overriding default.
  EXPECT_TRUE(RemoteConfigData::AppOpenAdEnabled.Value());
}

TEST_F(FetchCycleTest, AnInvalidAdditionalParameterFailsTheAdaptersStartAndStays) {
  struct Case {
    std::string key;
    AnyValue value;
    std::string error;
  };
  // A key of blanks counts as empty, and a null has no type to register. The third value is one
  // above 9223372036854775807, the largest that a signed 64-bit integer can hold.
  const std::vector<Case> cases = {
      {"  ", true, "An additional Remote Config parameter has an empty key."},
      {"extra", nullptr, "Additional Remote Config parameter 'extra' has a null default value."},
      {"extra_wide", std::uint64_t{9'223'372'036'854'775'808u},
       "Remote Config parameter 'extra_wide' has the default value 9223372036854775808, above the largest signed "
       "64-bit integer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // A failed start leaves its parameter in the map. Without this reset the second round would
    // find two entries instead of one.
    firebase_test::ResetProcess();
    log_.Clear();
    Service::AdditionalParameters()[c.key] = c.value;
    // The fetch itself would succeed, so the failure can only come from the parameter.
    ScriptFetch(FetchOutcome::Success);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(Service::RemoteConfigAdapter()->IsInitialized());
    EXPECT_TRUE(log_.Contains("[RemoteConfigService] Initialization failed: std::invalid_argument: " + c.error));
    EXPECT_EQ(Service::AdditionalParameters().size(), 1u);
  }
}

TEST_F(FetchCycleTest, TheDefaultFormOfEachKindOfValue) {
  struct Case {
    AnyValue value;
    FirebaseDefaultValue expected;
  };
  enum class Color : std::uint8_t { Red = 3 };
  // Integers of each width, and enums through their number, become a signed 64-bit value, and a
  // float becomes a double. Bools and strings stay as they are, and the vector turns into JSON
  // text: {1, 2} gives "[1,2]".
  const std::vector<Case> cases = {
      {std::int8_t{-3}, std::int64_t{-3}},   {std::uint16_t{7}, std::int64_t{7}}, {std::uint64_t{9}, std::int64_t{9}},
      {Color::Red, std::int64_t{3}},         {1.5f, 1.5},                         {2.25, 2.25},
      {true, true},                          {std::string("t"), std::string("t")},
      {std::vector<int>{1, 2}, std::string("[1,2]")},
  };
  for (const auto& c : cases) EXPECT_EQ(FirebaseRemoteConfigAdapter::ConvertToFirebaseDefaultValue(c.value), c.expected);
  // The largest signed value still converts. The largest unsigned one below has to throw, because
  // a plain cast would turn it into -1.
  EXPECT_EQ(FirebaseRemoteConfigAdapter::ConvertToFirebaseDefaultValue(std::uint64_t{9'223'372'036'854'775'807u}),
            FirebaseDefaultValue(std::int64_t{9'223'372'036'854'775'807}));
  EXPECT_THROW(FirebaseRemoteConfigAdapter::ConvertToFirebaseDefaultValue(std::uint64_t{18'446'744'073'709'551'615u}),
               std::invalid_argument);
}

TEST_F(FetchCycleTest, TheStartUpWait) {
  // No configuration yet: a first fetch arriving within the wait ends it early.
  ASSERT_TRUE(Start());  // first fetch unanswered for now: the wait runs on the next one
  // The start leaves no subscriber behind, so the one counted after the spawn below belongs to the
  // wait, and the zero at the end shows that the wait removed it.
  EXPECT_EQ(Service::OnRemoteConfigReady().Count(), 0u);
  ScriptFetch(FetchOutcome::Success, {}, std::chrono::seconds(2));
  std::optional<bool> waited;
  // The wait is spawned before the fetch, so it is subscribed by the time the ready event is
  // raised.
  engine::SpawnWith<bool>(Service::RemoteConfigStepAsync(), [&](std::exception_ptr, std::optional<bool> v) { waited = v; });
  EXPECT_EQ(Service::OnRemoteConfigReady().Count(), 1u);
  // The lambda object is gone at the end of this statement while its coroutine still runs, which
  // works because it captures nothing.
  engine::Spawn([]() -> engine::Task<void> { (void)co_await Service::FetchRemoteConfigAsync(); }());
  const double before = Now();
  ASSERT_TRUE(Loop().RunUntil([&] { return waited.has_value(); }));
  EXPECT_EQ(waited, true);
  // The wait ends with the fetch after 2 s and not at its own limit of 5 s.
  EXPECT_NEAR(Now() - before, 2.0, 0.1);
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Remote Config arrived before the startup wait elapsed."));
  EXPECT_EQ(Service::OnRemoteConfigReady().Count(), 0u);
  EXPECT_TRUE(Queued("REMOTE_CONFIG_WAIT_TIMEOUT").empty());
}

TEST_F(FetchCycleTest, TheStartUpWaitTimesOutAfterFiveSecondsOnAFirstRunWithoutNetwork) {
  EnableQa();
  firebase::FirebaseApp::SetCheckUnanswered(true);  // the start never gets to its fetch
  // Not awaited, because this start stays stuck at the unanswered check while the wait runs beside
  // it.
  engine::Spawn([]() -> engine::Task<void> { (void)co_await Service::InitializeAsync(); }());
  const double before = Now();
  // The step is true even after a time-out: the game goes on with its defaults, and only the log
  // and the QA message tell the difference.
  EXPECT_TRUE(engine::RunToCompletion(Service::RemoteConfigStepAsync()));
  EXPECT_NEAR(Now() - before, 5.0, 0.1);
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Remote Config did not arrive within 5000ms. Continuing with default values."));
  auto timeouts = Queued("REMOTE_CONFIG_WAIT_TIMEOUT");
  ASSERT_EQ(timeouts.size(), 1u);
  EXPECT_EQ(timeouts[0].description, "Remote Config not ready after 5000ms; continuing without the first fetch");
  EXPECT_EQ(timeouts[0].severity, "WARN");
  EXPECT_EQ(timeouts[0].data["timeoutMs"], 5000);
  EXPECT_EQ(Service::OnRemoteConfigReady().Count(), 0u);
}

TEST_F(FetchCycleTest, TheStartUpWaitIsTrueAtOnceWithAConfigurationAtHand) {
  // Setting the preference takes the place of an earlier run with a successful fetch; the wait
  // looks no further and does not even subscribe.
  engine::Prefs().SetInt(Service::RemoteConfigCachedKey, 1);
  const double before = Now();
  EXPECT_TRUE(engine::RunToCompletion(Service::WaitForFirstRemoteConfigAsync(5000)));
  // The times are equal, not merely close: the wait returns without letting the loop's clock move.
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(Service::OnRemoteConfigReady().Count(), 0u);
  EXPECT_FALSE(log_.Contains("[FirebaseCore] Remote Config"));
}

TEST_F(FetchCycleTest, TheValueCacheKeepsTypes) {
  Service::SetCachedValue("interval", 5);
  int number = -1;
  EXPECT_TRUE(Service::TryGetCachedValue("interval", number));
  EXPECT_EQ(number, 5);
  std::string text = "x";
  // Asking for another type counts as a miss. The output is then reset to its type's empty value,
  // so "x" becomes "" here and the 5 becomes 0 for the unknown key below.
  EXPECT_FALSE(Service::TryGetCachedValue("interval", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(Service::TryGetCachedValue("missing", number));
  EXPECT_EQ(number, 0);
}

}  // namespace
