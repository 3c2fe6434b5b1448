/*
 * Exercises the AdMob adapter against a scripted ad SDK on virtual time, from SDK start through
 * banner, interstitial and rewarded ads to revenue reports. A test usually scripts the SDK's
 * outcomes first, then calls the adapter, lets time run and compares the adapter's answers with
 * the SDK calls that were recorded. Scripting has to come before the call it affects, because an
 * outcome is used up when the load or show happens. Many waits are chosen to fall just before or
 * just after one of the adapter's own delays, so changing a delay there means changing the waits
 * here.
 */
#include "Runtime/AdService/Adapters/AdMob/AdMobAdAdapter.h"

#include <gtest/gtest.h>

#include <thread>

#include "Runtime/Privacy/VelmoGdprManager.h"
#include "platform/adnetwork/BannerView.h"
#include "platform/adnetwork/InterstitialAdPreloader.h"
#include "platform/adnetwork/RewardedAdPreloader.h"
#include "tests/Runtime/AdService/AdMobFixture.h"

namespace {
using Velmo::AdService::Adapters::AdMob::AdMobAdAdapter;
using Velmo::AdService::Core::VelmoAdType;
using adnetwork::MobileAds;
using Kind = adnetwork::MobileAds::Kind;
using Result = AdMobAdAdapter::RewardedAdResult;
using State = AdMobAdAdapter::InitState;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using namespace std::chrono_literals;

class AdMobAdAdapterTest : public ad_service_test::AdMobFixture {
 protected:
  // The settings with the ad unit ids are put in place before any test calls Init.
  AdMobAdAdapterTest() { UseSettings(AdMobSettings()); }

  // Starts the adapter and runs until both preloaders have filled their buffers.
  void StartAndPreload(bool banner = true, bool interstitial = true) {
    adapter_->Init(adnetwork::AdPosition::Bottom, banner, interstitial);
    // Six seconds cover the interstitial preload about 3 s after the SDK is ready, the rewarded
    // one about 2 s later, and the time to fill.
    RunFor(6s);
  }
  // Notes the adapter's events by name.
  void Watch() {
    // Returns a callback that appends the given name, so events_ keeps the order in which
    // different events arrived.
    auto note = [this](const char* name) { return [this, name] { events_.push_back(name); }; };
    handles_.push_back(adapter_->Initialized().Add(note("Initialized")));
    handles_.push_back(adapter_->BannerViewLoaded().Add(note("BannerViewLoaded")));
    handles_.push_back(adapter_->BannerViewLoadFailed().Add(note("BannerViewLoadFailed")));
    handles_.push_back(adapter_->BannerViewShown().Add(note("BannerViewShown")));
    handles_.push_back(adapter_->BannerAdDestroyed().Add(note("BannerAdDestroyed")));
    handles_.push_back(adapter_->RewardedAdLoaded().Add(note("RewardedAdLoaded")));
    // One paid event becomes a line of type number, unit, value and whether response info came
    // with it, such as "1 unit-inter 7000 info".
    auto paid = [this](VelmoAdType type, const std::string& unit, const adnetwork::AdValue& value,
                       const adnetwork::ResponseInfo* info) {
      paid_.push_back(std::to_string(int(type)) + " " + unit + " " + std::to_string(value.value) +
                      (info ? " info" : " none"));
    };
    handles_.push_back(adapter_->BannerViewAdPaid().Add(paid));
    handles_.push_back(adapter_->InterstitialAdPaid().Add(paid));
    handles_.push_back(adapter_->RewardedAdPaid().Add(paid));
  }
  size_t CountOf(const std::string& event) const { return size_t(std::count(events_.begin(), events_.end(), event)); }
  // Both preloaders record the same kind of call, so they can only be told apart by ad unit.
  std::vector<adnetwork::MobileAds::Call> PreloadsOf(const std::string& unit) {
    std::vector<adnetwork::MobileAds::Call> out;
    for (auto& call : Calls(Kind::Preload))
      if (call.adUnitId == unit) out.push_back(call);
    return out;
  }

  // Members are destroyed in reverse order: the subscriptions in handles_ go first, while the
  // adapter and the lists their callbacks write to still exist.
  std::unique_ptr<AdMobAdAdapter> adapter_ = std::make_unique<AdMobAdAdapter>();
  std::vector<std::string> events_, paid_;
  std::vector<engine::Subscription> handles_;
};

TEST_F(AdMobAdAdapterTest, StartsTheSdkOnceThenTheBannerAtOnceAndThePreloadersAfterTheirWaits) {
  Watch();
  // The SDK start stays open until the test completes it, which keeps the adapter in Initializing
  // while Init is called a second time. The single Initialize call below shows that the second one
  // was ignored.
  MobileAds::ScriptInit({MobileAds::InitOutcome::Kind::WhenTold});
  adapter_->Init(adnetwork::AdPosition::Top, true, true);
  adapter_->Init(adnetwork::AdPosition::Top, true, true);
  EXPECT_EQ(adapter_->InitializationState(), State::Initializing);
  ASSERT_EQ(Calls(Kind::Initialize).size(), 1u);
  ASSERT_EQ(Calls(Kind::SetRequestConfiguration).size(), 1u);
  EXPECT_EQ(Calls(Kind::SetRequestConfiguration)[0].configuration.tagForChildDirectedTreatment,
            adnetwork::RequestConfiguration::TagForChildDirectedTreatment::Unspecified);
  EXPECT_TRUE(Calls(Kind::SetiOSAppPauseOnBackground)[0].flag);

  // The SDK's notice comes on the main thread, yet is acted on only at the next frame.
  MobileAds::SetDelivery(MobileAds::Delivery::Inline);
  ASSERT_TRUE(MobileAds::CompleteInitialization());
  EXPECT_EQ(adapter_->InitializationState(), State::Initializing);
  Frame();
  EXPECT_EQ(adapter_->InitializationState(), State::Initialized);
  EXPECT_EQ(events_, std::vector<std::string>{"Initialized"});
  ASSERT_EQ(Calls(Kind::CreateBannerView).size(), 1u);
  EXPECT_EQ(Calls(Kind::CreateBannerView)[0].position, adnetwork::AdPosition::Top);
  EXPECT_TRUE(Calls(Kind::CreateBannerView)[0].size.adaptive);
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), 1u);

  const double ready = Now();
  // The waits bracket each delay: nothing at 2.9 s, the interstitial preload by 3.1 s, still no
  // rewarded one at 4.9 s, and that one by 5.1 s.
  RunFor(2900ms);
  EXPECT_TRUE(Calls(Kind::Preload).empty());
  RunFor(200ms);
  ASSERT_EQ(PreloadsOf(kInterstitial).size(), 1u);
  EXPECT_EQ(PreloadsOf(kInterstitial)[0].bufferSize, 2);
  RunFor(1800ms);
  EXPECT_TRUE(PreloadsOf(kRewarded).empty());
  RunFor(200ms);
  ASSERT_EQ(PreloadsOf(kRewarded).size(), 1u);
  EXPECT_EQ(PreloadsOf(kRewarded)[0].bufferSize, 3);
  EXPECT_NEAR(Now() - ready, 5.1, 0.05);
  // Nothing waits on the preloads: the loop idles with the buffers kept filled.
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_TRUE(adapter_->IsInterstitialReady());
  EXPECT_TRUE(adapter_->IsRewardedReady());
  EXPECT_GE(CountOf("RewardedAdLoaded"), 1u);
  // One banner, two buffered interstitials and three buffered rewarded ads, matching the buffer
  // sizes checked above.
  EXPECT_EQ(AdRecords("LOADED").size(), 1u + 2u + 3u);
  EXPECT_EQ(qa_.Views("SDK_INIT").size(), 1u);
}

TEST_F(AdMobAdAdapterTest, AStartThatThrowsIsReportedAndMayBeTriedAgain) {
  MobileAds::ScriptInit({MobileAds::InitOutcome::Kind::Throw, {}, "no network"});
  adapter_->Init(adnetwork::AdPosition::Bottom, true, true);
  // The state has to fall back from Initializing, or the next Init would be ignored as a repeat.
  EXPECT_EQ(adapter_->InitializationState(), State::NotInitialized);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] AdMobMediationManager.Init() failed: no network"));
  ASSERT_EQ(qa_.Views("SDK_INIT").size(), 1u);

  // The default outcome replaces the throwing one, so the second start succeeds.
  MobileAds::ScriptInit({});
  adapter_->Init(adnetwork::AdPosition::Bottom, true, true);
  RunFor(100ms);
  EXPECT_EQ(adapter_->InitializationState(), State::Initialized);
  EXPECT_EQ(Calls(Kind::Initialize).size(), 2u);
}

TEST_F(AdMobAdAdapterTest, ANetworkBlockedForAllStartsNothingAndRefusesEveryShow) {
  // The block has to be in place before Init, which is where the adapter checks it.
  BlockOnThisDevice("admob", "all");
  adapter_->Init(adnetwork::AdPosition::Bottom, true, true);
  RunFor(6s);
  EXPECT_EQ(adapter_->InitializationState(), State::NotInitialized);
  // Not even the SDK's Initialize was called, so the block takes effect before anything reaches
  // the SDK.
  EXPECT_TRUE(MobileAds::Calls().empty());
  EXPECT_FALSE(adapter_->TryShowBannerView());
  EXPECT_TRUE(log_.Contains("AdManager::AdMobMediationManager: TryShowBannerView() --> NotInitialized!"));
  std::vector<bool> shown;
  std::vector<Result> results;
  adapter_->PollAndShowInterstitialAd([&](bool ok) { shown.push_back(ok); });
  adapter_->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
  // No frame has run since the two requests, so both refusals were given inside the calls
  // themselves. A caller waiting for its answer is not left hanging.
  EXPECT_EQ(shown, std::vector<bool>{false});
  EXPECT_EQ(results, std::vector<Result>{Result::NotLoaded});
}

TEST_F(AdMobAdAdapterTest, InterstitialsSwitchedOffStillLeaveRewardedPreloading) {
  StartAndPreload(true, false);
  EXPECT_TRUE(PreloadsOf(kInterstitial).empty());
  EXPECT_TRUE(log_.Contains(
      "AdMobAdAdapter --> GetPreloadConfiguration()  Ad format: INTERSTITIAL --> initializeAdFlag is : False"));
  EXPECT_FALSE(adapter_->IsInterstitialReady());
  // Starts as true so that the false below can only come from the callback having run.
  bool answered = true;
  adapter_->PollAndShowInterstitialAd([&](bool ok) { answered = ok; });
  EXPECT_FALSE(answered);
  EXPECT_TRUE(log_.Contains("AdManager::AdMobMediationManager: preloaded interstitial ad is unavailable."));
  EXPECT_EQ(PreloadsOf(kRewarded).size(), 1u);
  EXPECT_TRUE(adapter_->IsRewardedReady());
}

TEST_F(AdMobAdAdapterTest, TwoInterstitialsBackToBackEachAnswerOnceAndTheFirstGoesWhenTheSecondIsTaken) {
  StartAndPreload();
  std::vector<std::string> answers;
  adapter_->PollAndShowInterstitialAd([&](bool ok) { answers.push_back(std::string("first ") + (ok ? "1" : "0")); });
  // An unscripted show stays up until the test closes it, so no answer may have come yet.
  RunFor(100ms);
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(100ms);
  EXPECT_EQ(answers, std::vector<std::string>{"first 1"});
  // Closing does not destroy the ad. The adapter keeps it until the next one is taken, which is
  // why the count becomes 1 right after the second request.
  EXPECT_TRUE(Calls(Kind::DestroyAd).empty());

  adapter_->PollAndShowInterstitialAd([&](bool ok) { answers.push_back(std::string("second ") + (ok ? "1" : "0")); });
  EXPECT_EQ(Calls(Kind::DestroyAd).size(), 1u);
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(100ms);
  EXPECT_EQ(answers, (std::vector<std::string>{"first 1", "second 1"}));
  EXPECT_EQ(AdRecords("SHOWN").size(), 2u);
  EXPECT_TRUE(log_.Contains("AdManager::AdMobMediationManager: Interstitial ad full screen content closed."));
}

TEST_F(AdMobAdAdapterTest, AShowAskedForWhileOneIsOnAnswersAtOnceAndLeavesTheFirstAlone) {
  StartAndPreload();
  std::vector<bool> first, second;
  adapter_->PollAndShowInterstitialAd([&](bool ok) { first.push_back(ok); });
  adapter_->PollAndShowInterstitialAd([&](bool ok) { second.push_back(ok); });
  // The refusal comes before any frame runs. The ad on screen must not be destroyed by it, since
  // its close still has to answer the first request.
  EXPECT_EQ(second, std::vector<bool>{false});
  EXPECT_TRUE(Calls(Kind::DestroyAd).empty());
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(100ms);
  EXPECT_EQ(first, std::vector<bool>{true});

  // A rewarded ad closed without a reward: its Cancelled is pending through the close wait.
  MobileAds::Script().ScriptShow(kRewarded, ShowOutcome::Close(200ms, ShowOutcome::Reward::None));
  std::vector<Result> rewarded, extra;
  adapter_->PollAndShowRewardedAd([&](Result r) { rewarded.push_back(r); });
  // The ad closed at 200 ms and the wait for a late reward runs until about 1.2 s, so at 500 ms
  // the first request is still open.
  RunFor(500ms);
  adapter_->PollAndShowRewardedAd([&](Result r) { extra.push_back(r); });
  EXPECT_EQ(extra, std::vector<Result>{Result::NotLoaded});
  EXPECT_EQ(Calls(Kind::DestroyAd).size(), 0u);
  // Brings the time to 1.5 s, past the end of the close wait. The first request gets its own
  // Cancelled, and the refused one gets no second answer.
  RunFor(1s);
  EXPECT_EQ(rewarded, std::vector<Result>{Result::Cancelled});
  EXPECT_EQ(extra, std::vector<Result>{Result::NotLoaded});
}

TEST_F(AdMobAdAdapterTest, ReadinessSaysWhatAShowWouldDoWhileOneIsOnAndThroughTheCloseWait) {
  StartAndPreload();
  // The buffers still hold ads while one is on screen.
  adapter_->PollAndShowInterstitialAd({});
  EXPECT_FALSE(adapter_->IsInterstitialReady());
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(100ms);
  EXPECT_TRUE(adapter_->IsInterstitialReady());

  // Rewarded at the reward, closed just after: the show still counts for the second after.
  MobileAds::Script().ScriptShow(kRewarded, ShowOutcome::Close(200ms));
  std::vector<Result> first;
  adapter_->PollAndShowRewardedAd([&](Result r) { first.push_back(r); });
  EXPECT_FALSE(adapter_->IsRewardedReady());
  // At 500 ms the reward has been given and the ad has closed, but the show counts as in flight
  // until about 1.2 s. Readiness must say no for as long as a request would be refused.
  RunFor(500ms);
  ASSERT_EQ(first, std::vector<Result>{Result::Rewarded});
  EXPECT_FALSE(adapter_->IsRewardedReady());
  std::vector<Result> during;
  adapter_->PollAndShowRewardedAd([&](Result r) { during.push_back(r); });
  EXPECT_EQ(during, std::vector<Result>{Result::NotLoaded});
  RunFor(1s);
  EXPECT_TRUE(adapter_->IsRewardedReady());
  std::vector<Result> after;
  adapter_->PollAndShowRewardedAd([&](Result r) { after.push_back(r); });
  // The interstitial, the first rewarded ad and the last one. The request made during the close
  // wait never reached the SDK.
  EXPECT_EQ(Calls(Kind::ShowAd).size(), 3u);
}

TEST_F(AdMobAdAdapterTest, ARewardedCloseWaitsASecondForTheRewardBeforeItCancels) {
  StartAndPreload();
  struct Case {
    ShowOutcome::Reward reward;
    std::vector<Result> expected;
  };
  // A cancel after an earlier rewarded ad granted its reward; then a reward that lands after the
  // close but inside the wait.
  const std::vector<Case> cases = {{ShowOutcome::Reward::BeforeClose, {Result::Rewarded}},
                                   {ShowOutcome::Reward::None, {Result::Cancelled}},
                                   {ShowOutcome::Reward::AfterClose, {Result::Rewarded}}};
  // The cases share one adapter and their order matters: the None case follows a granted reward,
  // so a reward flag left over from the earlier show would turn its Cancelled into Rewarded.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.reward));
    MobileAds::Script().ScriptShow(kRewarded, ShowOutcome::Close(200ms, c.reward));
    std::vector<Result> results;
    adapter_->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
    // The ad closes at 200 ms and the wait ends at about 1.2 s, so at 1 s a close without a reward
    // must still be unanswered.
    RunFor(1s);
    if (c.reward == ShowOutcome::Reward::None) {
      EXPECT_TRUE(results.empty());
    }
    // Passes the end of the wait, and also frees the adapter for the next case, which would
    // otherwise be refused.
    RunFor(1s);
    EXPECT_EQ(results, c.expected);
  }
  // Only the None case may log False. With AfterClose the reward arrives inside the wait, so that
  // show must not be logged as unrewarded.
  EXPECT_EQ(log_.Count("AdManager::AdMobMediationManager: Rewarded ad full screen content closed. : False"), 1u);
}

TEST_F(AdMobAdAdapterTest, AShowThatFailsAnswersOnceAndIsReported) {
  StartAndPreload();
  // Each scripted failure belongs to its own ad unit, so the two shows fail with different codes
  // and messages.
  MobileAds::Script().ScriptShow(kInterstitial, ShowOutcome::Fail(7, "stale"));
  MobileAds::Script().ScriptShow(kRewarded, ShowOutcome::Fail(8, "gone"));
  std::vector<bool> shown;
  std::vector<Result> results;
  adapter_->PollAndShowInterstitialAd([&](bool ok) { shown.push_back(ok); });
  adapter_->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
  // Two seconds outlast the rewarded close wait, so a second answer to either request would be
  // caught here.
  RunFor(2s);
  EXPECT_EQ(shown, std::vector<bool>{false});
  EXPECT_EQ(results, std::vector<Result>{Result::FailedToDisplay});
  EXPECT_EQ(AdRecords("SHOW_FAILED").size(), 2u);
  EXPECT_TRUE(log_.Contains("Interstitial ad failed to open full screen content with error : Code: 7, Message: stale"));
}

TEST_F(AdMobAdAdapterTest, AFailingBannerIsRetriedOnTheDoublingScheduleUntilItsFirstLoad) {
  Watch();
  // Three failures are queued. The fourth load finds the queue empty and falls back to the
  // default, which fills.
  for (int i = 0; i < 3; ++i) MobileAds::Script().ScriptLoad(kBanner, LoadOutcome::NoFill(3, "No fill.", 0ms));
  adapter_->Init(adnetwork::AdPosition::Bottom, true, true);
  std::vector<double> loads;
  const double start = Now();
  // Notes the time whenever the load count grows and stops at the fourth load. The cap of 1200
  // frames ends the loop if a retry does not come.
  for (int i = 0; i < 20 * 60; ++i) {
    Frame();
    auto count = Calls(Kind::LoadBanner).size();
    if (count > loads.size()) loads.push_back(Now() - start);
    if (count == 4) break;
  }
  ASSERT_EQ(loads.size(), 4u);
  // The wait doubles with each failure in a row: 2 s, 4 s, then 8 s.
  EXPECT_NEAR(loads[1] - loads[0], 2.0, 0.1);
  EXPECT_NEAR(loads[2] - loads[1], 4.0, 0.1);
  EXPECT_NEAR(loads[3] - loads[2], 8.0, 0.1);
  RunFor(1s);
  EXPECT_EQ(CountOf("BannerViewLoadFailed"), 3u);
  EXPECT_EQ(CountOf("BannerViewLoaded"), 1u);
  // The retries load into the same view instead of creating another one.
  EXPECT_EQ(Calls(Kind::CreateBannerView).size(), 1u);

  // After the first load a failed refresh keeps the ad and schedules nothing.
  MobileAds::Script().ScriptLoad(kBanner, LoadOutcome::NoFill(3, "No fill.", 0ms));
  ASSERT_TRUE(MobileAds::RefreshBanner(kBanner));
  // Far longer than the longest wait seen above, so a retry scheduled by the failed refresh would
  // have shown up as a fifth load.
  RunFor(70s);
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), 4u);
  EXPECT_TRUE(log_.Contains("AdManager::AdMobMediationManager: Banner refresh failed, keeping the loaded ad : "));

  // The success reset the count: a new view's first failure waits 2 s again.
  adapter_->DestroyBannerView();
  MobileAds::Script().ScriptLoad(kBanner, LoadOutcome::NoFill(3, "No fill.", 0ms));
  // With no view left, this call creates one and starts the fifth load, but answers false because
  // nothing is loaded yet.
  EXPECT_FALSE(adapter_->TryShowBannerView());
  // At 1.9 s only the fifth load has been made, and by 2.1 s the sixth. Had the doubling gone on
  // from 8 s, the retry would not have come this soon.
  RunFor(1900ms);
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), 5u);
  RunFor(200ms);
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), 6u);
}

TEST_F(AdMobAdAdapterTest, ARetryPendingWhenTheBannerIsDestroyedRequestsNothing) {
  MobileAds::Script().ScriptLoad(kBanner, LoadOutcome::NoFill(3, "No fill.", 0ms));
  adapter_->Init(adnetwork::AdPosition::Bottom, true, true);
  // Stops between the failed load and its retry at 2 s, so the retry is pending when the banner is
  // destroyed.
  RunFor(500ms);
  ASSERT_EQ(Calls(Kind::LoadBanner).size(), 1u);
  adapter_->DestroyBannerView();
  // Runs well past the time the retry was due. A retry that ignored the destroy would load again
  // or create a second view.
  RunFor(10s);
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), 1u);
  EXPECT_EQ(Calls(Kind::CreateBannerView).size(), 1u);
}

TEST_F(AdMobAdAdapterTest, ABannerShowsOnlyOnceLoadedAndFollowsHideAndDestroy) {
  Watch();
  adapter_->Init(adnetwork::AdPosition::Bottom, true, true);
  // Long enough for the SDK to be ready but not for the banner's load to be answered, hence "Not
  // loaded!" and not "NotInitialized!".
  RunFor(100ms);
  EXPECT_FALSE(adapter_->TryShowBannerView());
  EXPECT_TRUE(log_.Contains("AdManager::AdMobMediationManager: TryShowBannerView() --> Not loaded!"));
  RunFor(1s);
  EXPECT_TRUE(adapter_->TryShowBannerView());
  EXPECT_TRUE(adapter_->IsBannerViewVisible());
  EXPECT_EQ(CountOf("BannerViewShown"), 1u);
  adapter_->HideBannerView();
  EXPECT_FALSE(adapter_->IsBannerViewVisible());
  adapter_->DestroyBannerView();
  EXPECT_EQ(CountOf("BannerAdDestroyed"), 1u);
  EXPECT_EQ(Calls(Kind::DestroyBanner).size(), 1u);
  // With no view the next show asks for a new banner.
  EXPECT_FALSE(adapter_->TryShowBannerView());
  EXPECT_EQ(Calls(Kind::CreateBannerView).size(), 2u);
}

TEST_F(AdMobAdAdapterTest, ADoNotSellChangeRebuildsTheBannerAndBothPreloadersOnlyOnceTheSdkIsReady) {
  // The join makes sure the subscribers have run on the other thread before the test goes on, so
  // any SDK call made directly from there would already be recorded.
  auto publishFromAnotherThread = [](bool value) {
    std::thread([value] { Velmo::VelmoGdprManager::DoNotSellChanged().RaiseEach({}, value); }).join();
  };
  SetDoNotSell(true);
  MobileAds::ScriptInit({MobileAds::InitOutcome::Kind::WhenTold});
  adapter_->Init(adnetwork::AdPosition::Bottom, true, true);
  // A change that arrives while the SDK is still starting must not build a banner. The first one
  // comes from the normal start once the SDK is ready.
  publishFromAnotherThread(true);
  RunFor(100ms);
  EXPECT_EQ(Calls(Kind::CreateBannerView).size(), 0u);
  ASSERT_TRUE(MobileAds::CompleteInitialization());
  RunFor(6s);
  // The banner has to be visible before the change, so that the check at the end can tell whether
  // visibility was carried over.
  ASSERT_TRUE(adapter_->TryShowBannerView());
  const auto preloadsBefore = Calls(Kind::Preload).size();
  ASSERT_EQ(preloadsBefore, 2u);

  publishFromAnotherThread(true);
  // Handed to the main thread: nothing happens on the publisher's thread.
  EXPECT_EQ(Calls(Kind::DestroyBanner).size(), 0u);
  RunFor(1s);
  EXPECT_EQ(Calls(Kind::DestroyBanner).size(), 1u);
  EXPECT_EQ(Calls(Kind::CreateBannerView).size(), 2u);
  // One for the interstitial preloader and one for the rewarded one. Each is destroyed and started
  // again so that its requests carry the new choice.
  EXPECT_EQ(Calls(Kind::DestroyPreload).size(), 2u);
  auto preloads = Calls(Kind::Preload);
  ASSERT_EQ(preloads.size(), 4u);
  // Entries 0 and 1 are the preloads from the start, 2 and 3 the rebuilt ones.
  for (size_t i = 2; i < 4; ++i) EXPECT_EQ(preloads[i].request.Extras.at("rdp"), "1");
  EXPECT_EQ(Calls(Kind::LoadBanner).back().request.Extras.at("rdp"), "1");
  // The new banner is as visible as the old one was.
  EXPECT_TRUE(adapter_->IsBannerViewVisible());
  EXPECT_FALSE(Calls(Kind::ShowBanner).empty());
}

TEST_F(AdMobAdAdapterTest, APaidNoticeReportsRevenueAlsoWithoutAViewOrCurrentAd) {
  Watch();
  // Ad analytics sends revenue only for an attributed install.
  Engine().prefs().SetString("Adj_OfferId_Info", "0b6c3c0e-51d4-4c4e-9a3e-6f1f4f8e2a10");
  // The values are set before the start, so the first ads loaded already carry them.
  MobileAds::SetPaidValue(kBanner, {2500, "USD", adnetwork::AdValue::PrecisionType::Precise});
  MobileAds::SetPaidValue(kInterstitial, {7000, "EUR", adnetwork::AdValue::PrecisionType::Estimated});
  StartAndPreload();
  ASSERT_TRUE(adapter_->TryShowBannerView());
  // The banner's paid notice is on its way to the main thread when the banner goes.
  MobileAds::SetDelivery(MobileAds::Delivery::Inline);
  adapter_->PollAndShowInterstitialAd({});
  // No frame has run since the interstitial was shown, so the view is gone before the banner's
  // notice is handled.
  adapter_->DestroyBannerView();
  RunFor(100ms);
  // The banner's line ends in "none" because its view no longer exists to give response info, yet
  // the revenue is still reported. The interstitial still has its ad and so its info.
  EXPECT_EQ(paid_, (std::vector<std::string>{"0 unit-banner 2500 none", "1 unit-inter 7000 info"}));
  EXPECT_TRUE(log_.Contains("Banner view paid 2500 USD."));
  EXPECT_TRUE(log_.Contains("Interstitial ad paid 7000 EUR."));
  EXPECT_EQ(AdRecords("REVENUE").size(), 2u);
  // Ad analytics takes both records (and drops them: its service has not started).
  EXPECT_EQ(log_.Count("[AdAnalytics] LogEvent: dropped (not initialized)"), 2u);
}

TEST_F(AdMobAdAdapterTest, ShowsAskedWhileAThrownBannerLoadWaitsForItsRetryAddNoLoadOrRetryOfTheirOwn) {
  StartAndPreload();
  // A new banner after the first one goes.
  adapter_->DestroyBannerView();
  // The start has already made banner loads, so the checks below count from here.
  const size_t before = Calls(Kind::LoadBanner).size();
  MobileAds::Script().ScriptLoad(kBanner, LoadOutcome::Throw("banner load threw"));
  EXPECT_FALSE(adapter_->TryShowBannerView());
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), before + 1);
  // The view exists now and its retry is pending. These calls must neither load at once nor
  // schedule a retry of their own.
  EXPECT_FALSE(adapter_->TryShowBannerView());
  EXPECT_FALSE(adapter_->TryShowBannerView());
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), before + 1) << "the retry alone asks again";
  // A minute leaves room for any extra retry to fire, so exactly one further load means that just
  // one was pending.
  RunFor(60s);
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), before + 2) << "one retry, and no load over the loaded banner";
  EXPECT_TRUE(adapter_->TryShowBannerView());
}

TEST_F(AdMobAdAdapterTest, AThrowingFirstBannerLoadStillStartsThePreloadersAndTheBannerTakesItsRetry) {
  // This load runs during the adapter's start. If the exception escaped, the preloaders that are
  // started after the banner would not come up.
  MobileAds::Script().ScriptLoad(kBanner, LoadOutcome::Throw("banner load threw"));
  // The 6 s in here cover the banner's retry at 2 s as well as both preload delays.
  StartAndPreload();
  EXPECT_EQ(PreloadsOf(kInterstitial).size(), 1u);
  EXPECT_EQ(PreloadsOf(kRewarded).size(), 1u);
  EXPECT_TRUE(adapter_->IsInterstitialReady());
  EXPECT_TRUE(adapter_->IsRewardedReady());
  // Asked for again 2 s after the throw, as after a failed first load; then it shows.
  EXPECT_EQ(Calls(Kind::LoadBanner).size(), 2u);
  EXPECT_TRUE(adapter_->TryShowBannerView());
}

}  // namespace
