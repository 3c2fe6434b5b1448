#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "Runtime/AdService/Adapters/Max/MaxAdAdapter.h"
#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/AdService/Core/AdMediationFactory.h"
#include "Runtime/AdService/Core/IVelmoAdServiceConfigApplier.h"
#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"
#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/VelmoAdService.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/adnetwork/AppStateEventNotifier.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/attribution/Adjust.h"
#include "platform/scripted/AdScreen.h"
#include "tests/Runtime/AdService/MediationFixture.h"
#include "tests/support/SeededSweep.h"

// The ad layer on virtual time, many times, behind the facade as the game uses it: each run
// scripts both ad SDK stand-ins at random from its seed (fill, no fill, held and throwing loads,
// late and worker-thread callbacks, shows that fail, close by themselves or wait for the player,
// the reward before or after the close or at the end of the video) and plays a random sequence
// of the game's requests, banner calls, trips to the background and the player's closes. After
// a quiet tail in which the SDKs behave, every request must have been answered exactly once, the
// game's sound be on, no show be in flight, and a further interstitial and rewarded request be
// answered true. AD_SWEEP_SEED=n replays one run; AD_SWEEP_RUNS=n changes how many run.
namespace {

using namespace std::chrono_literals;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using testing_support::SweepScript;
using Velmo::VelmoAdService;
using Velmo::AdService::AppOpen::AppOpenAdAdapter;
using Velmo::AdService::Core::VelmoAdServiceConfig;
using Velmo::AdService::Mediation::AdmobOnlyAdMediation;
using Velmo::AdService::Mediation::MaxAdmobAdMediation;

const testing_support::SeededSweep kSweep{"ad sweep", "AD_SWEEP_SEED", "AD_SWEEP_RUNS", 800, 4};

const std::vector<std::string> kMaxUnits = {"max-banner", "max-inter", "max-rewarded"};
const std::vector<std::string> kNetworkUnits = {"bf-banner",  "bf-inter",      "bf-rw-a",      "bf-rw-b",
                                                "unit-banner", "unit-inter", "unit-rewarded", "unit-app-open"};
constexpr char kPreloadUnits[] = R"("_adMobAndroidMainBannerAdUnitId": "unit-banner",
    "_adMobAndroidMainInterstitialAdUnitId": "unit-inter",
    "_adMobAndroidMainRewardedAdUnitId": "unit-rewarded",
    "_adMobAndroidAppOpenAdUnitId": "unit-app-open")";

// The game's side of the configuration: its sound switch and, when the run says so, app-open
// ads on resume.
class GameConfig : public Velmo::AdService::Core::IVelmoAdServiceConfigApplier {
 public:
  void Apply(VelmoAdServiceConfig& config) override {
    config.audioMuteAction = [this](bool muted) { this->muted = muted; };
    if (!appOpen) return;
    config.AppOpenAdShouldShowGetter = [] { return true; };
    config.AppOpenAdShouldShowOnResumeGetter = [] { return true; };
    config.AppOpenAdShouldShowOnStartGetter = [] { return false; };
    config.AppOpenAdOnResumeShowIntervalInSecondGetter = [] { return 0; };
    config.AppOpenAdSafeExistIntervalInSecondGetter = [] { return 0; };
  }
  bool muted = false;
  bool appOpen = false;
};

// The game's show requests of one run and their answers. The answers are kept apart from the
// run, so an answer that came after it would still be counted somewhere harmless.
struct Requests {
  struct Request {
    std::string name;
    int answers = 0;
    bool result = false;
  };
  std::shared_ptr<std::vector<Request>> all = std::make_shared<std::vector<Request>>();

  std::function<void(bool)> New(std::string name) {
    all->push_back({std::move(name)});
    return [all = all, id = all->size() - 1](bool shown) {
      ++(*all)[id].answers;
      (*all)[id].result = shown;
    };
  }
  const Request& operator[](size_t i) const { return (*all)[i]; }
  std::string Faults() const {
    std::string fault;
    for (size_t i = 0; i < all->size(); ++i)
      if ((*all)[i].answers != 1)
        fault += "request " + std::to_string(i) + " (" + (*all)[i].name + ") answered " +
                 std::to_string((*all)[i].answers) + " times; ";
    return fault;
  }
};

class AdSweepTest : public ad_service_test::MediationFixture {
 protected:
  ~AdSweepTest() override { ResetAdLayer(); }

  // Every process-wide state the facade, its strategies and app-open ads keep.
  static void ResetAdLayer() {
    Velmo::Core::Config::VelmoConfig::ResetForTesting();
    VelmoAdService::ResetForTesting();
    Velmo::AdService::Core::AdMediationFactory::ResetForTesting();
    AdmobOnlyAdMediation::ResetForTesting();
    MaxAdmobAdMediation::ResetForTesting();
    Velmo::AdService::Adapters::Max::MaxAdAdapter::ResetForTesting();
    AppOpenAdAdapter::ResetForTesting();
    Velmo::VelmoFirebaseService::ResetForTesting();
    attribution::Adjust::ResetForTesting();
    ResetAdState();
    scripted::AdScreen::Reset();
  }

  // A fresh process: engine, dispatcher, SDK stand-ins and every ad state start over.
  void NewProcess() {
    ResetAdLayer();
    Restart();
    Velmo::Utilities::ThreadDispatcher::Init();
    // Ten frames a second: the waits of the ad layer count frame time, and a finer grain only
    // costs time here.
    Loop().SetFrameInterval(100ms);
    log_.Clear();
    if (kSweep.Replaying())
      Velmo::Core::Config::VelmoConfig::RegisterLogLevelResolver([] { return Velmo::Core::Config::VelmoConfig::LogLevel::Debug; });
  }

  void Wait(engine::Duration d) {
    const double end = Now() + std::chrono::duration<double>(d).count();
    while (Now() < end) {
      Frame();
      (void)Loop().RunUntil([this, end] { return Now() >= end; }, d);
    }
  }

  static LoadOutcome RandomLoad(SweepScript& s) {
    switch (s.Pick(std::vector<int>{0, 0, 0, 1, 1, 2, 3}, "load")) {
      case 0: return LoadOutcome::Fill(s.Delay(3s, "after"));
      case 1: return LoadOutcome::NoFill(204, "No fill", s.Delay(3s, "after"));
      case 2: return LoadOutcome::Hold();
      default: return LoadOutcome::Throw("load threw");
    }
  }
  static ShowOutcome RandomShow(SweepScript& s) {
    const int kind = s.Pick(std::vector<int>{0, 1, 1, 2, 2, 3}, "show");
    if (kind == 0) return ShowOutcome::Fail(-23, "Display failed");
    std::optional<engine::Duration> closeAfter;
    if (s.Chance(0.5, "closes-by-itself")) closeAfter = s.Delay(20s, "close-after");
    if (kind == 3) return ShowOutcome::RewardAtVideoEnd(s.Delay(15s, "video"), closeAfter);
    return ShowOutcome::Close(closeAfter, s.Pick(std::vector<ShowOutcome::Reward>{ShowOutcome::Reward::BeforeClose,
                                                                                  ShowOutcome::Reward::AfterClose,
                                                                                  ShowOutcome::Reward::None},
                                                 "reward"));
  }
  static void ScriptUnits(SweepScript& s, scripted::AdScript& script, const std::vector<std::string>& units) {
    for (const auto& unit : units) {
      s.Note(unit + ":");
      const int loads = s.Pick(std::vector<int>{0, 2, 4, 8}, "loads");
      for (int i = 0; i < loads; ++i) script.ScriptLoad(unit, RandomLoad(s));
      const int shows = s.Pick(std::vector<int>{0, 1, 3}, "shows");
      for (int i = 0; i < shows; ++i) script.ScriptShow(unit, RandomShow(s));
    }
    script.SetDefaultLoad(RandomLoad(s));
    script.SetDefaultShow(RandomShow(s));
  }

  // Both stand-ins scripted from the seed. A start-up that throws is left to the other network
  // of the MAX-first strategy only: the AdMob-only strategy has no second network to serve.
  void ScriptSdks(SweepScript& s, bool maxFirst) {
    using MaxInit = admediation::MaxSdk::InitOutcome;
    using NetInit = adnetwork::MobileAds::InitOutcome;
    admediation::MaxSdk::SetNoticeThread(s.Thread("max-thread"));
    adnetwork::MobileAds::SetDelivery(s.Pick(std::vector<adnetwork::MobileAds::Delivery>{
                                                 adnetwork::MobileAds::Delivery::Inline,
                                                 adnetwork::MobileAds::Delivery::WhenDelivered,
                                                 adnetwork::MobileAds::Delivery::WorkerThread},
                                             "admob-delivery"));
    const int throwing = maxFirst ? s.Pick(std::vector<int>{0, 0, 0, 0, 1, 2}, "init-throws") : 0;
    admediation::MaxSdk::ScriptInit(throwing == 1 ? MaxInit{MaxInit::Kind::Throw}
                                    : s.Chance(0.2, "max-init-late") ? MaxInit{MaxInit::Kind::WhenTold}
                                                                     : MaxInit{MaxInit::Kind::Initialize, s.Delay(3s, "max-init")});
    adnetwork::MobileAds::ScriptInit(throwing == 2 ? NetInit{NetInit::Kind::Throw}
                                     : s.Chance(0.2, "admob-init-late") ? NetInit{NetInit::Kind::WhenTold}
                                                                        : NetInit{NetInit::Kind::Initialize, s.Delay(3s, "admob-init")});
    ScriptUnits(s, admediation::MaxSdk::Script(), kMaxUnits);
    ScriptUnits(s, adnetwork::MobileAds::Script(), kNetworkUnits);
  }

  // What was held or kept back is answered now: late, but answered.
  static void AnswerLate(const LoadOutcome& outcome) {
    (void)admediation::MaxSdk::CompleteInitialization();
    (void)adnetwork::MobileAds::CompleteInitialization();
    for (const auto& unit : kMaxUnits)
      while (admediation::MaxSdk::Script().AnswerHeld(unit, outcome)) {
      }
    for (const auto& unit : kNetworkUnits)
      while (adnetwork::MobileAds::Script().AnswerHeld(unit, outcome)) {
      }
    while (adnetwork::MobileAds::DeliverPendingCallbacks() > 0) {
    }
  }

  // From here on the SDKs fill, show and close as they should; what is pending is answered.
  void BehaveFromNowOn() {
    for (auto* script : {&admediation::MaxSdk::Script(), &adnetwork::MobileAds::Script()}) {
      script->ClearQueued();
      script->SetDefaultLoad(LoadOutcome::Fill());
      script->SetDefaultShow(ShowOutcome::Close(2s));
    }
    AnswerLate(LoadOutcome::Fill());
    adnetwork::MobileAds::SetDelivery(adnetwork::MobileAds::Delivery::Inline);
  }

  // The player closes what is up and late answers arrive, every few seconds.
  void QuietTail(engine::Duration length) {
    for (auto waited = 0s; waited < length; waited += 3s) {
      scripted::AdScreen::CloseFullScreen();
      AnswerLate(LoadOutcome::Fill());
      Wait(3s);
    }
  }

  void Play(SweepScript& s, Requests& requests) {
    const int steps = s.Pick(std::vector<int>{4, 8, 12, 16, 24}, "steps");
    for (int i = 0; i < steps; ++i) {
      Wait(s.Delay(12s, "wait"));
      switch (s.Pick(std::vector<int>{0, 0, 1, 1, 2, 3, 4, 5, 5, 6}, "do")) {
        case 0: VelmoAdService::ShowInterstitial(requests.New("interstitial")); break;
        case 1: VelmoAdService::ShowRewardedAd(requests.New("rewarded")); break;
        case 2: VelmoAdService::ShowBanner(); break;
        case 3: VelmoAdService::HideBanner(); break;
        case 4:
          adnetwork::AppStateEventNotifier::NotifyForTesting(adnetwork::AppState::Background);
          Wait(s.Delay(10s, "away"));
          adnetwork::AppStateEventNotifier::NotifyForTesting(adnetwork::AppState::Foreground);
          break;
        case 5: scripted::AdScreen::CloseFullScreen(); break;
        default: AnswerLate(RandomLoad(s).kind == LoadOutcome::Kind::Fill ? LoadOutcome::Fill()
                                                                          : LoadOutcome::NoFill(204, "No fill")); break;
      }
    }
  }

  // A request after the tail: answered true once the player closes the ad.
  std::string FurtherRequest(const char* name, bool rewarded) {
    Requests one;
    if (rewarded)
      VelmoAdService::ShowRewardedAd(one.New(name));
    else
      VelmoAdService::ShowInterstitial(one.New(name));
    for (int i = 0; i < 10 && one[0].answers == 0; ++i) {
      Wait(1s);
      scripted::AdScreen::CloseFullScreen();
      Wait(2s);
    }
    if (one[0].answers != 1) return std::string("the further ") + name + " request was answered " +
                                        std::to_string(one[0].answers) + " times; ";
    return one[0].result ? "" : std::string("the further ") + name + " request was answered false; ";
  }

  std::string ShowInFlight() {
    std::string fault;
    if (scripted::AdScreen::IsFullScreenShown()) fault += "a full-screen ad is still up; ";
    if (AppOpenAdAdapter::IsWatchingAds()) fault += "the facade still claims an ad is watched; ";
    auto* strategy = VelmoAdService::AdMediation();
    if (auto* max = dynamic_cast<MaxAdmobAdMediation*>(strategy); max && max->IsShowInFlight())
      fault += "the MAX-first strategy has a show in flight; ";
    if (auto* admob = dynamic_cast<AdmobOnlyAdMediation*>(strategy); admob && admob->IsShowInFlight())
      fault += "the AdMob-only strategy has a show in flight; ";
    return fault;
  }

  std::string RunOnce(uint32_t seed, std::string& notes) {
    NewProcess();
    SweepScript s(seed);
    const bool maxFirst = s.Chance(0.5, "max-first");
    ScriptSdks(s, maxFirst);
    config_ = GameConfig{};
    config_.appOpen = s.Chance(0.4, "app-open");
    VelmoAdServiceConfig::Configure(&config_);
    VelmoAdService::InitAdManager(Settings(std::string(maxFirst ? "" : R"("_androidMediation": 1, )") + kPreloadUnits));

    Requests requests;
    Play(s, requests);
    notes = s.Notes();
    if (kSweep.Replaying()) std::cerr << "script: " << notes << "\n";

    BehaveFromNowOn();
    QuietTail(150s);
    std::string fault = requests.Faults();
    if (config_.muted) fault += "the game's sound is still muted; ";
    fault += ShowInFlight();
    if (fault.empty()) fault += FurtherRequest("interstitial", false);
    if (fault.empty()) fault += FurtherRequest("rewarded", true);
    if (fault.empty() && config_.muted) fault += "the game's sound is muted after the further requests; ";
    if (kSweep.Replaying()) {
      for (const auto& line : log_.Texts()) std::cerr << line << "\n";
      std::cerr << "ended at " << Now() << " s\n";
    }
    return fault;
  }

  GameConfig config_;
};

class AdSweepShard : public AdSweepTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(AdSweepShard, EveryRequestIsAnsweredOnceAndTheAdLayerRecovers) {
  kSweep.RunShard(GetParam(), [this](uint32_t seed, std::string& notes) { return RunOnce(seed, notes); });
}

INSTANTIATE_TEST_SUITE_P(Shards, AdSweepShard, testing::Range(uint32_t{0}, kSweep.shards));

}  // namespace
