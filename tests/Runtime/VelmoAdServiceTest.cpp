/*
 * Drives the static ad facade through its life: a start that waits for consent, shows before and
 * after the start, QA records, events passed on from the strategy, and the watching status that
 * holds back app-open ads. In the earlier tests the factory is given a scripted strategy, so a
 * show stays open until the test answers it. Facade results reach the game on the main thread,
 * hence the loop is turned between an answer and the checks. The last two tests use the real
 * mediation code over scripted SDKs.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/AdService/Core/AdMediationFactory.h"
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/AdService/Core/IVelmoAdServiceConfigApplier.h"
#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/adnetwork/AppStateEventNotifier.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/consent/ConsentInformation.h"
#include "tests/Runtime/AdService/MediationFixture.h"
#include "tests/support/QaRecords.h"
#include "Runtime/Test/VelmoLoggingCollector.h"

namespace {

using Velmo::VelmoAdService;
using Velmo::AdService::AppOpen::AppOpenAdAdapter;
using Velmo::AdService::Core::AbstractAdMediation;
using Velmo::AdService::Core::AdMediationFactory;

// A strategy the test drives: shows are held until answered, and the ad layer's one-show rule
// refuses a second show while one is on screen.
class TestStrategy final : public AbstractAdMediation {
 public:
  bool IsInterstitialAdReady() const override { return true; }
  bool IsRewardedAdReady() const override { return rewardedReady; }
  std::optional<bool> IsInterstitialLoadedForQa() const override { return interstitialLoaded; }
  void SetBannerVisible(bool visible) { SetIsBannerViewVisible(visible); }
  // Keeps only the settings and a count of starts; the getters and callbacks handed over are
  // dropped, as no test with this strategy needs them.
  void Init(std::shared_ptr<const Velmo::AdService::Core::VelmoAdSettings> settings, BannerPosition,
            std::optional<engine::UiColor>, BoolGetter, BoolGetter, BoolGetter, BoolGetter, IntervalGetter,
            std::function<void(bool)>, bool) override {
    ++inits;
    SetVelmoAdSettings(std::move(settings));
  }
  void ShowBanner() override { ++banners; }
  void HideBanner() override {}
  void DestroyBanner() override {}
  engine::Task<bool> ShowInterstitialAsync() override { return AwaitShow(); }
  engine::Task<bool> ShowRewardedAdAsync() override { return AwaitShow(); }
  void ShowInterstitial(std::function<void(bool)> onComplete) override { Hold(std::move(onComplete)); }
  void ShowRewardedAd(std::function<void(bool)> onComplete) override { Hold(std::move(onComplete)); }

  void Hold(std::function<void(bool)> onComplete) {
    // A second show is answered with false at once and leaves the held callback alone, so the
    // first show can still be answered later.
    if (held) {
      onComplete(false);
      return;
    }
    held = std::move(onComplete);
  }
  // Answers the held show from another thread, as an SDK may.
  void AnswerFromSdkThread(bool shown) {
    // The slot is emptied before the callback runs, so a new show started from inside the callback
    // would be accepted. The explicit nullptr is needed because a moved-from std::function is left
    // in an unspecified state.
    auto callback = std::move(held);
    held = nullptr;
    // Joining at once means the callback has returned before the test goes on; whatever is still
    // pending afterwards is waiting for the main loop.
    std::thread([callback, shown] { callback(shown); }).join();
  }
  engine::Task<bool> AwaitShow() {
    // Thrown inside the coroutine body, so the failure travels in the returned task and appears
    // when that task is awaited.
    if (asyncFailure) std::rethrow_exception(asyncFailure);
    co_return co_await asyncShow->GetTask();
  }
  void Click() { Raise(BannerAdClicked()); }
  void Paid() { Raise(AdMobAdPaid(), Velmo::AdService::Core::VelmoAdType::Rewarded, "unit", adnetwork::AdValue{}, nullptr); }

  int inits = 0, banners = 0;
  bool rewardedReady = false;
  std::optional<bool> interstitialLoaded;
  std::function<void(bool)> held;
  std::exception_ptr asyncFailure;
  // Completes the async shows. It is made once per strategy, so after a result is set, later async
  // shows on the same strategy would finish with that same result.
  std::shared_ptr<engine::TaskCompletionSource<bool>> asyncShow = std::make_shared<engine::TaskCompletionSource<bool>>();
};

class VelmoAdServiceTest : public ad_service_test::MediationFixture {
 protected:
  // The facade, the factory and the app-open adapter keep static state, so it is cleared on both
  // sides of a test. The destructor body runs before strategy_ is destroyed, so the factory's
  // pointer to it is dropped while the object is still alive.
  VelmoAdServiceTest() { Reset(); }
  ~VelmoAdServiceTest() override { Reset(); }
  static void Reset() {
    VelmoAdService::ResetForTesting();
    AdMediationFactory::ResetForTesting();
    AppOpenAdAdapter::ResetForTesting();
  }
  void StartWithTestStrategy() {
    // Must come before InitAdManager, which takes its strategy from the factory.
    AdMediationFactory::UseForTesting(&strategy_);
    VelmoAdService::InitAdManager(Settings());
  }
  void AllowAds(bool allow) {
    // The scripted state is set before the publication, so handlers woken by it already read the
    // new answer.
    consent::ConsentInformation::Script().SetState(consent::ConsentStatus::Obtained,
                                                  consent::PrivacyOptionsRequirementStatus::Required, allow);
    PublishConsent(true);
  }
  TestStrategy strategy_;
};

TEST_F(VelmoAdServiceTest, ADeferredStartWaitsForTheFirstPublicationThatAllowsAds) {
  AdMediationFactory::UseForTesting(&strategy_);
  VelmoAdService::DeferInitUntilConsent(Settings());
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] AdService init: deferred reason=ump_cannot_request_ads"));
  VelmoAdService::ShowBanner();
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] AdService show: adType=banner shown=False reason=waiting_for_consent"));
  // A publication alone is not enough: this one says ads may not be requested, so the start stays
  // deferred and the strategy untouched.
  AllowAds(false);
  EXPECT_EQ(strategy_.inits, 0);
  EXPECT_FALSE(VelmoAdService::IsAdManagerInitialized());
  AllowAds(true);
  EXPECT_EQ(strategy_.inits, 1);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] AdService init: started reason=consent_obtained"));
  // Neither another publication, nor another deferral, nor a direct start may initialize the
  // strategy a second time; the count stays at 1 through all three.
  AllowAds(true);
  VelmoAdService::DeferInitUntilConsent(Settings());
  EXPECT_EQ(strategy_.inits, 1);
  VelmoAdService::InitAdManager(Settings());
  EXPECT_EQ(strategy_.inits, 1);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] AdService.InitAdManager called twice, ignoring"));
  VelmoAdService::ShowBanner();
  EXPECT_EQ(strategy_.banners, 1);
}

TEST_F(VelmoAdServiceTest, ADeferredStartWithoutSettingsKeepsOneConsentHandler) {
  auto& consentKnown = Velmo::VelmoConsentState::OnConsentKnown();
  // Compared with the count beforehand instead of with 1, since other code may already be
  // subscribed to the shared event.
  const size_t before = consentKnown.Count();
  // Without settings there is nothing stored to show that a deferral is already pending, yet three
  // calls must still leave one handler and one log line.
  for (int call = 0; call < 3; ++call) VelmoAdService::DeferInitUntilConsent(nullptr);
  EXPECT_EQ(consentKnown.Count(), before + 1);
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdService init: deferred reason=ump_cannot_request_ads"), 1u);
  VelmoAdService::ResetForTesting();
  EXPECT_EQ(consentKnown.Count(), before) << "the one handler kept is the one removed";
}

TEST_F(VelmoAdServiceTest, ShowsBeforeTheStartAnswerFalseAndReportToQa) {
  qa_test::QaSession qa;
  std::optional<bool> rewarded;
  VelmoAdService::ShowRewardedAd([&](bool shown) { rewarded = shown; });
  EXPECT_EQ(rewarded, false) << "called back before returning";
  EXPECT_TRUE(log_.Contains("adType=rewarded shown=False reason=ad_sdks_not_initialized"));
  // The async form answers twice, through the callback and through the task's result, and both
  // must be false.
  std::optional<bool> result, called;
  engine::SpawnWith<bool>(VelmoAdService::ShowInterstitialAsync([&](bool shown) { called = shown; }),
                          [&](std::exception_ptr, std::optional<bool> r) { result = r; });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(result, false);
  EXPECT_EQ(called, false);
  auto requested = qa.Views("AD_SHOW_REQUESTED");
  // One request comes from the callback form and one from the async form, in that order, and each
  // gets its own result record.
  ASSERT_EQ(requested.size(), 2u);
  EXPECT_EQ(requested[0].description, "rewarded show requested, not ready: not_initialized");
  EXPECT_EQ(qa.Views("AD_SHOW_RESULT").size(), 2u);
  // Before the start there is no answer at all here, which differs from false; the rewarded query
  // below gives a plain false.
  EXPECT_FALSE(VelmoAdService::IsInterstitialLoadedForQa().has_value());
  EXPECT_FALSE(VelmoAdService::IsRewardedAdReady());
}

TEST_F(VelmoAdServiceTest, TheQaHeartbeatReadsTheAdsThroughTheFacade) {
  qa_test::QaSession qa;
  // Clears the earlier records first, so the map returned belongs to the heartbeat just logged;
  // without a record it is empty.
  auto heartbeat = [&] {
    qa.Clear();
    Velmo::Test::VelmoLoggingCollector::LogHeartbeat(30);
    auto records = qa.Views("HEARTBEAT");
    return records.empty() ? Velmo::Test::LogValueMap{} : records.back().data;
  };
  auto before = heartbeat();
  // The absent optional is reported as an empty value, while the rewarded flag is reported as
  // false.
  EXPECT_EQ(before["interstitialLoaded"], Velmo::Test::LogValue{});
  EXPECT_EQ(before["rewardedReady"], Velmo::Test::LogValue{false});
  StartWithTestStrategy();
  strategy_.interstitialLoaded = true;
  strategy_.rewardedReady = true;
  strategy_.SetBannerVisible(true);
  auto after = heartbeat();
  EXPECT_EQ(after["interstitialLoaded"], Velmo::Test::LogValue{true});
  EXPECT_EQ(after["rewardedReady"], Velmo::Test::LogValue{true});
  EXPECT_EQ(after["bannerVisible"], Velmo::Test::LogValue{true});
}

TEST_F(VelmoAdServiceTest, TheWatchingStatusBelongsToTheShowThatSetItAndCallbacksComeOnTheMainThread) {
  StartWithTestStrategy();
  std::vector<std::pair<bool, bool>> answers;  // shown, on the main thread
  auto record = [&](bool shown) { answers.emplace_back(shown, engine::MainLoop::Current().IsMainThread()); };
  // The strategy holds this callback, so the interstitial counts as on screen until
  // AnswerFromSdkThread is called.
  VelmoAdService::ShowInterstitial(record);
  EXPECT_TRUE(AppOpenAdAdapter::IsWatchingAds());
  // Refused while the first is on screen: the first still owns the status.
  VelmoAdService::ShowRewardedAd(record);
  // Lets the refusal reach the game. If the refused show cleared the status on finishing, the
  // check below would fail.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(AppOpenAdAdapter::IsWatchingAds());
  strategy_.AnswerFromSdkThread(true);
  EXPECT_TRUE(AppOpenAdAdapter::IsWatchingAds()) << "finished on the main thread, not on the SDK's";
  // Only this turn of the loop delivers the true answer and clears the status. The refused show
  // was answered first, so the list reads false, then true, both on the main thread.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(AppOpenAdAdapter::IsWatchingAds());
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
}

TEST_F(VelmoAdServiceTest, AFaultingShowStillAnswersTheGameThenFails) {
  qa_test::QaSession qa;
  StartWithTestStrategy();
  strategy_.asyncFailure = std::make_exception_ptr(std::runtime_error("sdk crashed"));
  std::optional<bool> called;
  std::string failure;
  engine::SpawnWith<bool>(VelmoAdService::ShowRewardedAdAsync([&](bool shown) { called = shown; }),
                          [&](std::exception_ptr e, std::optional<bool>) { failure = engine::ExceptionMessage(e); });
  ASSERT_TRUE(RunUntilIdle());
  // The game's callback still gets false, so a game waiting only on it does not hang, while the
  // awaiting caller receives the exception itself.
  EXPECT_EQ(called, false);
  EXPECT_EQ(failure, "sdk crashed");
  // The status must be cleared on the failure path too, or app-open ads would stay off after one
  // crashed show.
  EXPECT_FALSE(AppOpenAdAdapter::IsWatchingAds());
  auto results = qa.Views("AD_SHOW_RESULT");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].description, "rewarded show result returned to game: False");

  // A show that works gives its result.
  strategy_.asyncFailure = nullptr;
  std::optional<bool> shown;
  engine::SpawnWith<bool>(VelmoAdService::ShowInterstitialAsync(), [&](std::exception_ptr, std::optional<bool> r) { shown = r; });
  // True before the loop is turned: the show begins as soon as it is spawned, and the status is
  // set with it.
  EXPECT_TRUE(AppOpenAdAdapter::IsWatchingAds());
  strategy_.asyncShow->TrySetResult(true);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(shown, true);
  EXPECT_FALSE(AppOpenAdAdapter::IsWatchingAds());
}

TEST_F(VelmoAdServiceTest, ABannerClickSetsTheSafeExitFirstAndARevenueHandlerMayThrow) {
  StartWithTestStrategy();
  std::optional<bool> safeExitSeen;
  // Reads the status from inside the event, so true means the facade set it before passing the
  // click on to the game.
  auto click = VelmoAdService::BannerAdClicked().Add([&] { safeExitSeen = AppOpenAdAdapter::IsSafeExit(); });
  strategy_.Click();
  EXPECT_EQ(safeExitSeen, true);

  int reached = 0;
  // Added before the counting handler, so reached can only become 1 if the exception is caught per
  // handler and the next one is still called.
  auto thrower = VelmoAdService::OnAdMobAdRevenuePaid().Add(
      [](auto, const std::string&, const adnetwork::AdValue&, const adnetwork::ResponseInfo*) {
        throw std::runtime_error("bad handler");
      });
  auto counter = VelmoAdService::OnAdMobAdRevenuePaid().Add(
      [&](auto, const std::string&, const adnetwork::AdValue&, const adnetwork::ResponseInfo*) { ++reached; });
  strategy_.Paid();
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(log_.Contains("bad handler"));
}

TEST_F(VelmoAdServiceTest, OnlyTheMediationFirstStrategyRaisesMaxRevenue) {
  struct Case {
    std::string extra;
    size_t maxSubscribers;
  };
  // With the value 1 the facade leaves the mediation's revenue event without subscribers; with 0
  // it adds exactly one.
  for (const auto& c : std::vector<Case>{{R"("_androidMediation": 1)", 0u}, {R"("_androidMediation": 0)", 1u}}) {
    SCOPED_TRACE(c.extra);
    // Both rounds share static state, so the facade and the mediation instance are reset; a
    // subscriber from an earlier round would otherwise spoil the count.
    Reset();
    Velmo::AdService::Mediation::MaxAdmobAdMediation::ResetForTesting();
    AllowAds(true);
    VelmoAdService::InitAdManager(Settings(c.extra));
    ASSERT_TRUE(VelmoAdService::IsAdManagerInitialized());
    EXPECT_EQ(Velmo::AdService::Mediation::MaxAdmobAdMediation::Instance().MaxAdRevenuePaid().Count(), c.maxSubscribers);
    RunFor(engine::seconds(2));
  }
  int raised = 0;
  auto listening = VelmoAdService::OnMaxAdRevenuePaid().Add([&](const admediation::AdInfo&) { ++raised; });
  // Relies on the last case of the table, the one with a subscriber, still being in force. Putting
  // the cases in another order would leave nobody to pass the event on.
  Velmo::AdService::Mediation::MaxAdmobAdMediation::Instance().MaxAdRevenuePaid().RaiseEach({}, admediation::AdInfo{});
  EXPECT_EQ(raised, 1);
}

// The game's configuration with an app-open ad at every return to the app.
class AppOpenOnResume : public Velmo::AdService::Core::IVelmoAdServiceConfigApplier {
 public:
  void Apply(Velmo::AdService::Core::VelmoAdServiceConfig& config) override {
    config.AppOpenAdShouldShowGetter = [] { return true; };
    config.AppOpenAdShouldShowOnResumeGetter = [] { return true; };
    // Both intervals are 0 so that neither can hold back an ad during the one-second trips below;
    // a missing ad then points to the watching status.
    config.AppOpenAdOnResumeShowIntervalInSecondGetter = [] { return 0; };
    config.AppOpenAdSafeExistIntervalInSecondGetter = [] { return 0; };
  }
};

TEST_F(VelmoAdServiceTest, ARewardedAdAnsweredAtItsRewardKeepsAppOpenAdsOffUntilThePlayerClosesIt) {
  AppOpenOnResume applier;
  // Applied before the start, so the getters are in place when the app-open adapter is set up.
  Velmo::AdService::Core::VelmoAdServiceConfig::Configure(&applier);
  VelmoAdService::InitAdManager(Settings(R"("_adMobAndroidAppOpenAdUnitId": "unit-app-open")"));
  RunFor(engine::seconds(25));
  ASSERT_TRUE(AppOpenAdAdapter::IsInitialized());
  // The reward comes at 5 seconds and the ad stays up afterwards. Running for 6 seconds therefore
  // leaves the game answered while the ad is still on screen.
  admediation::MaxSdk::Script().ScriptShow("max-rewarded", scripted::ShowOutcome::RewardAtVideoEnd(engine::seconds(5)));
  std::vector<bool> answers;
  VelmoAdService::ShowRewardedAd([&](bool rewarded) { answers.push_back(rewarded); });
  RunFor(engine::seconds(6));
  EXPECT_EQ(answers, std::vector<bool>{true});

  auto appOpenShows = [] {
    size_t shows = 0;
    for (const auto& call : adnetwork::MobileAds::Calls(adnetwork::MobileAds::Kind::ShowAd))
      shows += call.adUnitId == "unit-app-open";
    return shows;
  };
  // Plays a trip away from the app and back, with a second of loop time after each change so that
  // its handlers can act.
  auto awayAndBack = [this] {
    adnetwork::AppStateEventNotifier::NotifyForTesting(adnetwork::AppState::Background);
    RunFor(engine::seconds(1));
    adnetwork::AppStateEventNotifier::NotifyForTesting(adnetwork::AppState::Foreground);
    RunFor(engine::seconds(1));
  };
  awayAndBack();
  EXPECT_EQ(appOpenShows(), 0u) << "no app-open ad over the rewarded ad still up";
  EXPECT_TRUE(AppOpenAdAdapter::IsWatchingAds());

  // Closing the ad, not the reward, is what ends the status. The same trip that showed nothing
  // before must now give exactly one app-open ad.
  ASSERT_TRUE(admediation::MaxSdk::CloseShownAd());
  RunFor(engine::seconds(1));
  EXPECT_FALSE(AppOpenAdAdapter::IsWatchingAds());
  awayAndBack();
  EXPECT_EQ(appOpenShows(), 1u);
}

}  // namespace
