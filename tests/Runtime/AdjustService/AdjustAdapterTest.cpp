/*
 * Takes the Adjust integration from its start step to the end of the first-session delay, and on
 * to the attribution requests, the stored values and the info fetcher that reads them. A scripted
 * SDK supplies attributions, ids and failures, and the tests read back its recorded calls, the
 * analytics events, the log and the QA failures. The order matters: Part1 starts the SDK, then the
 * consent step or a 50 second fallback ends the delay, and only then are sharing records sent and
 * attributions requested. Tests on the threaded fixture repeat this with callbacks from the main
 * loop and from an SDK thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Runtime/AdjustService/AdjustInfoFetcher.h"
#include "Runtime/AdjustService/AdjustModuleInfo.h"
#include "tests/Runtime/AdjustService/AdjustFixture.h"

namespace {

using namespace std::chrono_literals;
using adjust_test::CallbackThread;
using attribution::AdjustThirdPartySharing;
using SdkKind = attribution::Adjust::Kind;
using AdjustService = Velmo::VelmoAdjustService;

class AdjustAdapterTest : public adjust_test::AdjustFixture {
 protected:
  // Analytics started, a token configured, and "AdjustPart1" run to its end.
  bool StartAdjust(const std::string& token = "tok123") {
    SetToken(token);
    // A fatal assertion cannot be used in a function that returns a value, so a failed analytics
    // start is recorded and the step still runs.
    EXPECT_TRUE(Start());
    return engine::RunToCompletion(AdjustService::AdjustPart1StepAsync());
  }
  // Flattens the options to key and value so that tests can compare them as one map. The partner
  // would be lost that way, so it is checked here.
  static std::map<std::string, std::string> Options(const AdjustThirdPartySharing& sharing) {
    std::map<std::string, std::string> options;
    for (const auto& option : sharing.granularOptions) {
      EXPECT_EQ(option.partner, "google_dma");
      options[option.key] = option.value;
    }
    return options;
  }
};

class AdjustAdapterThreadTest : public AdjustAdapterTest, public ::testing::WithParamInterface<CallbackThread> {
 protected:
  // Runs after the base fixture is set up and before the test body, so no callback can arrive on
  // the wrong kind of thread.
  AdjustAdapterThreadTest() { Sdk::SetCallbackThread(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Callbacks, AdjustAdapterThreadTest,
                         ::testing::Values(CallbackThread::MainLoop, CallbackThread::SdkThread));

TEST_F(AdjustAdapterTest, TheStartStepEndsWithTheAdaptersOutcome) {
  struct Case {
    const char* name;
    std::string token;
    bool sdkThrows;
    bool expected;
  };
  for (const Case& c : {Case{"no token", "", false, false}, Case{"start throws", "tok", true, false},
                        Case{"success", "tok", false, true}}) {
    SCOPED_TRACE(c.name);
    // Every case starts as a new app run. The failure is scripted only after the attribution
    // reset, which would otherwise be free to drop it, and the subscriptions are made before the
    // start so that no event is missed.
    RestartApp();
    adjust_test::ResetAttribution();
    Velmo::Utilities::ThreadDispatcher::Init();
    EnableQa();
    if (c.sdkThrows) Sdk::SetFailure(SdkKind::InitSdk, "sdk broke");
    int initialized = 0, failed = 0;
    auto a = AdjustService::OnInitialized().Add([&] { ++initialized; });
    auto b = AdjustService::OnInitializationFailed().Add([&] { ++failed; });
    // The log lines are counted exactly below, so those left by the previous case have to go
    // first.
    log_.Clear();
    EXPECT_EQ(StartAdjust(c.token), c.expected);
    EXPECT_EQ(initialized, c.expected ? 1 : 0);
    EXPECT_EQ(failed, c.expected ? 0 : 1);
    // A second Init in the same process does nothing, and a second start step ends at once.
    AdjustService::Init();
    // A start that threw leaves no InitSdk entry either, so both failing cases expect zero.
    // Neither is tried again in the same process.
    EXPECT_EQ(Sdk::Calls(SdkKind::InitSdk).size(), c.expected ? 1u : 0u);
    // The second step answers false even after a successful start: it reports that it did nothing,
    // not the state of the SDK. The limit of one second makes a hanging step fail the test.
    EXPECT_FALSE(engine::RunToCompletion(AdjustService::AdjustPart1StepAsync(), 1s));
    EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdjustService --> AdjustPart1 --> Init() already ran in this process"), 1u);
    EXPECT_EQ(Sdk::Calls(SdkKind::InitSdk).size(), c.expected ? 1u : 0u);
    // Sixty seconds go past the 50 second fallback, which shows that the timer is armed only when
    // the start succeeded.
    RunFor(60s);
    EXPECT_EQ(Sdk::Calls(SdkKind::EndFirstSessionDelay).size(), c.expected ? 1u : 0u) << "the fallback timer";
    EXPECT_EQ(CountEvent("c_adj_first_delay_fallback"), c.expected ? 1u : 0u);
    if (c.token.empty()) {
      EXPECT_TRUE(Sdk::Calls().empty());
      EXPECT_EQ(log_.Count("AdjustController --> Init() --> config or AdjustAppToken is null!"), 1u);
      EXPECT_EQ(QaFailures(), std::vector<std::string>{"config or AdjustAppToken is null"});
    } else if (c.sdkThrows) {
      EXPECT_EQ(QaFailures(), std::vector<std::string>{"sdk broke"});
    } else {
      auto config = Sdk::StartedConfig();
      ASSERT_TRUE(config);
      EXPECT_EQ(config->appToken, "tok");
      EXPECT_EQ(config->environment, attribution::AdjustEnvironment::Sandbox);
      EXPECT_TRUE(config->firstSessionDelay && config->sendInBackground && config->preinstallTracking &&
                  config->allowSuppressLogLevel);
      EXPECT_EQ(config->logLevel, attribution::AdjustLogLevel::Info);
      EXPECT_TRUE(config->attributionChanged);
    }
  }
}

TEST_F(AdjustAdapterTest, WithConsentUnknownTheFallbackEndsTheDelayAfterFiftySecondsWithRestrictedSharing) {
  SetToken("tok");
  ASSERT_TRUE(Start());
  const double started = Now();
  ASSERT_TRUE(engine::RunToCompletion(AdjustService::AdjustPart1StepAsync()));
  // The two runs enclose the limit: nothing at 49.9 s, the end of the delay by 50.1 s.
  RunFor(49'900ms);
  EXPECT_TRUE(Sdk::Calls(SdkKind::EndFirstSessionDelay).empty());
  RunFor(200ms);
  auto ends = Sdk::Calls(SdkKind::EndFirstSessionDelay);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(Seconds(ends[0].at) - started, 50.0, 0.05);
  auto sharing = Sdk::SharingRecords();
  ASSERT_EQ(sharing.size(), 1u);
  EXPECT_EQ(sharing[0].isEnabled, true);
  // With consent unknown the user is treated as being in the EEA and both ad uses are refused,
  // although sharing as a whole stays enabled.
  EXPECT_EQ(Options(sharing[0]), (std::map<std::string, std::string>{{"eea", "1"}, {"ad_personalization", "0"}, {"ad_user_data", "0"}}));
  // The progress event needs a few more frames than the SDK call to reach analytics.
  RunFor(100ms);
  EXPECT_EQ(CountEvent("c_adj_first_delay_fallback"), 1u);
  EXPECT_EQ(CountEvent("c_adj_first_delay_cmp"), 0u);
  EXPECT_TRUE(log_.Contains("Adjust third-party sharing: enabled=True reason=consent_unknown fallback=True doNotSell=False eea=True adPersonalization=False adUserData=False"));
}

TEST_F(AdjustAdapterTest, OnlyTheFirstEndOfTheDelayCountsAndPublicationsAfterItSendNewSharingRecords) {
  ASSERT_TRUE(StartAdjust());
  PublishGdpr("1111111111");
  Frame();
  EXPECT_TRUE(Sdk::SharingRecords().empty()) << "a publication before the delay end sends nothing";

  // This step ends the delay for the consent flow. The direct call below it and the fallback timer
  // within the next 60 s are then the second and third attempts, and neither may repeat the SDK
  // call, the event or the record.
  ASSERT_TRUE(engine::RunToCompletion(AdjustService::AdjustPart2StepAsync()));
  AdjustService::EndFirstSessionDelay();  // the consent manager, after its first flow
  RunFor(60s);
  EXPECT_EQ(CountEvent("c_adj_first_delay_cmp"), 1u);
  EXPECT_EQ(CountEvent("c_adj_first_delay_fallback"), 0u);
  EXPECT_EQ(Sdk::Calls(SdkKind::EndFirstSessionDelay).size(), 1u);
  auto sharing = Sdk::SharingRecords();
  ASSERT_EQ(sharing.size(), 1u);
  // The publication made before the delay ended is not lost: the first record is built from it,
  // with both ad uses granted.
  EXPECT_EQ(Options(sharing[0]), (std::map<std::string, std::string>{{"eea", "1"}, {"ad_personalization", "1"}, {"ad_user_data", "1"}}));

  // Later publications each send a record built from their own snapshot; do-not-sell turns the
  // record off and leaves the options to consent.
  PublishGdpr("1000000000");
  PublishNoGdpr();
  sharing = Sdk::SharingRecords();
  ASSERT_EQ(sharing.size(), 3u);
  // The string has one digit per consent purpose, starting with purpose 1. Consent to purpose 1
  // alone gives neither ad use, while a user outside GDPR gets both without any consent.
  EXPECT_EQ(Options(sharing[1]), (std::map<std::string, std::string>{{"eea", "1"}, {"ad_personalization", "0"}, {"ad_user_data", "0"}}));
  EXPECT_EQ(Options(sharing[2]), (std::map<std::string, std::string>{{"eea", "0"}, {"ad_personalization", "1"}, {"ad_user_data", "1"}}));
  EXPECT_EQ(sharing[2].isEnabled, true);

  // The do-not-sell state is reset before the old key is written, so the next publication has to
  // pick the choice up from the preferences.
  Velmo::VelmoGdprManager::ResetDoNotSellForTesting();
  Engine().prefs().SetInt(Velmo::VelmoGdprManager::LEGACY_DO_NOT_SELL_KEY, 1);
  PublishGdpr("1111111111");
  sharing = Sdk::SharingRecords();
  ASSERT_EQ(sharing.size(), 4u);
  EXPECT_EQ(sharing[3].isEnabled, false);
  EXPECT_EQ(Options(sharing[3]), (std::map<std::string, std::string>{{"eea", "1"}, {"ad_personalization", "1"}, {"ad_user_data", "1"}}));
  EXPECT_TRUE(log_.Contains("Adjust third-party sharing: enabled=False doNotSell=True eea=True adPersonalization=True adUserData=True"));
}

TEST_P(AdjustAdapterThreadTest, FourNullAnswersFollowTheScheduleAndGiveUp) {
  EnableQa();
  ASSERT_TRUE(StartAdjust());
  // Fills the first three requests with silence so that each runs into its own limit; the fourth,
  // which has no limit, gets a real null answer.
  for (int i = 0; i < 3; ++i) Sdk::ScriptAttribution({});  // nothing within each limit
  Sdk::ScriptAttribution(NullAnswer());
  const double delayEnd = Now();
  AdjustService::EndFirstSessionDelay();
  // The last request starts 1 + 32 + 62 + 92 = 187 s after the delay ends, so 200 s cover the
  // whole schedule.
  RunFor(200s);
  auto timed = Sdk::Calls(SdkKind::GetAttributionWithTimeout);
  auto untimed = Sdk::Calls(SdkKind::GetAttribution);
  ASSERT_EQ(timed.size(), 3u);
  ASSERT_EQ(untimed.size(), 1u);
  // Each answer reaches the main thread within a frame; the waits are the schedule's.
  const double frame = 0.05;
  EXPECT_NEAR(Seconds(timed[0].at) - delayEnd, 1.0, frame);
  // Each gap is the limit of the request before it plus a wait of 2 s: 30 + 2 = 32, then 60 + 2 =
  // 62, then 90 + 2 = 92.
  EXPECT_NEAR(Seconds(timed[1].at) - Seconds(timed[0].at), 32.0, frame);
  EXPECT_NEAR(Seconds(timed[2].at) - Seconds(timed[1].at), 62.0, frame);
  EXPECT_NEAR(Seconds(untimed[0].at) - Seconds(timed[2].at), 92.0, frame);
  EXPECT_EQ(timed[0].timeoutMs, 30000);
  EXPECT_EQ(timed[1].timeoutMs, 60000);
  EXPECT_EQ(timed[2].timeoutMs, 90000);
  RunFor(1s);
  auto events = EventNames();
  auto timeout = std::find(events.begin(), events.end(), "c_adj_attribution_timeout");
  auto null = std::find(events.begin(), events.end(), "c_adj_attribution_received_null");
  ASSERT_NE(timeout, events.end());
  ASSERT_NE(null, events.end());
  // The timeout event marks the switch to the request without a limit and has to come before the
  // event that reports its null answer.
  EXPECT_LT(timeout, null);
  EXPECT_EQ(QaFailures(), (std::vector<std::string>{
                              "Attribution is null after 3 GetAttributionWithTimeout attempts, waiting without timeout",
                              "GetAttribution without timeout returned null or threw"}));
  RunFor(300s);
  EXPECT_EQ(Sdk::Calls(SdkKind::GetAttribution).size(), 1u) << "nothing is asked after the last answer";
}

TEST_P(AdjustAdapterThreadTest, AnAttributionIsCachedAndAnnouncedOnTheMainThread) {
  ASSERT_TRUE(StartAdjust());
  auto record = Record("Google Ads Installs");
  record.clickLabel = "cfg-0042";
  Sdk::ScriptAttribution(NullAnswer());  // a throw counts as null as well
  Answer thrown;
  thrown.outcome = Answer::Outcome::Throw;
  thrown.error = "boom";
  Sdk::ScriptAttribution(thrown);
  // The answer comes five seconds into the third request, so the 20 s below have to cover that
  // delay as well as the waits between requests.
  Sdk::ScriptAttribution(RecordAnswer(record, 5s));
  const auto mainThread = std::this_thread::get_id();
  std::vector<bool> onMain;
  auto fetched = AdjustService::OnAttributionInfoFetched().Add(
      [&](const Adapter::Attribution& a) { onMain.push_back(a && std::this_thread::get_id() == mainThread); });
  AdjustService::EndFirstSessionDelay();
  RunFor(20s);
  EXPECT_EQ(onMain, std::vector<bool>{true});
  // The number at the end of the event name is the request that brought the attribution, here the
  // third after a null and a throw.
  EXPECT_EQ(CountEvent("c_adj_attribution_received_3"), 1u);
  EXPECT_EQ(AdjustService::NetworkInfo(), "GoogleAds");
  EXPECT_EQ(AdjustService::CampaignInfo(), "camp");
  EXPECT_EQ(AdjustService::TrackerNameInfo(), "tracker");
  // The offer id is the part of the click label after "cfg-", kept as text so that the leading
  // zeros survive.
  EXPECT_EQ(AdjustService::OfferIdInfo(), "0042");
  RunFor(300s);
  EXPECT_EQ(Sdk::Calls(SdkKind::GetAttributionWithTimeout).size(), 3u) << "no request after an answer";
  EXPECT_TRUE(Sdk::Calls(SdkKind::GetAttribution).empty());
}

TEST_F(AdjustAdapterTest, EveryAnswerIsLoggedAndAThrowingRequestCountsAsNullWithItsLineAndQaRecord) {
  EnableQa();
  ASSERT_TRUE(StartAdjust());
  Answer thrown;
  thrown.outcome = Answer::Outcome::Throw;
  thrown.error = "boom";
  Sdk::ScriptAttribution(thrown);
  Sdk::ScriptAttribution(RecordAnswer(Record("Organic")));
  AdjustService::EndFirstSessionDelay();
  RunFor(10s);
  // A throw gets a QA record with its attempt number, and the requests go on: the second one
  // succeeds.
  EXPECT_EQ(QaFailures(), std::vector<std::string>{"Attribution request attempt 1 threw: boom"});
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdjustService --> Attribution request attempt 1 threw: boom"), 1u);
  const std::string trying = "[VelmoSdkCheck] AdjustService --> LogAttribution() trying to Log Attribution attribution is ";
  std::vector<std::string> answers;
  for (const auto& line : log_.Texts())
    if (auto at = line.find(trying); at != std::string::npos) answers.push_back(line.substr(at + trying.size()));
  // The searched text ends with a space and the null wording brings one of its own, hence the
  // leading space in " null". The order shows that the thrown request is logged as a null answer
  // before the real one.
  EXPECT_EQ(answers, (std::vector<std::string>{" null", "not null"}));
  EXPECT_EQ(CountEvent("c_adj_attribution_received_2"), 1u);
}

TEST_F(AdjustAdapterTest, AFailingCacheWriteOrSubscriberIsLoggedAndTheOtherSubscribersStillHearTheAttribution) {
  EnableQa();
  ASSERT_TRUE(StartAdjust());
  // The preferences refuse text that is not UTF-8, so the first write of the cache throws.
  Sdk::ScriptAttribution(RecordAnswer(Record("Bad\xff Network")));
  int heard = 0;
  // Subscribed before the listening one, so the exception is thrown while the other subscriber has
  // yet to be called.
  auto failing = AdjustService::OnAttributionInfoFetched().Add(
      [](const Adapter::Attribution&) { throw std::runtime_error("subscriber broke"); });
  auto listening = AdjustService::OnAttributionInfoFetched().Add([&](const Adapter::Attribution& a) { heard += a.has_value(); });
  AdjustService::EndFirstSessionDelay();
  RunFor(5s);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(CountEvent("c_adj_attribution_received_1"), 1u);
  // The cache logs its own failure and still reports what is stored.
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdjustService --> GetNetworkInfos() exception : "), 1u);
  EXPECT_TRUE(log_.Contains("LogAttribution() attribution is set.NetworkInfo: VelmoUnknownNetwork, CampaignInfo: VelmoUnknownCampaign"));
  EXPECT_FALSE(Adapter::HasNetworkInfo());
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdjustController --> LogAttribution() --> subscriber broke"), 1u);
  // Only the subscriber's failure becomes a QA record; the failed cache write shows up in the log
  // alone.
  EXPECT_EQ(QaFailures(), std::vector<std::string>{"subscriber broke"});
  RunFor(300s);
  EXPECT_EQ(Sdk::Calls(SdkKind::GetAttributionWithTimeout).size(), 1u) << "an answer ends the requests";
}

TEST_F(AdjustAdapterTest, OnlyTheFirstAttributionIsStored) {
  struct Case {
    const char* name;
    std::optional<std::string> network, clickLabel;
    std::string storedNetwork, storedOfferId;
    std::string offerIdAfterLater;  // a later "cfg-" label fills the offer id only while none is stored
  };
  // "Organic Search Installs" is stored as "OrganicSearch", joined and without its last word,
  // while a single word stays whole. The prefix is matched by exact case, so "CFG-1234" gives no
  // offer id and a later label may fill it. A bare "cfg-" stores an empty id, which counts as
  // stored and keeps the later one out.
  for (const Case& c : {Case{"three words", "Organic Search Installs", std::nullopt, "OrganicSearch", "", "9999"},
                        Case{"one word", "Facebook", "cfg-1234", "Facebook", "1234", "1234"},
                        Case{"no network, prefix in capitals", std::nullopt, "CFG-1234", "", "", "9999"},
                        Case{"label prefix alone", "X", "cfg-", "X", "", ""}}) {
    SCOPED_TRACE(c.name);
    // The cache lives in the preferences, so without this each case would find the values of the
    // one before and store nothing.
    Engine().prefs().DeleteAll();
    attribution::AdjustAttribution first;
    first.network = c.network;
    first.clickLabel = c.clickLabel;
    Adapter::CacheAttributionInfos(first);
    // A missing network is stored as empty text, which differs from having no entry: the getter
    // then returns the empty text and not the default name.
    EXPECT_EQ(AdjustService::NetworkInfo(), c.storedNetwork);
    EXPECT_EQ(AdjustService::OfferIdInfo(), c.storedOfferId);
    auto later = Record("Later Network");
    later.clickLabel = "cfg-9999";
    Adapter::CacheAttributionInfos(later);
    EXPECT_EQ(AdjustService::NetworkInfo(), c.storedNetwork) << "a later attribution does not replace the first";
    EXPECT_EQ(AdjustService::OfferIdInfo(), c.offerIdAfterLater);
  }
  // Before any attribution: the defaults; the offer-id hook fills in without being stored.
  Engine().prefs().DeleteAll();
  EXPECT_EQ(AdjustService::NetworkInfo(), "VelmoUnknownNetwork");
  EXPECT_EQ(AdjustService::CampaignInfo(), "VelmoUnknownCampaign");
  EXPECT_EQ(AdjustService::TrackerNameInfo(), "VelmoUnknownTrackerName");
  AdjustService::OfferIdFallback() = [] { return std::optional<std::string>("hooked"); };
  EXPECT_EQ(AdjustService::OfferIdInfo(), "hooked");
  // The hook is asked whenever no id is stored, and its answer stays out of the preferences so
  // that a real id can still be saved later.
  EXPECT_FALSE(Adapter::HasOfferIdInfo());
  // A hook that throws gives an empty id and a log line; callers of OfferIdInfo do not see the
  // exception.
  AdjustService::OfferIdFallback() = []() -> std::optional<std::string> { throw std::runtime_error("hook broke"); };
  EXPECT_EQ(AdjustService::OfferIdInfo(), "");
  EXPECT_TRUE(log_.Contains("OfferIdFallback exception : hook broke"));
  // The debug console's test attribution wins over a real one that comes later.
  AdjustService::SetTestAttribution();
  Adapter::CacheAttributionInfos(Record("Real"));
  EXPECT_EQ(AdjustService::NetworkInfo(), "Velmo_Test_Network");
  EXPECT_EQ(AdjustService::CampaignInfo(), "Velmo_Test_Campaign");
  EXPECT_EQ(AdjustService::TrackerNameInfo(), "Velmo_Test_TrackerName");
}

TEST_P(AdjustAdapterThreadTest, AChangedAttributionIsReRaisedTenSecondsLaterOnTheMainThread) {
  ASSERT_TRUE(StartAdjust());
  const auto mainThread = std::this_thread::get_id();
  std::vector<double> raisedAt;
  bool onMain = true;
  auto changed = AdjustService::AdjustAttributionChangedDelegate().Add([&](const Adapter::Attribution& a) {
    EXPECT_TRUE(a.has_value());
    // Once false, the flag stays false, so a single call on another thread is enough to fail the
    // check.
    onMain = onMain && std::this_thread::get_id() == mainThread;
    raisedAt.push_back(Now());
  });
  const double at = Now();
  Sdk::RaiseAttributionChanged(Record("Changed"));
  // Stops 0.1 s before the ten seconds are up and then runs 0.2 s more, so the event has to fall
  // between 9.9 s and 10.1 s after the SDK's callback.
  RunFor(9'900ms);
  EXPECT_TRUE(raisedAt.empty());
  RunFor(200ms);
  ASSERT_EQ(raisedAt.size(), 1u);
  EXPECT_NEAR(raisedAt[0] - at, 10.0, 0.05);
  EXPECT_TRUE(onMain);
  EXPECT_FALSE(Adapter::HasNetworkInfo()) << "nothing is cached on this path";
}

TEST_F(AdjustAdapterTest, ProgressEventsWaitForTheAnalyticsStart) {
  SetToken("tok");
  // The two steps run without StartAdjust, because that helper starts analytics first. The SDK is
  // started and the delay ended while no event can be logged yet.
  ASSERT_TRUE(engine::RunToCompletion(AdjustService::AdjustPart1StepAsync()));
  ASSERT_TRUE(engine::RunToCompletion(AdjustService::AdjustPart2StepAsync()));
  RunFor(1s);
  EXPECT_TRUE(Calls(Kind::LogEvent).empty());
  ASSERT_TRUE(Start());
  RunFor(100ms);
  // The event was held back until analytics started and is then sent exactly once.
  EXPECT_EQ(CountEvent("c_adj_first_delay_cmp"), 1u);
}

TEST_P(AdjustAdapterThreadTest, TheAttributionIdIsFetchedWithBoundedTriesAndStored) {
  // Two empty answers, one that never comes (bounded at 5 s), then the id.
  Sdk::ScriptAdid({std::string(), false, 100ms});
  Sdk::ScriptAdid({std::nullopt, false, 100ms});
  // The second field makes the SDK stay silent, so this try ends only through its own limit.
  Sdk::ScriptAdid({std::nullopt, true, {}});
  Sdk::ScriptAdid({std::string("adid-1"), false, 100ms});
  const double started = Now();
  EXPECT_EQ(engine::RunToCompletion(AdjustService::GetAdjustIdAsync()), "adid-1");
  // Three answers of 0.1 s, one limit of 5 s and three waits of 2 s between the four tries make
  // 11.3 s.
  EXPECT_NEAR(Now() - started, 3 * 0.1 + 5.0 + 3 * 2.0, 0.2);
  EXPECT_EQ(Engine().prefs().GetString("AdjustAdId"), "adid-1");
  const size_t asked = Sdk::Calls(SdkKind::GetAdid).size();
  // A new fetcher object finds the id in the preferences, so the stored value is shared across
  // objects and not held by the one that asked.
  EXPECT_EQ(engine::RunToCompletion(Velmo::AdjustInfoFetcher().GetAdjustIdAsync()), "adid-1");
  EXPECT_EQ(Sdk::Calls(SdkKind::GetAdid).size(), asked) << "a stored id is not asked for again";
}

TEST_F(AdjustAdapterTest, ASilentSdkGivesTheEmptyIdAfterTenBoundedTries) {
  const double started = Now();
  EXPECT_EQ(engine::RunToCompletion(AdjustService::GetAdjustIdAsync()), "");
  EXPECT_EQ(Sdk::Calls(SdkKind::GetAdid).size(), 10u);
  // The 2 s wait also follows the tenth try, so the caller gets the empty id after 10 x 7 = 70 s
  // and not after 68 s.
  EXPECT_NEAR(Now() - started, 10 * (5.0 + 2.0), 0.2);
  EXPECT_EQ(log_.Count("AdjustAdId could not be retrieved after retries."), 1u);
  // A failed fetch stores nothing, since a stored empty id could be taken for a real one and stop
  // later attempts.
  EXPECT_FALSE(Engine().prefs().HasKey("AdjustAdId"));
}

TEST_F(AdjustAdapterTest, TheInfoFetcherAnswersFromConsentAndTheStoredAttribution) {
  Velmo::AdjustInfoFetcher fetcher;
  // A standing answer serves every request, so a missing id in the cases below comes from consent
  // and not from the SDK having nothing to give.
  Sdk::SetStandingGoogleAdId({std::string("gaid"), false, 10ms});
  struct Case {
    const char* name;
    std::function<void()> publish;
    bool allowed;
  };
  // Consent carries over from one case to the next, so the unknown case has to come first, before
  // anything is published. The second case grants every purpose but the first, which shows that
  // purpose 1 alone decides.
  const std::vector<Case> cases = {
      {"consent unknown", [] {}, false},
      {"GDPR applies, purpose 1 refused", [this] { PublishGdpr("0111111111"); }, false},
      {"GDPR applies, purpose 1 consented", [this] { PublishGdpr("1000000000"); }, true},
      {"GDPR does not apply", [this] { PublishNoGdpr(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.publish();
    EXPECT_EQ(fetcher.AreAdIdsAllowed(), c.allowed);
    const size_t asked = Sdk::Calls(SdkKind::GetGoogleAdId).size();
    auto vendor = engine::RunToCompletion(fetcher.GetVendorIdAsync());
    EXPECT_EQ(vendor, c.allowed ? std::optional<std::string>("gaid") : std::nullopt);
    // When ids are not allowed the SDK must not even be asked; returning nothing after asking
    // would not be enough.
    EXPECT_EQ(Sdk::Calls(SdkKind::GetGoogleAdId).size(), asked + (c.allowed ? 1 : 0));
  }
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Adjust advertising id: shared=False reason=no_consent_or_att"));
  EXPECT_EQ(engine::RunToCompletion(fetcher.GetAdjustIdfvAsync()), "");
  EXPECT_EQ(fetcher.GetNetworkInfo(), "VelmoUnknownNetwork");
  EXPECT_EQ(fetcher.GetCampaignInfo(), "VelmoUnknownCampaign");
  EXPECT_EQ(fetcher.GetChannelInfo(), "VelmoUnknownTrackerName");
  EXPECT_EQ(fetcher.GetOfferIdInfo(), "");
  AdjustService::SetTestAttribution();
  // The same fetcher now returns the test values, so it reads the stored attribution at each call
  // and keeps no copy from the earlier queries.
  EXPECT_EQ(fetcher.GetNetworkInfo(), "Velmo_Test_Network");
  EXPECT_EQ(fetcher.GetChannelInfo(), "Velmo_Test_TrackerName");
  Velmo::AdjustModuleInfo module;
  EXPECT_EQ(module.ModuleName() + " " + module.ModuleVersion() + " [" + module.ApiBasePath() + "]", "Adjust 25.11.0 []");
}

}  // namespace
