#include <gtest/gtest.h>

#include <iostream>

#include "Runtime/Core/VelmoConfigAsset.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/analytics/FirebaseApp.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/attribution/Adjust.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/Application.h"
#include "platform/social/SocialSdk.h"
#include "tests/Runtime/Utilities/StartupFixture.h"
#include "tests/support/SeededSweep.h"
#include "tests/support/TempFolder.h"

// The whole start-up on virtual time, many times, each run with every stand-in scripted at
// random from its seed: outcomes, delays, the thread an answer comes from, late, missing and
// throwing answers. Whatever the script, the start-up must end with its summary, once, and in a
// sound state once the late answers are in: no step still waiting, consent published or a retry
// on its way, and when the consent SDK then answers and allows ads, the ad layer starts within
// the retries' schedule.
// STARTUP_SWEEP_SEED=n replays one run; STARTUP_SWEEP_RUNS=n changes how many run.
namespace {

using namespace std::chrono_literals;
using Velmo::ThirdPartyInitiator::SdkInitializationState;
using Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator;
using scripted::CallbackThread;

const std::vector<std::string> kStepIds = {"AdjustPart1", "Firebase", "CmpAtt", "AdjustPart2",
                                           "VelmoApi", "Facebook", "RemoteConfig", "AdManager"};

using Script = testing_support::SweepScript;

// The thousand runs go in four shards of their own processes, so the suite's parallel runner
// spreads them over the cores (a sanitizer build is many times slower).
const testing_support::SeededSweep kSweep{"start-up sweep", "STARTUP_SWEEP_SEED", "STARTUP_SWEEP_RUNS", 1000, 4};

class StartupSweepTest : public startup_test::StartupFixture {
 protected:
  // The runs' data folders live in memory where the machine has such a folder: every
  // preference write is flushed to disk, and a thousand runs write many.
  bool adSettingsGiven_ = false;
  testing_support::TempFolder memory_{std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path()};

  // Scripts every stand-in of a fresh process from the seed and places the start-up object.
  void Prepare(Script& s) {
    auto& facts = engine::Application::Facts();
    facts.internetReachability = s.Pick(std::vector<engine::NetworkReachability>{
        engine::NetworkReachability::ReachableViaLocalAreaNetwork, engine::NetworkReachability::ReachableViaCarrierDataNetwork,
        engine::NetworkReachability::NotReachable}, "network");
    Velmo::Test::LogDeliveryService::LogDeliveryServiceEnabled = s.Chance(0.5, "qa");

    ScriptConsent(s);
    ScriptAnalytics(s);
    ScriptAttribution(s);
    ScriptSocial(s);
    ScriptAds(s);

    Velmo::Utilities::AppInitializer::SceneSettings settings;
    if (!s.Chance(0.15, "no-config")) {
      auto config = std::make_shared<Velmo::Core::Config::VelmoConfigAsset>();
      config->gameId = s.Chance(0.2, "no-game-id") ? "" : "sudoku-sweep";
      config->adjustAppToken = s.Chance(0.2, "no-token") ? "" : "sweeptoken";
      settings.velmoConfigAsset = config;
    }
    adSettingsGiven_ = !s.Chance(0.1, "no-ad-settings");
    if (adSettingsGiven_)
      settings.velmoAdSettings = Settings(s.Chance(0.5, "admob-only") ? R"("_androidMediation": 1)" : "");
    Place(std::move(settings));
  }

  void ScriptConsent(Script& s) {
    using consent::ConsentAnswer;
    using Operation = consent::ConsentScript::Operation;
    auto answer = [&s](const char* name) {
      const int kind = s.Pick(std::vector<int>{0, 0, 0, 1, 2, 3}, name);
      if (kind >= 2) return kind == 2 ? ConsentAnswer::Missing() : ConsentAnswer::Throw("consent sdk threw");
      // Drawn one by one: the order of a call's arguments is not fixed.
      const auto delay = s.Delay(kind == 0 ? 80s : 20s, "delay");
      const auto thread = s.Thread("thread");
      return kind == 0 ? ConsentAnswer::Success(delay, thread) : ConsentAnswer::Error("consent sdk error", delay, thread);
    };
    auto& script = consent::ConsentInformation::Script();
    script.SetDefault(Operation::Update, answer("cmp-update"));
    script.SetDefault(Operation::LoadAndShowIfRequired, answer("cmp-form"));
    auto outcome = [&s](const char* name) {
      consent::ConsentOutcome o;
      o.status = s.Pick(std::vector<consent::ConsentStatus>{consent::ConsentStatus::Unknown, consent::ConsentStatus::NotRequired,
                                                            consent::ConsentStatus::Required, consent::ConsentStatus::Obtained},
                        name);
      o.privacyOptions = s.Pick(std::vector<consent::PrivacyOptionsRequirementStatus>{
                                    consent::PrivacyOptionsRequirementStatus::NotRequired,
                                    consent::PrivacyOptionsRequirementStatus::Required},
                                "privacy");
      o.canRequestAds = s.Chance(0.6, "can-request-ads");
      if (s.Chance(0.5, "gdpr-keys")) o.iabKeys = {{"IABTCF_gdprApplies", s.Chance(0.5, "applies") ? 1 : 0}};
      return o;
    };
    script.SetAfterUpdate(outcome("after-update"));
    script.SetAfterForm(outcome("after-form"));
    if (s.Chance(0.05, "cmp-queries-throw")) script.SetQueryFailure("consent queries unavailable");
  }

  // Every consent call answers at once, the network is back and the consent gathered allows ads.
  static void ConsentAnswersAndAllowsAds() {
    using Operation = consent::ConsentScript::Operation;
    auto& script = consent::ConsentInformation::Script();
    script.SetQueryFailure(std::nullopt);
    script.SetDefault(Operation::Update, consent::ConsentAnswer::Success());
    script.SetDefault(Operation::LoadAndShowIfRequired, consent::ConsentAnswer::Success());
    const auto allowed = GdprOutcome(consent::ConsentStatus::Obtained, true);
    script.SetAfterUpdate(allowed);
    script.SetAfterForm(allowed);
    engine::Application::Facts().internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  }

  void ScriptAnalytics(Script& s) {
    firebase::FirebaseApp::SetCheckDelay(s.Delay(5s, "fb-check"));
    if (s.Chance(0.1, "fb-unavailable")) firebase::FirebaseApp::SetDependencyStatus(firebase::DependencyStatus::UnavailableMissing);
    if (s.Chance(0.05, "fb-check-throws")) firebase::FirebaseApp::SetCheckFailure("dependency check failed");
    if (s.Chance(0.05, "fb-check-silent")) firebase::FirebaseApp::SetCheckUnanswered(true);
    firebase::FetchScript fetch;
    fetch.outcome = s.Pick(std::vector<firebase::FetchOutcome>{
                               firebase::FetchOutcome::Success, firebase::FetchOutcome::Success, firebase::FetchOutcome::Error,
                               firebase::FetchOutcome::Throttled, firebase::FetchOutcome::Exception,
                               firebase::FetchOutcome::Unanswered, firebase::FetchOutcome::Pending},
                           "rc-fetch");
    fetch.delay = s.Delay(10s, "rc-delay");
    firebase::FirebaseRemoteConfig::ScriptFetch(fetch);
  }

  void ScriptAttribution(Script& s) {
    attribution::Adjust::SetCallbackThread(s.Thread("adjust-thread"));
    if (s.Chance(0.1, "adjust-init-throws")) attribution::Adjust::SetFailure(attribution::Adjust::Kind::InitSdk, "adjust failed");
    attribution::Adjust::AttributionAnswer answer;
    answer.outcome = s.Pick(std::vector<attribution::Adjust::AttributionAnswer::Outcome>{
                                attribution::Adjust::AttributionAnswer::Outcome::Record,
                                attribution::Adjust::AttributionAnswer::Outcome::Null,
                                attribution::Adjust::AttributionAnswer::Outcome::Silent,
                                attribution::Adjust::AttributionAnswer::Outcome::Throw},
                            "attribution");
    answer.record.network = "Organic";
    answer.delay = s.Delay(8s, "attribution-delay");
    for (int i = 0; i < 3; ++i) attribution::Adjust::ScriptAttribution(answer);
    attribution::Adjust::SetStandingAdid({std::string("adid-sweep"), s.Chance(0.2, "adid-silent"), s.Delay(3s, "adid-delay")});
  }

  void ScriptSocial(Script& s) {
    social::SocialSdk::SetCallbackThread(s.Thread("social-thread"));
    social::SocialSdk::InitAnswer answer;
    answer.outcome = s.Pick(std::vector<social::SocialSdk::InitAnswer::Outcome>{
                                social::SocialSdk::InitAnswer::Outcome::Success, social::SocialSdk::InitAnswer::Outcome::Success,
                                social::SocialSdk::InitAnswer::Outcome::Failure, social::SocialSdk::InitAnswer::Outcome::Silent},
                            "social");
    answer.delay = s.Delay(10s, "social-delay");
    social::SocialSdk::ScriptInit(answer);
    if (s.Chance(0.1, "social-init-throws")) social::SocialSdk::SetFailure(social::SocialSdk::Kind::Init, "social failed");
  }

  void ScriptAds(Script& s) {
    admediation::MaxSdk::SetNoticeThread(s.Thread("max-thread"));
    using Init = admediation::MaxSdk::InitOutcome;
    admediation::MaxSdk::ScriptInit(s.Pick(std::vector<Init>{{Init::Kind::Initialize, s.Delay(3s, "max-init")},
                                                              {Init::Kind::WhenTold},
                                                              {Init::Kind::Throw}},
                                           "max-init"));
    using NetInit = adnetwork::MobileAds::InitOutcome;
    adnetwork::MobileAds::ScriptInit(s.Pick(std::vector<NetInit>{{NetInit::Kind::Initialize, s.Delay(3s, "admob-init")},
                                                                  {NetInit::Kind::WhenTold},
                                                                  {NetInit::Kind::Throw}},
                                            "admob-init"));
    adnetwork::MobileAds::SetDelivery(s.Pick(std::vector<adnetwork::MobileAds::Delivery>{
                                                 adnetwork::MobileAds::Delivery::Inline,
                                                 adnetwork::MobileAds::Delivery::WorkerThread},
                                             "admob-delivery"));
    auto load = s.Pick(std::vector<scripted::LoadOutcome>{scripted::LoadOutcome::Fill(s.Delay(2s, "fill")),
                                                          scripted::LoadOutcome::NoFill(3, "no fill"),
                                                          scripted::LoadOutcome::Throw("load threw")},
                       "ad-load");
    admediation::MaxSdk::Script().SetDefaultLoad(load);
    adnetwork::MobileAds::Script().SetDefaultLoad(load);
  }

  // One run; empty when it kept every promise, else what went wrong.
  std::string RunOnce(uint32_t seed, std::string& notes) {
    NewProcess(memory_.Path() / "data");
    Script script(seed);
    Prepare(script);
    notes = script.Notes();
    if (kSweep.Replaying()) std::cerr << "script: " << notes << "\n";
    // The slowest legal run: a silent analytics SDK (120 s), then remote configuration's 5 s and
    // the ad step's 1.5 s.
    if (!RunUntilSummary(150s)) return "no summary after 150 s of virtual time";
    // Late answers (a consent answer after its step's 60 s, say) arrive after the summary; they
    // must disturb nothing.
    RunFor(30s);
    std::string fault;
    const size_t summaries = log_.Count("Some SDKs failed: ") + log_.Count("All SDKs initialized successfully!");
    if (summaries != 1) fault += "the summary was written " + std::to_string(summaries) + " times; ";
    if (log_.Contains("Failed to initialize SDKs: ")) fault += "the start-up routine failed; ";
    bool anyFailed = false;
    for (const auto& id : kStepIds) {
      auto result = VelmoThirdPartyInitiator::GetSdkResult(id);
      if (!result || result->State() == SdkInitializationState::Pending ||
          result->State() == SdkInitializationState::Initializing)
        fault += id + " never finished; ";
      else if (result->State() == SdkInitializationState::Failed)
        anyFailed = true;
    }
    if (anyFailed != log_.Contains("Some SDKs failed: ")) fault += "the summary does not match the results; ";
    auto& consentManager = Velmo::VelmoGdprManager::Instance();
    if (!Velmo::VelmoConsentState::IsKnown() && !consentManager.IsRetryPending())
      fault += "consent neither known nor retried; ";
    if (!fault.empty()) return fault;
    // The consent SDK answers again and allows ads: a retry must bring the ad layer up, at the
    // latest after an attempt still waiting has timed out and the next tick has come.
    ConsentAnswersAndAllowsAds();
    RunFor(std::chrono::seconds(Velmo::VelmoGdprManager::RetryTimeoutSeconds +
                                2 * Velmo::VelmoGdprManager::RetryIntervalSeconds));
    if (adSettingsGiven_ && !Velmo::VelmoAdService::IsAdManagerInitialized())
      fault += "the ad layer did not start once consent allowed ads; ";
    if (const int waiting = VelmoThirdPartyInitiator::StepWorksRunning(); waiting != 0)
      fault += std::to_string(waiting) + " step(s) still waiting; ";
    if (kSweep.Replaying())
      for (const auto& line : log_.Texts())
        if (line.find("SDKs failed") != std::string::npos || line.find("All SDKs") != std::string::npos ||
            line.find("Consent") != std::string::npos || line.find("AdService") != std::string::npos)
          std::cerr << "at " << Now() << ": " << line << "\n";
    return fault;
  }
};

class StartupSweepShard : public StartupSweepTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(StartupSweepShard, EveryScriptedStartUpEndsWithItsSummary) {
  kSweep.RunShard(
      GetParam(), [this](uint32_t seed, std::string& notes) { return RunOnce(seed, notes); },
      [this] { return "warnings: " + testing::PrintToString(log_.Texts(engine::LogType::Warning)); });
}

INSTANTIATE_TEST_SUITE_P(Shards, StartupSweepShard, testing::Range(uint32_t{0}, kSweep.shards));

}  // namespace
