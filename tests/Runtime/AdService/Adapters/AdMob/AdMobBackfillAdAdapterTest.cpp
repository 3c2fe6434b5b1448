/*
 * Exercises the AdMob backfill adapter against a scripted ad SDK in virtual time: staged start-up,
 * retries after failed or throwing loads, choice of rewarded unit, answers to show requests and
 * rebuilding of the banner. A test scripts outcomes first, then creates the adapter with Start or
 * Ready, moves time on with RunFor or Frame, and judges the result from the recorded SDK calls,
 * the answers and the log. Outcomes for first loads must be scripted before the adapter starts,
 * because the banner is requested almost at once. Much of the timing rests on three figures: 8 s
 * to the interstitial, 18 s to the rewarded units and 2 s to a first retry.
 */
#include "Runtime/AdService/Adapters/AdMob/AdMobBackfillAdAdapter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/engine/Application.h"
#include "platform/scripted/AdScreen.h"
#include "tests/Runtime/AdService/MediationFixture.h"

namespace {
using adnetwork::MobileAds;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using Velmo::AdService::Adapters::AdMob::AdMobBackfillAdAdapter;
using InitState = AdMobBackfillAdAdapter::InitState;
using Result = AdMobBackfillAdAdapter::RewardedAdResult;

class AdMobBackfillAdAdapterTest : public ad_service_test::MediationFixture {
 protected:
  // Gives each test the default settings. A test that needs another rewarded list calls
  // UseSettings again before it creates its adapter.
  AdMobBackfillAdAdapterTest() { UseSettings(Settings()); }

  // Returns before any virtual time has passed, so a test can still watch the start-up itself.
  std::shared_ptr<AdMobBackfillAdAdapter> Start() {
    auto adapter = std::make_shared<AdMobBackfillAdAdapter>();
    adapter->Init(adnetwork::AdPosition::Bottom, true, true);
    return adapter;
  }
  // Started, with the rewarded units up and every first ad loaded.
  std::shared_ptr<AdMobBackfillAdAdapter> Ready() {
    auto adapter = Start();
    RunFor(std::chrono::seconds(19));
    return adapter;
  }
  // An empty unit counts the calls of that kind for all units. Requests that throw or fail are
  // counted too, which is what the retry tests rely on.
  static size_t Count(MobileAds::Kind kind, const std::string& unit = {}) {
    size_t count = 0;
    for (const auto& call : MobileAds::Calls(kind))
      if (unit.empty() || call.adUnitId == unit) ++count;
    return count;
  }
};

TEST_F(AdMobBackfillAdAdapterTest, StartUpLoadsTheBannerAtOnceTheInterstitialAt8SAndTheRewardedUnitsAt18S) {
  int initialized = 0;
  auto adapter = std::make_shared<AdMobBackfillAdAdapter>();
  // Subscribed before Init so that the event cannot be missed.
  auto subscription = adapter->Initialized().Add([&] { ++initialized; });
  adapter->Init(adnetwork::AdPosition::Top, true, true);
  double start = Now();
  double banner = RunUntilCount([] { return Count(MobileAds::Kind::LoadBanner); }, 1);
  EXPECT_EQ(adapter->InitializationState(), InitState::Initialized);
  double interstitial = RunUntilCount([] { return Count(MobileAds::Kind::LoadInterstitial); }, 1);
  EXPECT_EQ(initialized, 0);
  // The target is 2 because the default settings hold two rewarded units, bf-rw-a and bf-rw-b.
  // Initialized is due only once this last stage is reached, hence the 0 above and the 1 below.
  double rewarded = RunUntilCount([] { return Count(MobileAds::Kind::LoadRewarded); }, 2);
  EXPECT_EQ(initialized, 1);
  EXPECT_LT(banner - start, 0.1);
  EXPECT_TRUE(ad_service_test::NearSeconds(interstitial - start, 8)) << interstitial - start;
  EXPECT_TRUE(ad_service_test::NearSeconds(rewarded - start, 18)) << rewarded - start;
  EXPECT_EQ(MobileAds::Calls(MobileAds::Kind::CreateBannerView)[0].position, adnetwork::AdPosition::Top);
  EXPECT_EQ(MobileAds::GetRequestConfiguration().tagForChildDirectedTreatment,
            adnetwork::RequestConfiguration::TagForChildDirectedTreatment::Unspecified);

  // Without rewarded ids the start-up still ends with Initialized.
  UseSettings(Settings(R"("_adMobAndroidBackfillRewardedAdUnitIds": [])"));
  auto bare = std::make_shared<AdMobBackfillAdAdapter>();
  auto bareSubscription = bare->Initialized().Add([&] { ++initialized; });
  bare->InitWithoutMobileAdsInitialization(adnetwork::AdPosition::Bottom, true, true);
  RunFor(std::chrono::seconds(19));
  // Both adapters raise the same counter, so 2 means one event from each and no repeat from the
  // first.
  EXPECT_EQ(initialized, 2);
  EXPECT_TRUE(log_.Contains("AdManager::AdMobBackfillManager: AdMobRewardedAdUnitIds is EMPTY"));
}

TEST_F(AdMobBackfillAdAdapterTest, TheRewardedListIsCleanedOnceWithALineForEachEntryDropped) {
  // Of the four entries the blank one and the second "rw-a" are dropped, which leaves two ids in
  // their original order.
  UseSettings(Settings(R"("_adMobAndroidBackfillRewardedAdUnitIds": ["rw-a", " ", "rw-a", "rw-b"])"));
  auto adapter = Ready();
  EXPECT_EQ(Count(MobileAds::Kind::LoadRewarded, "rw-a"), 1u);
  EXPECT_EQ(Count(MobileAds::Kind::LoadRewarded, "rw-b"), 1u);
  // Exactly one line for the duplicate also shows that the list is not cleaned again on later use.
  EXPECT_EQ(log_.Count("adMobAndroidRewardedAdUnitIds 1. Element is used BEFORE!!!"), 1u);
  EXPECT_TRUE(log_.Contains("AdManager::AdMobBackfillManager: Rewarded IDs Size : 2"));
  EXPECT_EQ(adapter->RewardedAdUnitIds(), (std::vector<std::string>{"rw-a", "rw-b"}));
}

TEST_F(AdMobBackfillAdAdapterTest, EachRewardedUnitIsBlockedAtItsOwnPositionInTheList) {
  UseSettings(Settings(R"("_adMobAndroidBackfillRewardedAdUnitIds": ["rw-1", "rw-2", "rw-3"])"));
  // The memory size and the block list have to be in place before the adapter starts, because
  // blocking is decided when a unit would load. The range 0-9999 includes the 3000 set here.
  engine::Application::Facts().systemMemorySizeMb = 3000;
  Velmo::AdService::Core::AdBlockHelper::ResetForTesting();
  Velmo::AdService::Core::AdBlockHelper::Init(
      [] { return std::string(); }, [] { return std::string(R"({"Admob": {"rewarded": {"rewarded_2": ["0-9999"]}}})"); },
      [](const std::string&, const std::vector<firebase::Parameter>&) {});
  auto adapter = Ready();
  // Long enough for several retries, so a blocked unit that was merely postponed would show up in
  // the counts.
  RunFor(std::chrono::seconds(60));
  // The key rewarded_2 stops rw-2, the second entry, so positions count from 1. The units after a
  // blocked one keep their own positions and still load.
  EXPECT_EQ(Count(MobileAds::Kind::LoadRewarded, "rw-1"), 1u);
  EXPECT_EQ(Count(MobileAds::Kind::LoadRewarded, "rw-2"), 0u);
  EXPECT_EQ(Count(MobileAds::Kind::LoadRewarded, "rw-3"), 1u);
  EXPECT_TRUE(adapter->IsRewardedReady());
}

TEST_F(AdMobBackfillAdAdapterTest, AShowWalksToTheFirstReadyUnitWhileTheOthersKeepLoading) {
  // The load of the first unit stays unanswered, so only bf-rw-b can make the adapter ready.
  MobileAds::Script().ScriptLoad("bf-rw-a", LoadOutcome::Hold());
  auto adapter = Ready();
  ASSERT_TRUE(adapter->IsRewardedReady());
  std::vector<Result> results;
  adapter->ShowRewardedAd([&](Result result) { results.push_back(result); });
  EXPECT_EQ(Count(MobileAds::Kind::ShowAd, "bf-rw-b"), 1u);
  EXPECT_EQ(Count(MobileAds::Kind::LoadRewarded, "bf-rw-a"), 1u) << "the loading unit is left alone";
  EXPECT_EQ(MobileAds::Script().HeldCount("bf-rw-a"), 1u);
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(results, std::vector<Result>{Result::Rewarded});
  // The held request is still the original one and can be filled after another unit has been shown
  // in the meantime.
  ASSERT_TRUE(MobileAds::Script().AnswerHeld("bf-rw-a", LoadOutcome::Fill({})));
  RunFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(adapter->IsRewardedReady());
}

TEST_F(AdMobBackfillAdAdapterTest, AHeldAdTheSdkNoLongerAllowsStaysLoadedAndIsPassedOver) {
  auto adapter = Ready();
  // Set after loading, so the unit holds an ad that the SDK refuses to show. The walk has to go on
  // to bf-rw-b without throwing that ad away.
  MobileAds::Script().SetCanShow("bf-rw-a", false);
  std::vector<Result> results;
  adapter->ShowRewardedAd([&](Result result) { results.push_back(result); });
  EXPECT_EQ(Count(MobileAds::Kind::ShowAd, "bf-rw-b"), 1u);
  EXPECT_EQ(Count(MobileAds::Kind::LoadRewarded, "bf-rw-a"), 1u) << "not reloaded";
}

TEST_F(AdMobBackfillAdAdapterTest, RewardedAnswersAtTheRewardAndCancelledOneSecondAfterACloseWithoutOne) {
  auto adapter = Ready();
  std::vector<Result> results;
  adapter->ShowRewardedAd([&](Result result) { results.push_back(result); });
  ASSERT_TRUE(MobileAds::CloseShownAd());
  // A single frame is enough for the reward to reach the callback, far less than the one-second
  // wait after a close.
  Frame();
  EXPECT_EQ(results, std::vector<Result>{Result::Rewarded}) << "at the reward, before the close wait";
  // Runs past the close wait to prove that the close does not answer a second time.
  RunFor(std::chrono::seconds(2));
  EXPECT_EQ(results, std::vector<Result>{Result::Rewarded});

  MobileAds::Script().SetDefaultShow(ShowOutcome::Close(std::nullopt, ShowOutcome::Reward::None));
  results.clear();
  adapter->ShowRewardedAd([&](Result result) { results.push_back(result); });
  ASSERT_TRUE(MobileAds::CloseShownAd());
  // 900 ms is still inside the one-second wait, so no answer may have come yet.
  RunFor(std::chrono::milliseconds(900));
  EXPECT_TRUE(results.empty());
  // Meanwhile a further request is answered at once and leaves the pending one alone.
  std::vector<Result> second;
  adapter->ShowRewardedAd([&](Result result) { second.push_back(result); });
  EXPECT_EQ(second, std::vector<Result>{Result::NotLoaded});
  // 900 + 150 = 1050 ms, just past the wait. The request refused in between must not have replaced
  // or restarted it.
  RunFor(std::chrono::milliseconds(150));
  EXPECT_EQ(results, std::vector<Result>{Result::Cancelled});
}

TEST_F(AdMobBackfillAdAdapterTest, EachSlotRetriesOnItsOwnCappedDoublingSchedule) {
  struct Slot {
    const char* unit;
    MobileAds::Kind kind;
    std::vector<double> waits;
    std::vector<double> loads = {};
  };
  // Waits double from 2 s up to a cap, 32 s for the interstitial and 64 s for rewarded units and
  // the banner. The repeated last value proves that the cap holds.
  Slot slots[] = {
      {"bf-inter", MobileAds::Kind::LoadInterstitial, {2, 4, 8, 16, 32, 32}},
      {"bf-rw-a", MobileAds::Kind::LoadRewarded, {2, 4, 8, 16, 32, 64, 64}},
      {"bf-banner", MobileAds::Kind::LoadBanner, {2, 4, 8, 16, 32, 64, 64}},
  };
  // Set before Start so that the very first load of each slot fails as well.
  MobileAds::Script().SetDefaultLoad(LoadOutcome::NoFill(3, "No fill", {}));
  auto adapter = Start();
  // The longest schedule is the rewarded one: it starts at 18 s and its waits add up to 190 s, so
  // it ends near 208 s, well within 260 s.
  for (double end = Now() + 260; Now() < end;) {
    Frame();
    // Checked after each frame, so a load time is exact to about one frame, which NearSeconds has
    // to tolerate.
    for (auto& slot : slots)
      if (Count(slot.kind, slot.unit) > slot.loads.size()) slot.loads.push_back(Now());
  }
  for (const auto& slot : slots) {
    SCOPED_TRACE(slot.unit);
    // Checking n waits takes n + 1 loads, hence greater than and not equal.
    ASSERT_GT(slot.loads.size(), slot.waits.size());
    for (size_t i = 0; i < slot.waits.size(); ++i) {
      double gap = slot.loads[i + 1] - slot.loads[i];
      EXPECT_TRUE(ad_service_test::NearSeconds(gap, slot.waits[i])) << i << ": " << gap;
    }
  }
  EXPECT_TRUE(RunUntilIdle()) << "waiting retries never keep the loop busy";
}

TEST_F(AdMobBackfillAdAdapterTest, ABannerRefreshFailureAfterALoadSchedulesNothing) {
  auto adapter = Start();
  int failures = 0;
  auto subscription = adapter->BannerViewLoadFailed().Add([&] { ++failures; });
  RunFor(std::chrono::seconds(1));
  ASSERT_TRUE(adapter->TryShowBannerView());
  // Scripted only after the first load has succeeded, so the failure hits the refresh and not the
  // start-up load.
  MobileAds::Script().ScriptLoad("bf-banner", LoadOutcome::NoFill(3, "No fill", {}));
  ASSERT_TRUE(MobileAds::RefreshBanner("bf-banner"));
  // Longer than the 64 s cap, so a retry would have shown up whatever step of the schedule it was
  // on.
  RunFor(std::chrono::seconds(100));
  EXPECT_EQ(failures, 1);
  // A refresh is not recorded as a LoadBanner call, so the one counted here is the start-up load.
  EXPECT_EQ(Count(MobileAds::Kind::LoadBanner), 1u);
  EXPECT_TRUE(adapter->IsBannerViewVisible);
  EXPECT_TRUE(log_.Contains("AdManager::AdMobBackfillManager: Banner refresh failed, keeping the loaded ad : "));
}

TEST_F(AdMobBackfillAdAdapterTest, ABannerRetryIsDroppedWhenItsViewWasDestroyedMeanwhile) {
  MobileAds::Script().ScriptLoad("bf-banner", LoadOutcome::NoFill(3, "No fill", {}));
  auto adapter = Start();
  // By now the first load has failed and its retry is waiting, due 2 s after the failure.
  RunFor(std::chrono::milliseconds(500));
  ASSERT_EQ(Count(MobileAds::Kind::CreateBannerView), 1u);
  adapter->DestroyBannerView();
  // Runs well past the time of the retry. It must neither load the banner nor create a new view
  // for it.
  RunFor(std::chrono::seconds(10));
  EXPECT_EQ(Count(MobileAds::Kind::CreateBannerView), 1u);
  EXPECT_EQ(Count(MobileAds::Kind::LoadBanner), 1u);
}

TEST_F(AdMobBackfillAdAdapterTest, ADoNotSellChangeFromAnotherThreadRebuildsTheBannerOnTheMainThread) {
  struct Case {
    const char* name;
    bool visible;
  };
  for (const Case c : {Case{"hidden", false}, Case{"visible", true}}) {
    SCOPED_TRACE(c.name);
    // Clears the recorded calls between the two cases, since the counts below are absolute.
    adnetwork::MobileAds::ResetForTesting();
    SetDoNotSell(true);
    auto adapter = Start();
    RunFor(std::chrono::seconds(1));
    if (c.visible) {
      ASSERT_TRUE(adapter->TryShowBannerView());
    }
    // Taken after the banner was shown, so that in the visible case only a further ShowBanner call
    // counts.
    size_t shows = Count(MobileAds::Kind::ShowBanner);

    std::thread publisher([] { Velmo::VelmoGdprManager::DoNotSellChanged().RaiseEach(nullptr, true); });
    publisher.join();
    // The thread has finished but no frame has run since, so the rebuild can only be queued at
    // this point.
    EXPECT_EQ(Count(MobileAds::Kind::CreateBannerView), 1u) << "not on the publisher's thread";
    RunFor(std::chrono::seconds(1));

    auto created = MobileAds::Calls(MobileAds::Kind::CreateBannerView);
    ASSERT_EQ(created.size(), 2u);
    auto loads = MobileAds::Calls(MobileAds::Kind::LoadBanner);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].request.Extras.count("rdp"), 1u) << "built by the request builder";
    EXPECT_EQ(adapter->IsBannerViewVisible, c.visible);
    // Compares two booleans: a new show is required in the visible case and forbidden in the
    // hidden one.
    EXPECT_EQ(Count(MobileAds::Kind::ShowBanner) > shows, c.visible) << "shown again once loaded";
  }
}

TEST_F(AdMobBackfillAdAdapterTest, WithoutTheSdkInitializationThereIsNeverABanner) {
  auto adapter = std::make_shared<AdMobBackfillAdAdapter>();
  adapter->InitWithoutMobileAdsInitialization(adnetwork::AdPosition::Bottom, true, true);
  RunFor(std::chrono::seconds(19));
  EXPECT_EQ(adapter->InitializationState(), InitState::Initialized);
  EXPECT_EQ(Count(MobileAds::Kind::Initialize), 0u);
  EXPECT_FALSE(adapter->TryShowBannerView());
  // Hiding and destroying must cope with there being no banner view, and must not create one.
  adapter->HideBannerView();
  adapter->DestroyBannerView();
  EXPECT_EQ(Count(MobileAds::Kind::CreateBannerView), 0u);
  // Only the banner depends on the SDK initialization made by the adapter; interstitial and
  // rewarded ads load as usual.
  EXPECT_EQ(Count(MobileAds::Kind::LoadInterstitial), 1u);
  EXPECT_TRUE(adapter->IsRewardedReady());
}

TEST_F(AdMobBackfillAdAdapterTest, AThrowingRequestFreesItsSlotAndIsRetriedOnTheUsualSchedule) {
  MobileAds::Script().ScriptLoad("bf-inter", LoadOutcome::Throw("request exploded"));
  MobileAds::Script().ScriptLoad("bf-rw-a", LoadOutcome::Throw("request exploded"));
  auto adapter = Start();
  RunFor(std::chrono::seconds(8));
  double thrown = RunUntilCount([] { return Count(MobileAds::Kind::LoadInterstitial, "bf-inter"); }, 1);
  double retried = RunUntilCount([] { return Count(MobileAds::Kind::LoadInterstitial, "bf-inter"); }, 2);
  EXPECT_TRUE(ad_service_test::NearSeconds(retried - thrown, 2)) << retried - thrown;
  EXPECT_TRUE(log_.Contains("RequestInterstitialAd() --> request exploded"));
  // Brings the clock to about 23 s. The rewarded unit threw at 18 s and was due again at 20 s, so
  // its second request has been made.
  RunFor(std::chrono::seconds(13));
  EXPECT_EQ(Count(MobileAds::Kind::LoadRewarded, "bf-rw-a"), 2u);
  RunFor(std::chrono::seconds(1));
  EXPECT_TRUE(adapter->IsInterstitialReady());
  std::vector<Result> results;
  adapter->ShowRewardedAd([&](Result result) { results.push_back(result); });
  // Shows go to the first ready unit, so reaching bf-rw-a proves that its slot was freed and
  // filled again.
  EXPECT_EQ(Count(MobileAds::Kind::ShowAd, "bf-rw-a"), 1u) << "the unit that threw loaded on its retry";
}

TEST_F(AdMobBackfillAdAdapterTest, AnInterstitialAnswersOnceAtItsCloseAndTurnsAwayASecondRequest) {
  auto adapter = Ready();
  std::vector<std::string> answers;
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown ? "first true" : "first false"); });
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown ? "second true" : "second false"); });
  // The refusal comes inside the call itself, before any frame runs, while the first request stays
  // open until the close.
  EXPECT_EQ(answers, std::vector<std::string>{"second false"});
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(answers, (std::vector<std::string>{"second false", "first true"}));
  // One load from the start-up and one from the close; the refused request adds none.
  EXPECT_EQ(Count(MobileAds::Kind::LoadInterstitial), 2u) << "the next one loads at the close";
}

TEST_F(AdMobBackfillAdAdapterTest, ABlockedNetworkInitializesNothing) {
  Block({{"admob", "all"}});
  auto adapter = Start();
  RunFor(std::chrono::seconds(19));
  // 19 s would have covered the whole start-up, so the state and the empty call list show that no
  // stage ran, not even the SDK initialization.
  EXPECT_EQ(adapter->InitializationState(), InitState::NotInitialized);
  EXPECT_TRUE(MobileAds::Calls().empty());
}

TEST_F(AdMobBackfillAdAdapterTest, ARewardedUnitAnsweredAtItsRewardKeepsTheOtherUnitsFromShowingUntilItCloses) {
  // The reward comes after 5 s while the ad stays on screen, which separates the answer from the
  // close.
  MobileAds::Script().ScriptShow("bf-rw-a", ShowOutcome::RewardAtVideoEnd(std::chrono::seconds(5)));
  auto adapter = Ready();
  std::vector<Result> first, later;
  adapter->ShowRewardedAd([&](Result result) { first.push_back(result); });
  RunFor(std::chrono::seconds(6));
  EXPECT_EQ(first, std::vector<Result>{Result::Rewarded});
  ASSERT_TRUE(scripted::AdScreen::IsFullScreenShown());
  // Ready means that a unit holds an ad, not that a show would be accepted: the request below is
  // still refused because an ad is on screen.
  ASSERT_TRUE(adapter->IsRewardedReady()) << "the second unit holds an ad";

  adapter->ShowRewardedAd([&](Result result) { later.push_back(result); });
  EXPECT_EQ(later, std::vector<Result>{Result::NotLoaded});
  EXPECT_EQ(Count(MobileAds::Kind::ShowAd, "bf-rw-b"), 0u);
  EXPECT_TRUE(adapter->IsShowingFullScreenAd());

  ASSERT_TRUE(MobileAds::CloseShownAd());
  // Covers the one-second wait after the close, when a request without a reward would be answered
  // Cancelled.
  RunFor(std::chrono::seconds(2));
  EXPECT_EQ(first, std::vector<Result>{Result::Rewarded}) << "no Cancelled after the close";
  EXPECT_FALSE(adapter->IsShowingFullScreenAd());
  adapter->ShowRewardedAd([&](Result result) { later.push_back(result); });
  // The first show and this last one. The refused request never reached the SDK.
  EXPECT_EQ(Count(MobileAds::Kind::ShowAd), 2u);
}

TEST_F(AdMobBackfillAdAdapterTest, AThrowingFirstBannerLoadStillRunsTheStartUpAndTheBannerTakesItsRetry) {
  // The exception comes in the first stage of the start-up, so the checks below show that it does
  // not stop the later stages.
  MobileAds::Script().ScriptLoad("bf-banner", LoadOutcome::Throw("banner load threw"));
  int initialized = 0;
  auto adapter = std::make_shared<AdMobBackfillAdAdapter>();
  auto subscription = adapter->Initialized().Add([&] { ++initialized; });
  adapter->Init(adnetwork::AdPosition::Bottom, true, true);
  RunFor(std::chrono::seconds(19));
  EXPECT_EQ(initialized, 1);
  EXPECT_TRUE(adapter->IsInterstitialReady());
  EXPECT_TRUE(adapter->IsRewardedReady());
  EXPECT_EQ(Count(MobileAds::Kind::LoadBanner), 2u) << "asked for again 2 s after the throw";
  EXPECT_TRUE(adapter->TryShowBannerView());
}

TEST_F(AdMobBackfillAdAdapterTest, AShowBetweenAThrowingRequestAndItsRetryNeitherLoadsTheSlotNorLosesTheAdToTheRetry) {
  struct Case {
    const char* name;
    const char* unit;
    MobileAds::Kind load;
    bool rewarded;
  };
  const Case cases[] = {{"interstitial", "bf-inter", MobileAds::Kind::LoadInterstitial, false},
                        {"rewarded", "bf-rw-a", MobileAds::Kind::LoadRewarded, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAdSdks();
    Velmo::Utilities::ThreadDispatcher::Init();
    MobileAds::Script().ScriptLoad(c.unit, LoadOutcome::Throw("request exploded"));
    // Rules out the other rewarded unit, which would otherwise take the show and hide how the
    // throwing slot behaves.
    MobileAds::Script().SetCanShow("bf-rw-b", false);
    auto adapter = Start();
    std::vector<std::string> answers;
    // Records only which request was answered, not the result, so a double answer shows up as a
    // repeated name. The name is captured by value because the parameter is gone once show
    // returns, and an answer may come later.
    auto show = [&](const char* name) {
      if (c.rewarded)
        adapter->ShowRewardedAd([&answers, name](Result) { answers.push_back(name); });
      else
        adapter->ShowInterstitial([&answers, name](bool) { answers.push_back(name); });
    };
    const double thrown = RunUntilCount([&] { return Count(c.load, c.unit); }, 1);
    ASSERT_GT(thrown, 0);
    // One request right after the throw and one a second later, both before the retry that is due
    // at 2 s.
    show("first");
    RunFor(std::chrono::seconds(1));
    show("second");
    RunFor(std::chrono::seconds(2));  // the retry
    // Closes an ad if one is up; the result is not asserted because the requests may have been
    // answered without a show.
    MobileAds::CloseShownAd();
    RunFor(std::chrono::seconds(2));
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"})) << "each answered once";
    // The request that threw and its retry. A load started by either show would make it three.
    EXPECT_EQ(Count(c.load, c.unit), 2u) << "loaded again by the retry alone";
    EXPECT_FALSE(adapter->IsShowingFullScreenAd());
  }
}

}  // namespace
