/*
 * Drives the Firebase service through its static functions against a scripted SDK: a test first
 * sets how the dependency check, the defaults, the fetch or a consent call will behave, then runs
 * the start and reads what came of it. The evidence is the SDK's recorded calls, the log, the
 * queued records and the two start events. A start checks dependencies, announces itself,
 * registers defaults and runs a first fetch, and the tests break it at different points to show
 * which state survives. Scripts have to be in place before the start they affect, because the
 * start consumes them while it runs.
 */
#include <gtest/gtest.h>

#include "Runtime/Initialization/SDKInitConfig.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using firebase::ConsentStatus;
using firebase::ConsentType;
using firebase::DependencyStatus;
using firebase::FetchOutcome;
using Velmo::VelmoConsentState;
using Velmo::VelmoGdprManager;

// Adds counters for the two start events to the Firebase fixture. The subscriptions are members,
// so they outlive CountEvents and are still held while the test starts the service.
class VelmoFirebaseServiceTest : public firebase_test::FirebaseFixture {
 protected:
  // Counts raises of the start's events.
  void CountEvents() {
    // Tests call CountEvents before Start, since both events are raised while the start runs.
    initialized_ = Service::OnInitialized().Add([this] { ++initializedRaises_; });
    failed_ = Service::OnInitializationFailed().Add([this](const std::string& text) { failures_.push_back(text); });
  }
  int initializedRaises_ = 0;
  // Failure texts in the order they were raised; an empty list means no failure was announced.
  std::vector<std::string> failures_;
  engine::Subscription initialized_, failed_;
};

TEST_F(VelmoFirebaseServiceTest, AStartCreatesTheAdaptersRegistersDefaultsAndRunsTheFirstFetch) {
  EnableQa();
  CountEvents();
  ScriptFetch(FetchOutcome::Success, {{"test_int", "7"}});
  EXPECT_TRUE(Start());
  EXPECT_TRUE(Service::IsInitialized());
  EXPECT_TRUE(Service::IsRemoteConfigReady());
  EXPECT_EQ(Service::App(), firebase::FirebaseApp::DefaultInstance());
  EXPECT_NE(Service::RemoteConfigAdapter(), nullptr);
  EXPECT_TRUE(Service::RemoteConfigAdapter()->IsInitialized());
  EXPECT_EQ(initializedRaises_, 1);
  EXPECT_TRUE(failures_.empty());
  EXPECT_EQ(firebase::FirebaseRemoteConfig::Defaults().size(), 11u);  // the runtime's keys (no game module here)
  // Comparing the whole list checks two things at once: the start fetched exactly once, and it
  // asked with a duration of zero.
  EXPECT_EQ(firebase::FirebaseRemoteConfig::Fetches(), std::vector<engine::Duration>{engine::Duration{0}});
  EXPECT_TRUE(Collector::RemoteConfigDefaultsLoaded());
  auto sdkInit = Queued("SDK_INIT");
  // The start queues one record per SDK, the core first and remote config second, so the indexes
  // below depend on that order.
  ASSERT_EQ(sdkInit.size(), 2u);
  EXPECT_EQ(sdkInit[0].data["sdk"], "firebase");
  EXPECT_EQ(sdkInit[0].data["success"], "true");
  // A success carries no errorMessage at all, which is different from an empty text.
  EXPECT_EQ(sdkInit[0].data["errorMessage"], std::nullopt);
  EXPECT_EQ(sdkInit[1].data["sdk"], "firebase_remote_config");
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Initializing Firebase..."));
  EXPECT_TRUE(log_.Contains("✅ [FirebaseCore] Firebase initialized successfully"));
  EXPECT_TRUE(log_.Contains("✅ [RemoteConfigService] Initialized with 11 parameters"));

  // A second start answers at once and raises nothing.
  log_.Clear();
  EXPECT_TRUE(Start());
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Already initialized"));
  EXPECT_EQ(initializedRaises_, 1);
  // The check count stays at one because the second start returned before reaching the dependency
  // check.
  EXPECT_EQ(firebase::FirebaseApp::CheckCount(), 1);
}

TEST_F(VelmoFirebaseServiceTest, AStartInProgressRefusesASecondOne) {
  // The delay keeps the first start suspended inside its dependency check, so that the second call
  // meets a start in progress.
  firebase::FirebaseApp::SetCheckDelay(std::chrono::milliseconds(500));
  std::optional<bool> first;
  // The spawned start runs up to its first suspension before SpawnWith returns; the refusal on the
  // next line relies on that.
  engine::SpawnWith<bool>(Service::InitializeAsync(), [&](std::exception_ptr, std::optional<bool> v) { first = v; });
  // The refused caller gets false at once and does not wait for the outcome of the first start.
  EXPECT_FALSE(engine::RunToCompletion(Service::InitializeAsync()));
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Initialization already in progress"));
  // No fetch is scripted, so the first start also has to get past an unanswered fetch. The two
  // minutes of virtual time leave room for that wait.
  ASSERT_TRUE(Loop().RunUntil([&] { return first.has_value(); }, std::chrono::minutes(2)));
  EXPECT_EQ(first, true);
  EXPECT_EQ(firebase::FirebaseApp::CheckCount(), 1);
}

TEST_F(VelmoFirebaseServiceTest, AFailedDependencyCheckLeavesTheServiceUnstartedAndALaterStartSucceeds) {
  EnableQa();
  CountEvents();
  // This failure comes before the adapters are created, so the service must end up as if no start
  // had been tried.
  firebase::FirebaseApp::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(Start());
  EXPECT_FALSE(Service::IsInitialized());
  EXPECT_EQ(Service::RemoteConfigAdapter(), nullptr);
  // The same text has to reach the event, the error log and the queued record, so a change of
  // wording touches all three checks.
  EXPECT_EQ(failures_, std::vector<std::string>{"Could not resolve Firebase dependencies: UnavailableMissing"});
  EXPECT_EQ(log_.Texts(engine::LogType::Error).front(), "Could not resolve Firebase dependencies: UnavailableMissing");
  auto sdkInit = Queued("SDK_INIT");
  // One record instead of two: the start ended before remote config had anything to report.
  ASSERT_EQ(sdkInit.size(), 1u);
  EXPECT_EQ(sdkInit[0].data["success"], "false");
  EXPECT_EQ(sdkInit[0].data["errorMessage"], "Could not resolve Firebase dependencies: UnavailableMissing");
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] firebase SDK initialization failed: Could not resolve Firebase dependencies"));
  // Without a completed start a fetch answers false and logs the reason instead of throwing.
  EXPECT_FALSE(engine::RunToCompletion(Service::FetchRemoteConfigAsync()));
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Not initialized! Call InitializeAsync() first."));

  // A failed start must clear its in-progress mark, or this second start would be refused.
  firebase::FirebaseApp::SetDependencyStatus(DependencyStatus::Available);
  ScriptFetch(FetchOutcome::Success);
  EXPECT_TRUE(Start());
  EXPECT_TRUE(Service::IsInitialized());
  // One raise over both starts, so the failed one did not announce the service.
  EXPECT_EQ(initializedRaises_, 1);
}

TEST_F(VelmoFirebaseServiceTest, ADependencyCheckThatNeverAnswersFailsTheStartAtItsBoundAndALaterStartRuns) {
  CountEvents();
  firebase::FirebaseApp::SetCheckUnanswered(true);
  std::optional<bool> first;
  engine::SpawnWith<bool>(Service::InitializeAsync(), [&](std::exception_ptr, std::optional<bool> v) { first = v; });
  // The failure text puts the bound at 150 s. After 149 s the start is still waiting; two seconds
  // more make 151 s, just past the bound.
  RunFor(std::chrono::seconds(Service::DependencyCheckTimeoutSeconds - 1));
  EXPECT_FALSE(first.has_value());
  RunFor(std::chrono::seconds(2));
  EXPECT_EQ(first, false);
  EXPECT_EQ(failures_, std::vector<std::string>{"Firebase initialization failed: dependency check not answered within 150 s"});
  // The check has to answer again before the next start, which would otherwise wait out the same
  // bound.
  firebase::FirebaseApp::SetCheckUnanswered(false);
  ScriptFetch(FetchOutcome::Success);
  EXPECT_TRUE(Start());
  EXPECT_TRUE(Service::IsInitialized());
}

TEST_F(VelmoFirebaseServiceTest, AFailureAfterTheAdaptersExistKeepsTheServiceStarted) {
  CountEvents();
  // Registering defaults comes after the adapters exist and after OnInitialized was raised, so
  // this failure hits a service that is already announced.
  firebase::FirebaseRemoteConfig::SetFailure(firebase::FirebaseRemoteConfig::Call::SetDefaults, "disk full");
  EXPECT_FALSE(Start());
  // The result of the start and the state of the service differ here: the start returns false
  // while the service counts as started.
  EXPECT_TRUE(Service::IsInitialized());
  EXPECT_FALSE(Service::RemoteConfigAdapter()->IsInitialized());
  // One start raises both events in this case. A listener can't treat them as exclusive.
  EXPECT_EQ(initializedRaises_, 1);
  EXPECT_EQ(failures_, std::vector<std::string>{"Firebase initialization failed: disk full"});
  EXPECT_TRUE(log_.Contains("[RemoteConfigService] Initialization failed: firebase::FirebaseException: disk full"));
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Firebase initialization failed: disk full\nfirebase::FirebaseException: disk full"));
  // Analytics work; later fetches stop at the adapter and still report their end.
  Service::LogEvent("c_level_start");
  EXPECT_EQ(Calls(Kind::LogEvent).size(), 1u);
  std::vector<bool> completed;
  auto subscription = Service::OnRemoteConfigFetchCompleted().Add([&](bool ok) { completed.push_back(ok); });
  EXPECT_FALSE(Fetch());
  EXPECT_TRUE(log_.Contains("[RemoteConfigService] Not initialized!"));
  EXPECT_EQ(completed, std::vector<bool>{false});
  // The refused fetch never reached the SDK, yet its completion event was raised with false so
  // that waiting callers are released.
  EXPECT_TRUE(firebase::FirebaseRemoteConfig::Fetches().empty());
  log_.Clear();
  // The later start answers true because the service counts as started, although the first start
  // returned false.
  EXPECT_TRUE(Start());
  EXPECT_TRUE(log_.Contains("[FirebaseCore] Already initialized"));
}

TEST_F(VelmoFirebaseServiceTest, AThrowingOnInitializedSubscriberFailsTheStartButNotTheService) {
  CountEvents();
  // Subscription order matters: the counter from CountEvents comes first, then the thrower, then
  // the subscriber that must not be reached.
  auto thrower = Service::OnInitialized().Add([] { throw std::runtime_error("subscriber broke"); });
  int later = 0;
  auto after = Service::OnInitialized().Add([&] { ++later; });
  EXPECT_FALSE(Start());
  EXPECT_TRUE(Service::IsInitialized());
  EXPECT_EQ(later, 0);  // the raise stops at the failing subscriber
  EXPECT_EQ(failures_, std::vector<std::string>{"Firebase initialization failed: subscriber broke"});
  // The exception leaves the start before the adapter is initialized, so remote config stays
  // unusable although the service itself is up.
  EXPECT_FALSE(Service::RemoteConfigAdapter()->IsInitialized());
}

// The "Firebase" step is true exactly when OnInitialized was raised.
TEST_F(VelmoFirebaseServiceTest, TheFirebaseStepIsTrueExactlyWhenTheServiceAnnouncedItself) {
  // One way a start can go: the script prepares the SDK, and expected is the answer of the step,
  // which may differ from the result of the start.
  struct Case {
    const char* name;
    std::function<void()> script;
    bool expected;
  };
  // The dividing line is the announcement. Both dependency failures come before it and give false;
  // failing defaults and an unanswered fetch come after it and leave the step true.
  const std::vector<Case> cases = {
      {"start", [] { ScriptFetch(FetchOutcome::Success); }, true},
      {"dependency check fails",
       [] { firebase::FirebaseApp::SetDependencyStatus(DependencyStatus::UnavailableOther); }, false},
      {"dependency check throws", [] { firebase::FirebaseApp::SetCheckFailure("no services"); }, false},
      {"defaults fail after the announcement",
       [] { firebase::FirebaseRemoteConfig::SetFailure(firebase::FirebaseRemoteConfig::Call::SetDefaults, "x"); },
       true},
      {"first fetch unanswered", [] {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The service and the SDK keep their state for the whole process. Without the reset, the first
    // row's successful start would answer for all later rows; the script runs after it so that it
    // applies to the fresh state.
    firebase_test::ResetProcess();
    c.script();
    EXPECT_EQ(engine::RunToCompletion(Service::FirebaseStepAsync()), c.expected);
  }
}

// A silent server cannot hold the step: the SDK's own fetch time-out ends the first fetch.
TEST_F(VelmoFirebaseServiceTest, TheFirstFetchOfTheStartIsBoundedByTheSdksFetchTimeout) {
  // No fetch is scripted, so the request stays unanswered and this time-out is what ends it.
  firebase::FirebaseRemoteConfig::SetFetchTimeout(std::chrono::seconds(60));
  const double before = Now();
  EXPECT_TRUE(engine::RunToCompletion(Service::FirebaseStepAsync()));
  // The elapsed time is virtual. It must be about 60 s, which shows that the step waited for the
  // fetch and that nothing else cut it short.
  EXPECT_NEAR(Now() - before, 60.0, 0.1);
  // A true step promises a started service, not fetched values: remote config is still not ready.
  EXPECT_FALSE(Service::IsRemoteConfigReady());
  EXPECT_TRUE(log_.Contains("[RemoteConfigService] Fetch exception: firebase::FirebaseException: The fetch timed out."));
}

TEST_F(VelmoFirebaseServiceTest, TheStepsRunInTheStartUpScheduler) {
  using Velmo::ThirdPartyInitiator::SDKInitConfig;
  using Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator;
  // The two-second fetch keeps the Firebase step busy, so the second step really has to wait for
  // it.
  ScriptFetch(FetchOutcome::Success, {}, std::chrono::seconds(2));
  auto firebaseStep = std::make_shared<SDKInitConfig>("Firebase", [] { return Service::FirebaseStepAsync(); }, 100);
  // Zero switches the scheduler's own time-out off, leaving the service's bounds to end the step.
  // RemoteConfig keeps the default of 10,000 ms.
  firebaseStep->WithTimeout(0);
  // The last argument is the hard dependency list, so this step would fail if the Firebase step
  // answered false.
  auto remoteConfigStep = std::make_shared<SDKInitConfig>("RemoteConfig", [] { return Service::RemoteConfigStepAsync(); },
                                                          90, std::vector<std::string>{"Firebase"});
  auto result = engine::RunToCompletion(VelmoThirdPartyInitiator::Init({firebaseStep, remoteConfigStep}));
  EXPECT_TRUE(result.FailedSdks().empty());
  EXPECT_TRUE(Service::IsRemoteConfigReady());
}

// The consent mode follows the published snapshot and do-not-sell.
TEST_F(VelmoFirebaseServiceTest, TheConsentModeFollowsEachPublishedSnapshot) {
  // One published snapshot: the purposes string and the Google flag go in, the four consent states
  // and the collection switch come out.
  struct Case {
    const char* purposes;
    bool google;
    std::array<ConsentStatus, 4> expected;  // analytics storage, ad storage, ad user data, ad personalization
    bool collection;
  };
  const auto G = ConsentStatus::Granted;
  const auto D = ConsentStatus::Denied;
  // In these rows analytics storage and collection follow the first digit, even without the Google
  // flag. Ad storage needs that digit and the flag. Personalization needs the third and fourth
  // digits and the flag, so "0011000000" grants it alone while collection is off.
  const std::vector<Case> cases = {
      {"1111111111", true, {G, G, G, G}, true},
      {"1111111111", false, {G, D, D, D}, true},
      {"1000000000", true, {G, G, D, D}, true},
      {"0011000000", true, {D, D, D, G}, false},
      {"0000000000", true, {D, D, D, D}, false},
  };
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Calls(Kind::SetConsent).empty());  // unknown consent sets nothing
  for (const auto& c : cases) {
    SCOPED_TRACE(c.purposes);
    WriteConsent(c.purposes, c.google);
    // Writing the consent only prepares the device values; publishing is what makes the service
    // apply them.
    VelmoConsentState::PublishFromDevice();
    // Calls pile up over the rows, so the newest one belongs to the current row.
    auto consent = Calls(Kind::SetConsent).back().consent;
    EXPECT_EQ(consent[ConsentType::AnalyticsStorage], c.expected[0]);
    EXPECT_EQ(consent[ConsentType::AdStorage], c.expected[1]);
    EXPECT_EQ(consent[ConsentType::AdUserData], c.expected[2]);
    EXPECT_EQ(consent[ConsentType::AdPersonalization], c.expected[3]);
    EXPECT_EQ(Calls(Kind::SetAnalyticsCollectionEnabled).back().enabled, c.collection);
  }
  // Five publications give five consent calls: none was skipped and none was applied twice.
  EXPECT_EQ(Calls(Kind::SetConsent).size(), cases.size());
}

TEST_F(VelmoFirebaseServiceTest, ConsentKnownBeforeTheStartIsAppliedByIt) {
  // Written and published before the service runs, so no later event can deliver it; the start
  // itself has to pick up the current snapshot.
  WriteConsent("1111111111");
  VelmoConsentState::PublishFromDevice();
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  // Exactly one call shows that the start does not apply the same snapshot twice.
  ASSERT_EQ(Calls(Kind::SetConsent).size(), 1u);
  EXPECT_TRUE(log_.Contains(
      "[VelmoSdkCheck] Firebase consent mode: analyticsStorage=True adStorage=True adUserData=True adPersonalization=True"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Firebase analytics collection: enabled=True"));
}

TEST_F(VelmoFirebaseServiceTest, DoNotSellDeniesAdUserDataAndPersonalizationOnlyWhileTheConsentIsKnown) {
  // The key is written before the reset, and the assertion then confirms that the manager reports
  // do-not-sell. The rest of the test has no meaning without that.
  engine::Prefs().SetInt(VelmoGdprManager::LEGACY_DO_NOT_SELL_KEY, 1);
  VelmoGdprManager::ResetDoNotSellForTesting();
  ASSERT_TRUE(VelmoGdprManager::IsDoNotSell());
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());

  // The event is raised by hand because the setting was on already and nothing here changes it.
  VelmoGdprManager::DoNotSellChanged().RaiseEach(nullptr, true);
  EXPECT_TRUE(Calls(Kind::SetConsent).empty());  // consent unknown: nothing changes

  WriteConsent("1111111111");
  VelmoConsentState::PublishFromDevice();
  // Publishing has made consent calls of its own, so the effect of the event is measured from this
  // count.
  const size_t published = Calls(Kind::SetConsent).size();
  VelmoGdprManager::DoNotSellChanged().RaiseEach(nullptr, true);
  auto calls = Calls(Kind::SetConsent);
  ASSERT_EQ(calls.size(), published + 1);
  auto consent = calls.back().consent;
  EXPECT_EQ(consent[ConsentType::AnalyticsStorage], ConsentStatus::Granted);
  // Do-not-sell leaves both storage consents as the snapshot granted them and turns only the two
  // ad data consents to denied.
  EXPECT_EQ(consent[ConsentType::AdStorage], ConsentStatus::Granted);
  EXPECT_EQ(consent[ConsentType::AdUserData], ConsentStatus::Denied);
  EXPECT_EQ(consent[ConsentType::AdPersonalization], ConsentStatus::Denied);
  EXPECT_TRUE(Calls(Kind::SetAnalyticsCollectionEnabled).back().enabled);
}

TEST_F(VelmoFirebaseServiceTest, AFailingSdkConsentCallIsLoggedAndNotRetried) {
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  // Set after the start, so the start itself is unaffected and the failure hits the first
  // published snapshot.
  firebase::FirebaseAnalytics::SetFailure(Kind::SetConsent, "consent refused");
  WriteConsent("1111111111");
  VelmoConsentState::PublishFromDevice();
  EXPECT_TRUE(log_.Contains(
      "[FirebaseCore] Applying analytics consent failed: firebase::FirebaseException: consent refused"));
  // Consent is set before the collection switch, and the exception ends that pass, so the switch
  // is not touched either.
  EXPECT_TRUE(Calls(Kind::SetAnalyticsCollectionEnabled).empty());
}

TEST_F(VelmoFirebaseServiceTest, EventsAndUserPropertiesBeforeTheStartAreDroppedAndReportedAsNotReady) {
  EnableQa();
  // The calls before the start return normally; the caller learns of the drop from the log and the
  // queued record, not from an exception.
  Service::LogEvent("c_level_start", Service::Pairs{{"level", 3}});
  // The key's name is used as the event name letter for letter, so its spelling is part of what is
  // reported.
  Service::LogEvent(Velmo::FirebaseService::Services::FirebaseEventKeys::c_ad_Interstital_total, Service::Pairs{});
  Service::SetUserProperty("segment", std::string("whale"));
  EXPECT_TRUE(log_.Contains("Cannot log event 'c_level_start' - Firebase not initialized"));
  EXPECT_TRUE(log_.Contains("Cannot log event 'c_ad_Interstital_total' - Firebase not initialized"));
  EXPECT_TRUE(log_.Contains("Cannot set user property 'segment' - Firebase not initialized"));
  auto events = Queued("ANALYTICS_EVENT");
  // Dropped events are still queued for QA, as warnings with firebaseReady false, which keeps them
  // visible although the SDK never sees them.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].severity, "WARN");
  EXPECT_EQ(events[0].description, "c_level_start");
  // The event's own parameters sit in the same data map as firebaseReady.
  EXPECT_EQ(events[0].data["level"], 3);
  EXPECT_EQ(events[0].data["firebaseReady"], false);
  EXPECT_EQ(events[1].description, "c_ad_Interstital_total");
  auto property = Queued("ANALYTICS_USER_PROPERTY");
  ASSERT_EQ(property.size(), 1u);
  EXPECT_EQ(property[0].data["value"], "whale");
  EXPECT_EQ(property[0].severity, "WARN");

  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Calls(Kind::LogEvent).empty());  // never sent later
  EXPECT_TRUE(Calls(Kind::SetUserProperty).empty());

  // The same calls after the start reach the SDK, and their records change from WARN to INFO.
  Service::LogEvent("c_level_start", Service::ValueMap{{"level", 4}});
  Service::SetUserProperty("segment", std::string("minnow"));
  ASSERT_EQ(Calls(Kind::LogEvent).size(), 1u);
  EXPECT_EQ(Calls(Kind::SetUserProperty).back().value, "minnow");
  EXPECT_EQ(Queued("ANALYTICS_EVENT").back().severity, "INFO");
  EXPECT_EQ(Queued("ANALYTICS_EVENT").back().data["firebaseReady"], true);
}

TEST_F(VelmoFirebaseServiceTest, EveryEventFormReachesTheSdkWithItsName) {
  ScriptFetch(FetchOutcome::Success);
  ASSERT_TRUE(Start());
  using Velmo::FirebaseService::Services::FirebaseEventKeys;
  // Six calls cover the argument forms: name alone, pairs, an enumerated key with pairs, a map, a
  // ready parameter list and a null list.
  Service::LogEvent("plain");
  Service::LogEvent("pairs", Service::Pairs{{"a", 1}});
  Service::LogEvent(FirebaseEventKeys::c_ad_Interstital_total, Service::Pairs{{"b", 2}});
  Service::LogEvent("map", Service::ValueMap{{"c", 3}});
  const std::vector<firebase::Parameter> ready{{"d", std::int64_t{4}}};
  Service::LogEvent("ready", &ready);
  // The cast gives the null its type, so overload resolution picks the parameter list form.
  Service::LogEvent("absent", static_cast<const std::vector<firebase::Parameter>*>(nullptr));
  auto calls = Calls(Kind::LogEvent);
  std::vector<std::string> names;
  for (const auto& call : calls) names.push_back(call.name);
  EXPECT_EQ(names, (std::vector<std::string>{"plain", "pairs", "c_ad_Interstital_total", "map", "ready", "absent"}));
  // The plain int 2 arrives as a 64-bit integer, so integer values are widened on their way to the
  // SDK.
  EXPECT_EQ(calls[2].parameters, (std::vector<firebase::Parameter>{{"b", std::int64_t{2}}}));
  EXPECT_EQ(calls[4].parameters, ready);
  // A null list still sends the event, just without parameters.
  EXPECT_TRUE(calls[5].parameters.empty());
}

}  // namespace
