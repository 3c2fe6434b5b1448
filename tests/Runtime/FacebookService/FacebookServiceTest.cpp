/*
 * Runs the Facebook service against a scripted social SDK, once with callbacks on the main loop
 * and once on an SDK thread. A test publishes a consent state, scripts the outcome and delay of
 * the SDK's start, runs the service and reads the recorded SDK calls, QA messages and log lines.
 * Consent decides whether the step starts the SDK at once or leaves that to a later publication.
 * After a successful start the consent answers are applied as collection switches and data
 * options.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/Runtime/AdjustService/AdjustFixture.h"

namespace {

using namespace std::chrono_literals;
using adjust_test::CallbackThread;
using social::SocialSdk;
using Velmo::FacebookService;
using SocialKind = social::SocialSdk::Kind;
using InitAnswer = social::SocialSdk::InitAnswer;

class FacebookServiceTest : public adjust_test::AdjustFixture, public ::testing::WithParamInterface<CallbackThread> {
 protected:
  FacebookServiceTest() {
    SocialSdk::SetCallbackThread(GetParam());
    EnableQa();
    initialized_ = FacebookService::FacebookInitialized().Add([this] {
      ++raised_;
      // Once false, the flag stays false, so a single event raised off the main thread is enough
      // to fail the check at the end of a test.
      onMain_ = onMain_ && std::this_thread::get_id() == mainThread_;
    });
  }
  // The flags come in call order, so {true, false} reads as switched on, then off.
  static std::vector<bool> Switches(SocialKind kind) {
    std::vector<bool> values;
    for (const auto& call : SocialSdk::Calls(kind)) values.push_back(call.enabled);
    return values;
  }
  // Each inner list holds the options of one call. An empty inner list is a call that sets no
  // option, while an empty outer list means no call was made. Country and state are checked to be
  // 0 on the way.
  static std::vector<std::vector<std::string>> Options() {
    std::vector<std::vector<std::string>> options;
    for (const auto& call : SocialSdk::Calls(SocialKind::SetDataProcessingOptions)) {
      EXPECT_EQ(call.country, 0);
      EXPECT_EQ(call.state, 0);
      options.push_back(call.options);
    }
    return options;
  }
  std::vector<std::string> QaOutcomes() {
    std::vector<std::string> outcomes;
    // The queue can hold start reports of other SDKs, so they are filtered by name. A failure is
    // represented by its error message, which lets one list show order and reason together.
    for (auto& message : Queued("SDK_INIT"))
      if (message.data["sdk"] == "facebook")
        outcomes.push_back(message.data["success"] == "true" ? "success"
                                                             : *message.data["errorMessage"].As<std::string>());
    return outcomes;
  }
  int raised_ = 0;
  bool onMain_ = true;
  std::thread::id mainThread_ = std::this_thread::get_id();
  // The handler uses the fields above. Being declared last, the subscription is destroyed before
  // them.
  engine::Subscription initialized_;
};
INSTANTIATE_TEST_SUITE_P(Callbacks, FacebookServiceTest,
                         ::testing::Values(CallbackThread::MainLoop, CallbackThread::SdkThread));

TEST_P(FacebookServiceTest, TheStepEndsWithTheStartsOutcome) {
  struct Case {
    const char* name;
    InitAnswer::Outcome outcome;
    bool expected;
    double seconds;
    std::vector<std::string> qa;
    const char* line;
  };
  // The scripted answer takes one second, so the two answered cases end after 1 s. The silent one
  // runs until the service's own limit of 30 s.
  const std::vector<Case> cases = {
      {"success", InitAnswer::Outcome::Success, true, 1.0, {"success"}, "[VelmoSdkCheck] Facebook SDK init: success=True"},
      {"callback without success", InitAnswer::Outcome::Failure, false, 1.0, {"Facebook SDK initialization failed"},
       "[VelmoSdkCheck] Facebook SDK init: success=False reason=init_callback_failed"},
      {"no callback", InitAnswer::Outcome::Silent, false, 30.0, {"Facebook SDK initialization timed out"},
       "[VelmoSdkCheck] Facebook SDK init: success=False reason=timeout_30s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The constructor's setup is repeated after the resets, so each row starts like a fresh test
    // and still runs under the callback thread of the suite's parameter.
    adjust_test::ResetAttribution();
    SocialSdk::SetCallbackThread(GetParam());
    Collector::ResetForTesting();
    qa_.Reset();
    EnableQa();
    raised_ = 0;
    initialized_ = FacebookService::FacebookInitialized().Add([this] { ++raised_; });
    PublishNoGdpr();
    SocialSdk::ScriptInit({c.outcome, 1s});
    const double started = Now();
    EXPECT_EQ(engine::RunToCompletion(FacebookService::FacebookStepAsync()), c.expected);
    EXPECT_NEAR(Now() - started, c.seconds, 0.05);
    EXPECT_EQ(QaOutcomes(), c.qa);
    EXPECT_TRUE(log_.Contains(c.line));
    // The event tells that the SDK answered, not that it succeeded: a failed callback raises it
    // too, and only silence does not. Activation and the switches below depend on success.
    EXPECT_EQ(raised_, c.outcome == InitAnswer::Outcome::Silent ? 0 : 1);
    EXPECT_EQ(SocialSdk::Calls(SocialKind::ActivateApp).size(), c.expected ? 1u : 0u);
    EXPECT_EQ(Switches(SocialKind::SetAutoLogAppEventsEnabled), c.expected ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(Switches(SocialKind::SetAdvertiserIDCollectionEnabled),
              c.expected ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(Options(), c.expected ? std::vector<std::vector<std::string>>{{}} : std::vector<std::vector<std::string>>{});
  }
}

TEST_P(FacebookServiceTest, ALateCallbackAfterTheTimeOutStillStartsTheSdk) {
  PublishNoGdpr();
  // The answer comes at 40 s, past the 30 s limit. The call gives up at 30 s, and 11 more seconds
  // bring the clock to 41 s, just after the late callback.
  SocialSdk::ScriptInit({InitAnswer::Outcome::Success, 40s});
  EXPECT_FALSE(engine::RunToCompletion(FacebookService::InitializeAsync()));
  EXPECT_EQ(raised_, 0);
  RunFor(11s);
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_EQ(raised_, 1);
  EXPECT_TRUE(onMain_);
  // The late success is reported in addition to the time-out and does not replace it.
  EXPECT_EQ(QaOutcomes(), (std::vector<std::string>{"Facebook SDK initialization timed out", "success"}));
  EXPECT_EQ(SocialSdk::Calls(SocialKind::ActivateApp).size(), 1u);
}

TEST_P(FacebookServiceTest, WithoutAnalyticsConsentTheStepIsDoneAndTheFirstAllowingPublicationStartsTheSdk) {
  // True means that the step has nothing left to wait for, not that the SDK runs; missing consent
  // must not hold up the start.
  EXPECT_TRUE(engine::RunToCompletion(FacebookService::FacebookStepAsync()));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Facebook SDK init: skipped reason=no_consent"));
  PublishGdpr("0111111111");  // analytics refused
  RunFor(1s);
  EXPECT_TRUE(SocialSdk::Calls(SocialKind::Init).empty());
  // Only the first character differs from the refusing string, so the start can be put down to
  // that one consent.
  PublishGdpr("1111111111");
  RunFor(1s);
  EXPECT_EQ(SocialSdk::Calls(SocialKind::Init).size(), 1u);
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_EQ(raised_, 1);
  // Once running, a withdrawal only switches collection off; the SDK is not started again.
  PublishGdpr("0111111111");
  RunFor(1s);
  EXPECT_EQ(Switches(SocialKind::SetAutoLogAppEventsEnabled), (std::vector<bool>{true, false}));
  EXPECT_EQ(Switches(SocialKind::SetAdvertiserIDCollectionEnabled), (std::vector<bool>{true, false}));
  EXPECT_EQ(SocialSdk::Calls(SocialKind::Init).size(), 1u);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Facebook data collection: enabled=False"));
}

TEST_P(FacebookServiceTest, CallersShareOneStartAndAStartWhileRunningAppliesTheAnswersAgain) {
  PublishNoGdpr();
  SocialSdk::ScriptInit({InitAnswer::Outcome::Success, 2s});
  std::vector<bool> results;
  // Both calls are made before the SDK's two seconds are over, so the second joins the start in
  // progress: two results, but one Init and one event.
  for (int i = 0; i < 2; ++i)
    engine::SpawnWith<bool>(FacebookService::InitializeAsync(),
                            [&](std::exception_ptr, std::optional<bool> v) { results.push_back(v.value_or(false)); });
  RunFor(3s);
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_EQ(SocialSdk::Calls(SocialKind::Init).size(), 1u);
  EXPECT_EQ(raised_, 1);
  // With the SDK running, Init is skipped but what follows it is repeated: the event, the
  // activation, the switches and the success report each go from one to two.
  EXPECT_TRUE(engine::RunToCompletion(FacebookService::InitializeAsync()));
  EXPECT_EQ(SocialSdk::Calls(SocialKind::Init).size(), 1u);
  EXPECT_EQ(raised_, 2);
  EXPECT_EQ(SocialSdk::Calls(SocialKind::ActivateApp).size(), 2u);
  EXPECT_EQ(Switches(SocialKind::SetAutoLogAppEventsEnabled), (std::vector<bool>{true, true}));
  EXPECT_EQ(QaOutcomes(), (std::vector<std::string>{"success", "success"}));
  EXPECT_TRUE(onMain_);

  // A failed start is tried again by the next call.
  adjust_test::ResetAttribution();
  SocialSdk::SetCallbackThread(GetParam());
  // The scripts are used up in order, one per start. The second call can succeed only if the
  // failed start is not kept as a shared result.
  SocialSdk::ScriptInit({InitAnswer::Outcome::Failure, 1s});
  SocialSdk::ScriptInit({InitAnswer::Outcome::Success, 1s});
  EXPECT_FALSE(engine::RunToCompletion(FacebookService::InitializeAsync()));
  EXPECT_TRUE(engine::RunToCompletion(FacebookService::InitializeAsync()));
  EXPECT_EQ(SocialSdk::Calls(SocialKind::Init).size(), 2u);
}

TEST_P(FacebookServiceTest, TheLimitedDataUseOptionFollowsDoNotSell) {
  PublishNoGdpr();
  // This request is not kept for later: the first options after the start are empty, although true
  // was passed here.
  FacebookService::ApplyDoNotSell(true);
  EXPECT_TRUE(Options().empty()) << "nothing while the SDK is not started";
  ASSERT_TRUE(engine::RunToCompletion(FacebookService::FacebookStepAsync()));
  // Raising the consent manager's event, instead of calling the service, also checks that the
  // service has subscribed to it. True gives the "LDU" option and false an empty list again.
  Velmo::VelmoGdprManager::DoNotSellChanged().RaiseEach({}, true);
  Velmo::VelmoGdprManager::DoNotSellChanged().RaiseEach({}, false);
  EXPECT_EQ(Options(), (std::vector<std::vector<std::string>>{{}, {"LDU"}, {}}));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Facebook LDU: enabled=True"));
  // A refusal by the SDK has to end as a log line; an exception passed on to the caller would end
  // the test here and below.
  SocialSdk::SetFailure(SocialKind::SetDataProcessingOptions, "refused");
  FacebookService::ApplyDoNotSell(true);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Facebook LDU: failed error=refused"));
  SocialSdk::SetFailure(SocialKind::SetAutoLogAppEventsEnabled, "refused");
  FacebookService::SetDataCollectionEnabled(true);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Facebook data collection: failed error=refused"));
}

TEST_P(FacebookServiceTest, AudienceNetworkRequestsAndVisibilityLines) {
  FacebookService::RequestAudienceNetworkLimitedDataUse(true);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Audience Network LDU: skipped reason=no_handler"));
  std::vector<bool> seen;
  auto handler = FacebookService::AudienceNetworkLimitedDataUseRequested().Add([&](bool v) { seen.push_back(v); });
  FacebookService::RequestAudienceNetworkLimitedDataUse(true);
  EXPECT_EQ(seen, std::vector<bool>{true});
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Audience Network LDU: enabled=True"));
  // The first handler is still subscribed. The exception of this second one is caught by the
  // service, and its text becomes the reason in the line.
  auto failing = FacebookService::AudienceNetworkLimitedDataUseRequested().Add([](bool) { throw std::runtime_error("bridge"); });
  FacebookService::RequestAudienceNetworkLimitedDataUse(false);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Audience Network LDU: failed error=bridge"));

  PublishNoGdpr();
  ASSERT_TRUE(engine::RunToCompletion(FacebookService::InitializeAsync()));
  SocialSdk::SetGameShown(false);
  SocialSdk::SetGameShown(true);
  Frame();
  auto info = log_.Texts(engine::LogType::Info);
  auto paused = std::find(info.begin(), info.end(), "Game paused");
  ASSERT_NE(paused, info.end());
  // The search starts at the paused line, so the two lines have to appear in this order.
  EXPECT_NE(std::find(paused, info.end(), "Game resumed"), info.end());
}

TEST_P(FacebookServiceTest, AThrowingStartIsLoggedAsALateStartFailure) {
  SocialSdk::SetFailure(SocialKind::Init, "no sdk");
  // No consent is published yet, so the step skips Init and the scripted failure is not met. It
  // strikes in the start set off by the later publication, which no caller awaits, so the log has
  // to carry the error.
  EXPECT_TRUE(engine::RunToCompletion(FacebookService::FacebookStepAsync()));
  PublishNoGdpr();
  RunFor(1s);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Facebook SDK init: success=False reason=late_init_exception error=no sdk"));
}

}  // namespace
