/*
 * Drives the app's start-up through a simulated engine and clock, with scripted answers standing
 * in for the consent and Firebase SDKs, and checks the outcome through log lines, per-step results
 * and QA records. A typical test scripts the answers, places an initializer with its scene
 * settings, then steps frames until the summary line appears or a time limit passes. The scripts
 * have to come before the placement, because start-up asks its questions as soon as frames run.
 * Step results, consent state and logs are process-wide, so a test that loops over cases begins a
 * new process for each one.
 */
#include <gtest/gtest.h>

#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Core/VelmoConfigAsset.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Utilities/AppInitializer.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/VelmoApi.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/Application.h"
#include "platform/engine/LoadHooks.h"
#include "platform/engine/Engine.h"
#include "platform/analytics/FirebaseApp.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "Runtime/AdService/Core/VelmoAdServiceConfigBehaviourBase.h"
#include "Runtime/Core/VelmoLoadHooks.h"
#include "Runtime/Privacy/LocalDataWiper.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Utilities/AppInitializerSettings.h"
#include "tests/support/QaRecords.h"
#include "tests/Runtime/Utilities/StartupFixture.h"

namespace {

using Velmo::Utilities::AppInitializer;
using Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator;

// Succeeds after a short wait. It can follow a failing entry or stand before one, which shows
// whether the list is run one at a time.
struct RecordingPreInitializer final : Velmo::Utilities::AppPreInitializerBehaviourBase {
  engine::Task<void> InitializeAsync() override {
    co_await engine::Delay(engine::milliseconds(200));
    // Counted after the wait, so the number is of finished runs; a run that was started and then
    // abandoned stays uncounted.
    ++runs;
  }
  int runs = 0;
};

// Has no co_await, so this is a plain function and the exception leaves the call itself instead of
// being held in a returned task. The runner therefore has to guard the call as well as the await.
struct FailingPreInitializer final : Velmo::Utilities::AppPreInitializerBehaviourBase {
  engine::Task<void> InitializeAsync() override { throw std::runtime_error("no save file"); }
};

class AppInitializerTest : public startup_test::StartupFixture {
 protected:
  // Builds a config with the Sandbox environment. An empty token is allowed here and is how the
  // hang test makes the attribution steps fail.
  static std::shared_ptr<Velmo::Core::Config::VelmoConfigAsset> Config(std::string gameId, std::string token) {
    auto asset = std::make_shared<Velmo::Core::Config::VelmoConfigAsset>();
    asset->gameId = std::move(gameId);
    asset->adjustAppToken = std::move(token);
    asset->adjustEnvironment = Velmo::Core::Config::AdjustEnvironment::Sandbox;
    return asset;
  }
  // The consent form gathers consent that allows ads.
  static void ConsentAllowsAds(bool allow = true) {
    // The status is Obtained for either value of allow. With false the player has answered the
    // form but ads may still not be requested, which is a different state from not having
    // answered.
    consent::ConsentInformation::Script().SetAfterUpdate(GdprOutcome(consent::ConsentStatus::Obtained, allow));
  }
  // Every service configured and every SDK answering.
  AppInitializer& PlaceWholeApp() {
    // Both scripts are in place before the initializer exists, so its first consent update and
    // first fetch already find an answer.
    ConsentAllowsAds();
    firebase::FirebaseRemoteConfig::ScriptFetch({});
    return Place({Config("sudoku-game", "apptoken"), nullptr, nullptr, Settings(), {}});
  }
  // A step with no result reads as Pending, so a step that has not begun and an id that does not
  // exist look the same. Tests that need the difference ask GetSdkResult directly and check
  // has_value first.
  static Velmo::ThirdPartyInitiator::SdkInitializationState StateOf(const std::string& id) {
    auto result = VelmoThirdPartyInitiator::GetSdkResult(id);
    return result ? result->State() : Velmo::ThirdPartyInitiator::SdkInitializationState::Pending;
  }
  // Runs in frames until the step has completed; whether it did within the limit.
  bool RunUntilState(const std::string& id, engine::Duration limit) {
    // The limit is in virtual time. The state is tested before a frame is run, so a step that has
    // already completed costs no time, and on success the clock stands at the frame that completed
    // it. A step that ends as Failed never satisfies the loop, so the method uses up the limit and
    // returns false.
    const double end = Now() + std::chrono::duration<double>(limit).count();
    while (StateOf(id) != Velmo::ThirdPartyInitiator::SdkInitializationState::Completed) {
      if (Now() > end) return false;
      Frame();
    }
    return true;
  }
  // Rebuilds the order of starts from the log: "ThirdPartyInitiator: Starting initialization of
  // CmpAtt" yields "CmpAtt".
  std::vector<std::string> StartOrder() const {
    const std::string prefix = "ThirdPartyInitiator: Starting initialization of ";
    std::vector<std::string> ids;
    // rfind at position 0 is a starts-with test. Text containing " SDKs" shares the prefix but
    // speaks of the steps as a group, so it is left out.
    for (auto& text : log_.Texts())
      if (text.rfind(prefix, 0) == 0 && text.find(" SDKs") == std::string::npos) ids.push_back(text.substr(prefix.size()));
    return ids;
  }
};

// The values are set by hand so that each field of the line can be told apart from the fixture's
// defaults. No frame runs between placing and describing, so the consent fields show the device as
// it was before any flow.
TEST_F(AppInitializerTest, TheSessionLineTellsTheAppTheConsentAndTheAds) {
  auto& facts = engine::Application::Facts();
  facts.identifier = "com.velmo.sudoku";
  facts.version = "2.3.4";
  facts.platform = "Android";
  facts.operatingSystem = "Android OS 14 / API-34";
  facts.deviceModel = "Pixel 8";
  facts.isDevelopmentBuild = false;
  auto asset = std::make_shared<Velmo::Core::Config::VelmoConfigAsset>();
  asset->gameId = "sudoku-game";
  asset->adjustEnvironment = Velmo::Core::Config::AdjustEnvironment::Sandbox;
  auto& app = Place({asset, nullptr, nullptr, Settings(), {}});
  EXPECT_EQ(app.DescribeSession(),
            "gameId=sudoku-game sdk=4.2.2 app=com.velmo.sudoku appVersion=2.3.4 platform=Android "
            "os=Android OS 14 / API-34 device=Pixel 8 developmentBuild=False "
            "mediation=MaxAndAdmob adjustEnv=Sandbox defines=MAX_AMAZON_DISABLED|MAX_NEFTA_DISABLED "
            "debugGeography=EEA testDeviceIds=1 storedConsent=none doNotSellSaved=False cleanStart=True attBefore=n/a");
}

// The configuration warning is the first sign of a second start: a count of one shows that the
// second initializer stopped before it looked at its settings. The later counts show that it did
// not join the run either.
TEST_F(AppInitializerTest, ASecondInitializerIsDestroyedAndTheStartUpRunsOnce) {
  Place();
  Place();
  EXPECT_EQ(log_.Count("VelmoConfigAsset is not assigned on AppInitializer. Falling back to default/legacy VelmoConfig values."), 1u);
  // Longer than the 60 s time-out of the consent step, so the summary has come even if that step
  // has to wait its time-out out.
  RunFor(engine::seconds(90));
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] Session: "), 1u);
  EXPECT_EQ(log_.Count("Some SDKs failed: "), 1u);
}

// Traces the two lists. For "FR" the first entry throws at index 0 and the second is never
// started, so runs stays 0. For "-RF" the empty slot is passed over, R finishes after 200 ms, and
// F throws at index 2 with runs at 1.
TEST_F(AppInitializerTest, AFailingPreInitializerEndsTheStartUpBeforeAnyStep) {
  struct Case {
    std::string list;  // F fails, R runs, - an empty slot
    const char* line;
    int finished;      // pre-initializers that ran before the failure
  };
  // An empty slot is skipped silently yet keeps its index.
  const std::vector<Case> cases = {
      {"FR", "FailingPreInitializer' failed at index 0: no save file", 0},
      {"-RF", "FailingPreInitializer' failed at index 2: no save file", 1},
  };
  for (const auto& c : cases) {
    // Clears the log and the step results of the previous case; otherwise the check for exactly
    // one error would count both cases.
    NewProcess();
    auto holder = engine::GameObject::Create("PreInit");
    auto& failing = holder->AddComponent<FailingPreInitializer>();
    // Made anew in each case, so runs starts from 0.
    auto& fine = holder->AddComponent<RecordingPreInitializer>();
    std::vector<Velmo::Utilities::AppPreInitializerBehaviourBase*> list;
    for (char entry : c.list)
      list.push_back(entry == 'F' ? static_cast<Velmo::Utilities::AppPreInitializerBehaviourBase*>(&failing)
                     : entry == 'R' ? &fine
                                    : nullptr);
    Place({nullptr, nullptr, nullptr, nullptr, list});
    // Far longer than the 200 ms that R needs. If the entries ran side by side, R would have
    // finished by now in the "FR" case and runs would be 1.
    RunFor(engine::seconds(5));
    auto errors = log_.Texts(engine::LogType::Error);
    // Asserted, not just expected, because the lines below read errors[0].
    ASSERT_EQ(errors.size(), 1u) << c.list << testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("Failed to initialize SDKs: Pre-initializer '", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
    EXPECT_EQ(fine.runs, c.finished) << c.list;
    EXPECT_FALSE(log_.Contains("ThirdPartyInitiator: Starting initialization")) << c.list;
    EXPECT_FALSE(Summarized()) << c.list;
  }
}

// Runs the pre-initializers directly, since the start-up itself turns the failure into a log line
// and the exception object could not be seen from there.
TEST_F(AppInitializerTest, TheFailedPreInitializersErrorKeepsItsOwnFailureInside) {
  auto holder = engine::GameObject::Create("PreInit");
  auto& failing = holder->AddComponent<FailingPreInitializer>();
  auto& app = Place({nullptr, nullptr, nullptr, nullptr, {&failing}});
  std::exception_ptr error;
  // The callback writes to a local, so the task has to finish before this test returns;
  // RunUntilIdle below sees to that.
  engine::SpawnWith(app.RunPreInitializersAsync(), [&error](std::exception_ptr e) { error = e; });
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(error);
  try {
    std::rethrow_exception(error);
  } catch (const std::logic_error& outer) {
    EXPECT_NE(std::string(outer.what()).find("failed at index 0: no save file"), std::string::npos) << outer.what();
    try {
      // Does nothing when the outer exception carries no nested one, in which case control falls
      // through to the failure line.
      std::rethrow_if_nested(outer);
      ADD_FAILURE() << "no inner error";
    } catch (const std::runtime_error& inner) {
      EXPECT_STREQ(inner.what(), "no save file");
    }
  }
}

// A step that hangs or cannot start must still lead to a summary that names it, and must not keep
// the ad step from running.
TEST_F(AppInitializerTest, BothHangCasesEndWithTheFailedIds) {
  struct Case {
    const char* name;
    std::function<void(AppInitializer::SceneSettings&)> script;
    const char* summary;
    // Checks that a hung step is given its full time: no summary may appear this early. Zero skips
    // the check, for a step that fails without waiting.
    double noSummaryBefore;  // virtual seconds
  };
  const std::vector<Case> cases = {
      {"a consent SDK that never answers",
       [](AppInitializer::SceneSettings& settings) {
         settings.velmoConfigAsset = Config("sudoku-game", "apptoken");
         // Set as the default and not queued, so a retry of the consent flow gets no answer
         // either.
         consent::ConsentInformation::Script().SetDefault(consent::ConsentScript::Operation::Update,
                                                           consent::ConsentAnswer::Missing());
       },
       "Some SDKs failed: CmpAtt", 59},
      {"an analytics SDK whose dependency check never answers",
       [](AppInitializer::SceneSettings& settings) {
         settings.velmoConfigAsset = Config("sudoku-game", "apptoken");
         firebase::FirebaseApp::SetCheckUnanswered(true);
       },
       "Some SDKs failed: Firebase", 119},
      {"an attribution SDK that cannot start",
       [](AppInitializer::SceneSettings& settings) { settings.velmoConfigAsset = Config("sudoku-game", ""); },
       "Some SDKs failed: AdjustPart1, AdjustPart2, VelmoApi", 0},
  };
  for (const auto& c : cases) {
    // Each summary must name just the ids of its own case, so an unanswered check scripted for one
    // case may not carry over to the next.
    NewProcess();
    AppInitializer::SceneSettings settings{nullptr, nullptr, nullptr, Settings(), {}};
    // Fills in the settings before they are moved into the initializer.
    c.script(settings);
    Place(std::move(settings));
    if (c.noSummaryBefore > 0) {
      RunFor(engine::seconds(static_cast<int>(c.noSummaryBefore)));
      EXPECT_FALSE(Summarized()) << c.name;
    }
    ASSERT_TRUE(RunUntilSummary(engine::seconds(150))) << c.name;
    auto warnings = log_.Texts(engine::LogType::Warning);
    // Compares whole strings, so a summary that lists one more failed id than expected does not
    // count as a match.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), c.summary), 1) << c.name << testing::PrintToString(warnings);
    // The ad step still ran once the hung step had ended.
    auto ads = VelmoThirdPartyInitiator::GetSdkResult("AdManager");
    ASSERT_TRUE(ads.has_value()) << c.name;
    // Completed here does not mean that the ad layer runs: the step also completes when it defers
    // for lack of consent.
    EXPECT_EQ(ads->State(), Velmo::ThirdPartyInitiator::SdkInitializationState::Completed) << c.name;
  }
}

TEST_F(AppInitializerTest, AThrowingConsentStartFailsItsStepAndTheOthersGoOn) {
  // Unlike an answer that never comes, this fails inside the call itself, so the step has to turn
  // an exception into a Failed result.
  consent::ConsentInformation::Script().SetDefault(consent::ConsentScript::Operation::Update,
                                                    consent::ConsentAnswer::Throw("cmp missing"));
  Place();
  RunFor(engine::seconds(90));
  ASSERT_TRUE(Summarized());
  auto cmp = VelmoThirdPartyInitiator::GetSdkResult("CmpAtt");
  ASSERT_TRUE(cmp.has_value());
  EXPECT_EQ(cmp->State(), Velmo::ThirdPartyInitiator::SdkInitializationState::Failed);
  // With no configuration given, these steps may fail for reasons of their own. The test asks just
  // that they were reached and ended, so any state but Pending will do.
  for (const char* id : {"Facebook", "AdManager"}) {
    auto other = VelmoThirdPartyInitiator::GetSdkResult(id);
    ASSERT_TRUE(other.has_value()) << id;
    EXPECT_NE(other->State(), Velmo::ThirdPartyInitiator::SdkInitializationState::Pending) << id;
  }
}

TEST_F(AppInitializerTest, TheWholeRunStartsTheStepsInDependencyOrderAndSummarizes) {
  auto& facts = engine::Application::Facts();
  facts.operatingSystem = "Android OS 14 / API-34";
  facts.deviceModel = "Pixel 8";
  PlaceWholeApp();
  // Runs to the summary before the log is read, since StartOrder is complete only when the last
  // step has begun.
  ASSERT_TRUE(RunUntilSummary(engine::seconds(60))) << testing::PrintToString(log_.Texts());
  EXPECT_EQ(log_.Count("All SDKs initialized successfully!"), 1u) << testing::PrintToString(log_.Texts(engine::LogType::Warning));
  // Steps that become ready together start by priority, then list order; VelmoApi waits for
  // AdjustPart2 to complete.
  EXPECT_EQ(StartOrder(), (std::vector<std::string>{"AdjustPart1", "Firebase", "CmpAtt", "RemoteConfig", "AdjustPart2",
                                                    "AdManager", "Facebook", "VelmoApi"}));
  // storedConsent=none holds although this run gathers consent, because the line describes the
  // device as the session found it.
  const std::string session =
      "[VelmoSdkCheck] Session: gameId=sudoku-game sdk=4.2.2 app=com.velmo.sudoku appVersion=1.0.0 platform=Android "
      "os=Android OS 14 / API-34 device=Pixel 8 developmentBuild=False mediation=MaxAndAdmob adjustEnv=Sandbox "
      "defines=MAX_AMAZON_DISABLED|MAX_NEFTA_DISABLED debugGeography=EEA testDeviceIds=1 storedConsent=none "
      "doNotSellSaved=False cleanStart=True attBefore=n/a";
  auto infos = log_.Texts(engine::LogType::Info);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), session), 1) << testing::PrintToString(infos);
  EXPECT_TRUE(Velmo::VelmoAdService::IsAdManagerInitialized());
}

// Follows a lost or late consent answer along one timeline: the step times out at 60 s, a retry
// may run at 90 s, and the new player's original answer arrives at 100 s. A flow that timed out
// must still report its outcome once, publish the consent state and ignore the late answer.
TEST_F(AppInitializerTest, AConsentAnswerLostPastTheStepsTimeOutEndsTheFlowAsAnUpdateErrorThatPublishesAndRetries) {
  using consent::ConsentAnswer;
  using Operation = consent::ConsentScript::Operation;
  using State = Velmo::ThirdPartyInitiator::SdkInitializationState;
  const std::string timeout = "SDK initialization timed out after 60000ms : CmpAtt";
  struct Case {
    const char* name;
    bool storedConsent;    // a returning player's consent is on the device
    ConsentAnswer first;   // the first flow's update
    State step;
    std::string outcome;   // of the first flow's line
    bool known;            // the consent state is published as known after the step
    bool retried;          // a retry has run by 120 s
  };
  // The new player times out with nothing on the device, so the state is unknown and a retry is
  // needed. The returning player also times out, but stored consent already allows ads, so the
  // state is known and no retry follows. An answer at 50 s beats the 60 s limit, and the step
  // completes.
  const std::vector<Case> cases = {
      // Its answer comes at 100 s, after the retry at 90 s has gathered consent.
      {"new player", false, ConsentAnswer::Success(engine::seconds(100)), State::Failed,
       "outcome=update_error ump=Unknown privacyOptions=Unknown canRequestAds=False durationMs=",
       false, true},
      {"returning player", true, ConsentAnswer::Missing(), State::Failed,
       "outcome=update_error ump=Obtained privacyOptions=Required canRequestAds=True durationMs=",
       true, false},
      {"an answer late within the time-out", false, ConsentAnswer::Success(engine::seconds(50)), State::Completed,
       "outcome=previous_consent ump=Obtained", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewProcess();
    // Opened before the initializer is placed, so QA delivery is on from the start, and closed at
    // the end of each case.
    qa_test::QaSession qa;
    auto& script = consent::ConsentInformation::Script();
    ConsentAllowsAds();
    // Gives the device the state that an update would leave, before any update has run.
    if (c.storedConsent) script.ApplyAfter(true);
    // Queued for one call, so just the first flow is affected; a retry's update gets the normal
    // answer.
    script.Queue(Operation::Update, c.first);
    firebase::FirebaseRemoteConfig::ScriptFetch({});
    Place({Config("sudoku-game", "apptoken"), nullptr, nullptr, Settings(), {}});
    // Leaves 10 s beyond the 60 s time-out.
    ASSERT_TRUE(RunUntilSummary(engine::seconds(70)));
    // Time for the work that follows the summary: publishing the consent state and delivering the
    // QA record.
    RunFor(engine::seconds(1));
    EXPECT_EQ(StateOf("CmpAtt"), c.step);
    EXPECT_EQ(log_.Count("Some SDKs failed: CmpAtt"), c.step == State::Failed ? 1u : 0u);
    EXPECT_EQ(log_.Count("[VelmoSdkCheck] Consent flow: "), 1u);
    EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Consent flow: " + c.outcome)) << testing::PrintToString(log_.Texts());
    EXPECT_EQ(log_.Contains(" error=" + timeout), c.step == State::Failed);
    EXPECT_EQ(qa.Views("CONSENT_RESULT").size(), 1u);
    // Holds for the timed-out cases too: a failed flow still counts as finished for those who wait
    // on it.
    EXPECT_TRUE(Velmo::VelmoGdprManager::IsInitialized());
    EXPECT_EQ(Velmo::VelmoConsentState::IsKnown(), c.known);
    // The state is published once even when it is unknown, so listeners learn that the first flow
    // is over.
    EXPECT_EQ(log_.Count("[VelmoSdkCheck] Consent state: known="), 1u);
    // In the timed-out cases this moves the clock from about 61 s to 121 s, past both the retry at
    // 90 s and the late answer at 100 s.
    RunFor(engine::seconds(60));
    EXPECT_EQ(log_.Count("[VelmoSdkCheck] Consent flow retry: started") > 0, c.retried);
    EXPECT_TRUE(Velmo::VelmoConsentState::IsKnown());
    EXPECT_TRUE(Velmo::VelmoAdService::IsAdManagerInitialized());
    // The lost call's late answer showed no form and ended nothing: only a retry asked for one.
    auto calls = script.Calls();
    // One form for the new player, from the retry; none for the returning player, whose flow ended
    // in the time-out; one for the answer at 50 s, whose flow went on normally.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadAndShowConsentFormIfRequired"),
              c.retried || c.step == State::Completed ? 1 : 0);
    // Checked again at the end, since a late answer that was still heeded could have ended the
    // first flow a second time.
    EXPECT_EQ(log_.Count("[VelmoSdkCheck] Consent flow: outcome=update_error"), c.step == State::Failed ? 1u : 0u);
  }
}

// Two waits follow each other: remote configuration gives up after 5,000 ms and completes anyway,
// and then the ad step begins its own 1,500 ms.
TEST_F(AppInitializerTest, ALateRemoteConfigurationIsWaitedForFiveSecondsThenTheAdStepWaitsItsOwn) {
  qa_test::QaSession qa;
  // The first fetch fails: remote configuration is not ready when its step starts.
  firebase::FetchScript failed;
  failed.outcome = firebase::FetchOutcome::Error;
  failed.delay = engine::seconds(1);
  // Scripted ahead of PlaceWholeApp, which scripts a normal fetch as well; the failure has to be
  // first in line to meet the first fetch.
  firebase::FirebaseRemoteConfig::ScriptFetch(failed);
  PlaceWholeApp();
  ASSERT_TRUE(RunUntilState("RemoteConfig", engine::seconds(30)));
  const double remoteConfigEnd = Now();
  // Consent has to be finished by now. Otherwise the ad step would still be waiting for it, and
  // the time measured below would not be its own wait alone.
  EXPECT_EQ(StateOf("CmpAtt"), Velmo::ThirdPartyInitiator::SdkInitializationState::Completed);
  auto timeouts = qa.Views("REMOTE_CONFIG_WAIT_TIMEOUT");
  ASSERT_EQ(timeouts.size(), 1u);
  EXPECT_EQ(timeouts[0].description, "Remote Config not ready after 5000ms; continuing without the first fetch");
  // The ad step became ready when remote configuration ended and then waits its 1,500 ms.
  ASSERT_TRUE(RunUntilState("AdManager", engine::seconds(5)));
  // The tolerance covers the clock's advance in whole frames.
  EXPECT_NEAR(Now() - remoteConfigEnd, 1.5, 0.05);
  ASSERT_TRUE(RunUntilSummary(engine::seconds(10)));
  // A wait that runs out is not a failure: no step is reported as failed.
  EXPECT_TRUE(log_.Contains("All SDKs initialized successfully!"));
}

TEST_F(AppInitializerTest, WithoutConsentForAdsTheAdStepDefersTheAdLayerAndSucceeds) {
  // Consent is obtained but does not allow ads, so the consent step succeeds and the decision
  // falls to the ad step.
  ConsentAllowsAds(false);
  firebase::FirebaseRemoteConfig::ScriptFetch({});
  Place({Config("sudoku-game", "apptoken"), nullptr, nullptr, Settings(), {}});
  ASSERT_TRUE(RunUntilSummary(engine::seconds(60))) << testing::PrintToString(log_.Texts());
  EXPECT_EQ(StateOf("AdManager"), Velmo::ThirdPartyInitiator::SdkInitializationState::Completed);
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdService init: deferred reason=ump_cannot_request_ads"), 1u);
  // The step's result and the ad layer's state differ on purpose: deferring is a valid end for the
  // step, so start-up can finish without ads.
  EXPECT_FALSE(Velmo::VelmoAdService::IsAdManagerInitialized());
  // A later flow that allows ads starts the ad layer.
  consent::ConsentInformation::Script().SetState(consent::ConsentStatus::Obtained,
                                                consent::PrivacyOptionsRequirementStatus::Required, true);
  // Publishing reads the device, so the new state has to be set first. The ad layer then starts
  // from the published change, with no second run of the start-up steps.
  Velmo::VelmoConsentState::PublishFromDevice();
  RunFor(engine::seconds(1));
  EXPECT_TRUE(Velmo::VelmoAdService::IsAdManagerInitialized());
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdService init: started reason=consent_obtained"), 1u);
}

TEST_F(AppInitializerTest, AnAdStepThatDefersAfterTheFlowSettledHasTheConsentRetried) {
  // Stored consent ends the flow at once; the form the SDK still shows is answered before the ad
  // step and leaves ads not allowed.
  auto& script = consent::ConsentInformation::Script();
  // The status is still Required, yet ads are allowed; that is enough for the flow to end as
  // previous_consent while a form is still due.
  script.SetAfterUpdate(GdprOutcome(consent::ConsentStatus::Required, true));
  script.SetAfterForm(GdprOutcome(consent::ConsentStatus::Required, false));
  // The half second puts the form's answer after the end of the flow but ahead of the ad step,
  // which then finds ads no longer allowed.
  script.Queue(consent::ConsentScript::Operation::LoadAndShowIfRequired, consent::ConsentAnswer::Success(engine::milliseconds(500)));
  firebase::FirebaseRemoteConfig::ScriptFetch({});
  Place({Config("sudoku-game", "apptoken"), nullptr, nullptr, Settings(), {}});
  ASSERT_TRUE(RunUntilSummary(engine::seconds(60)));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Consent flow: outcome=previous_consent"));
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdService init: deferred reason=ump_cannot_request_ads"), 1u);
  // A little more than the 30 s that lie between a flow's time-out at 60 s and its retry at 90 s
  // in the time-out test. The flow here ended well, so the retry must come from the ad step's
  // deferral.
  RunFor(engine::seconds(35));
  EXPECT_GE(log_.Count("[VelmoSdkCheck] Consent flow retry: started"), 1u);
}

TEST_F(AppInitializerTest, QaFollowsTheStepsOnlyWhenDeliveryWasOnAtTheStart) {
  // On from the start: every step and the end are recorded.
  {
    // Lives in its own block so that this session is closed before the new process begins and the
    // next one opens.
    qa_test::QaSession qa;
    PlaceWholeApp();
    ASSERT_TRUE(RunUntilSummary(engine::seconds(60)));
    RunFor(engine::seconds(1));
    // One record for each of the eight steps that the dependency-order test lists.
    EXPECT_EQ(qa.Views("STARTUP_STEP").size(), 8u);
    auto complete = qa.Views("STARTUP_COMPLETE");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].severity, "INFO");
    EXPECT_EQ(complete[0].category, "startup");
  }
  // Off at the start and on before the end: no step recorder, yet the end is still reported.
  NewProcess();
  qa_test::QaSession qa(false);
  PlaceWholeApp();
  // Lets the start-up get past the point where it decides whether to record steps, while the steps
  // are still under way.
  RunFor(engine::milliseconds(300));
  qa_test::QaSession::SetQa(true);
  ASSERT_TRUE(RunUntilSummary(engine::seconds(60)));
  RunFor(engine::seconds(1));
  // Switching delivery on midway does not add a recorder, so even steps that end after the switch
  // leave no record.
  EXPECT_TRUE(qa.Views("STARTUP_STEP").empty());
  EXPECT_EQ(qa.Views("STARTUP_COMPLETE").size(), 1u);
}

// A game's ad-rule component, found in the scene by the name the settings asset gives.
struct AdRules final : Velmo::AdService::Core::VelmoAdServiceConfigBehaviourBase {
  // Changes nothing, because the scene test just compares the component's address.
  void Apply(Velmo::AdService::Core::VelmoAdServiceConfig&) override {}
};

// The parser accepts two generations of key names. In the "both" case "Old" and "Settings/None"
// belong to the earlier names and must be ignored.
TEST_F(AppInitializerTest, TheSceneSettingsComeFromTheBuiltInAssetUnderEitherName) {
  using Velmo::Utilities::AppInitializerSettings;
  // The current names, the earlier names, and both (the current name wins).
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"velmoAdServiceConfigBehaviour": "Rules", "velmoAdSettings": "Settings/VelmoAdSettings"})", "current"},
      {R"({"adManagerConfigBehaviour": "Rules", "adManagerSettings": "Settings/VelmoAdSettings"})", "earlier"},
      {R"({"velmoAdServiceConfigBehaviour": "Rules", "adManagerConfigBehaviour": "Old",
           "velmoAdSettings": "Settings/VelmoAdSettings", "adManagerSettings": "Settings/None"})", "both"},
  };
  for (const auto& [text, name] : cases) {
    auto settings = AppInitializerSettings::FromJson(text);
    EXPECT_EQ(settings.velmoAdServiceConfigBehaviour, "Rules") << name;
    ASSERT_TRUE(settings.velmoAdSettings) << name;
    EXPECT_EQ(settings.velmoAdSettings->AndroidMediation(), Velmo::AdService::Core::MediationType::AdmobMediation) << name;
    // A key that is absent leaves its setting empty and is not an error.
    EXPECT_FALSE(settings.velmoConfigAsset) << name;
  }
  auto full = AppInitializerSettings::FromJson(
      R"({"velmoConfigAsset": {"gameId": "g", "adjustAppToken": "t", "adjustEnvironment": "Sandbox"},
          "preInitializers": ["A", null, "B"], "velmoUserSegmentationConfigBehaviour": null})");
  ASSERT_TRUE(full.velmoConfigAsset);
  EXPECT_EQ(full.velmoConfigAsset->GameId(), "g");
  EXPECT_EQ(full.velmoConfigAsset->AdjustEnvironment(), Velmo::Core::Config::AdjustEnvironment::Sandbox);
  // The null entry is kept as an empty value and not dropped, so "B" stays at index 2 and the
  // index in a pre-initializer error still matches the list.
  EXPECT_EQ(full.preInitializers, (std::vector<std::optional<std::string>>{"A", std::nullopt, "B"}));
  EXPECT_FALSE(full.velmoUserSegmentationConfigBehaviour);
  // A root that is not an object, a string in place of the list, a number in place of a path and
  // an unknown environment name: each is refused with an exception instead of being read as empty.
  for (const char* wrong : {R"([])", R"({"preInitializers": "A"})", R"({"adManagerSettings": 3})",
                            R"({"velmoConfigAsset": {"adjustEnvironment": "Staging"}})"})
    EXPECT_THROW(AppInitializerSettings::FromJson(wrong), std::runtime_error) << wrong;
}

TEST_F(AppInitializerTest, TheFirstSceneReadsTheShippedSettingsAndFindsItsObjects) {
  // The game's settings object, which holds its ad rules.
  auto& rules = engine::GameObject::Create("VelmoServiceSettings")->AddComponent<AdRules>();
  auto& app = engine::GameObject::Create("AppInitializer")->AddComponent<AppInitializer>(
      std::string(Velmo::Utilities::AppInitializerSettings::DefaultAsset));
  EXPECT_EQ(app.velmoAdServiceConfigBehaviour, &rules);
  EXPECT_EQ(app.velmoUserSegmentationConfigBehaviour, nullptr);
  ASSERT_TRUE(app.velmoAdSettings);
  // The configuration from the asset has reached the shared VelmoConfig, so code that reads the
  // instance sees the game's values.
  EXPECT_EQ(Velmo::Core::Config::VelmoConfig::Instance().GameId(), "sudoku-local");
  EXPECT_FALSE(log_.Contains("VelmoConfigAsset is not assigned"));
}

// Uses a probe in the first scene to record what the hooks have done by the time of Awake and of
// Start: the data wipe comes before Awake, the dispatcher between the two.
TEST_F(AppInitializerTest, TheLoadHooksRunInTheirOrderAroundTheFirstScene) {
  struct Probe final : engine::Behaviour {
    // Awake and Start write through this pointer without a check, so the scene has to set it
    // before either of them runs.
    std::vector<std::string>* seen = nullptr;
    void Awake() override { seen->push_back(Describe("awake")); }
    void Start() override { seen->push_back(Describe("start")); }
    std::string Describe(const char* when) const {
      // The key defaults to 0, so mark=0 covers both a cleared mark and a key that has been
      // deleted.
      return std::string(when) + " mark=" + std::to_string(engine::Prefs().GetInt(Velmo::LocalDataWiper::PendingKey, 0)) +
             " qa=" + (Velmo::Test::LogDeliveryService::LogDeliveryServiceEnabled ? "on" : "off") +
             " dispatcher=" + (engine::GameObject::Find("ThreadDispatcher", true) ? "yes" : "no");
    }
  };
  NewProcess();
  // The new process already has a dispatcher. It is removed, and a frame is run, so that one seen
  // later can only come from the hooks.
  engine::GameObject::Destroy(*engine::GameObject::Find("ThreadDispatcher", true));
  Frame();
  std::vector<std::string> seen;
  // The online layer's consent gate stands at the earliest stage.
  engine::LoadHooks::Register(engine::LoadStage::SubsystemRegistration, "gate", [&seen] {
    seen.push_back("gate mark=" + std::to_string(engine::Prefs().GetInt(Velmo::LocalDataWiper::PendingKey, 0)));
  });
  Velmo::Core::VelmoLoadHooks::Register();
  // Both values are saved before the engine starts, as if an earlier run had left them: a wipe
  // still to be done, and QA logs switched on.
  engine::Prefs().SetInt(Velmo::LocalDataWiper::PendingKey, 1);
  engine::Prefs().SetInt(Velmo::Test::LogDeliveryService::QaTestLogsEnabledKey, 1);
  engine::Prefs().Save();
  Engine().scenes().Register("First", 0, [&seen] {
    engine::GameObject::Create("Probe")->AddComponent<Probe>().seen = &seen;
  });
  Engine().Start("First");
  // Start runs in this frame; without it the third entry would be absent.
  Frame();
  // The wipe ran before the first scene and took the stored QA switch with it.
  EXPECT_EQ(seen, (std::vector<std::string>{"gate mark=1", "awake mark=0 qa=off dispatcher=no",
                                            "start mark=0 qa=off dispatcher=yes"}));
}

}  // namespace
