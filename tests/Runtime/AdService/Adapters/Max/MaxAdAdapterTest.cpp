/*
 * Runs the adapter against a scripted MaxSdk and checks when it loads, how it retries, and what
 * each show request is answered. A test queues outcomes per ad unit before the call that will
 * consume them, starts an adapter, then lets time pass with RunFor, RunUntilCount or Gaps. Results
 * are read from the SDK's call record, the adapter's states, the show callbacks and the mute calls
 * the fixture collects. Order matters: an outcome queued too early is used up by a start-up load
 * instead of the step under test.
 */
#include "Runtime/AdService/Adapters/Max/MaxAdAdapter.h"

#include <gtest/gtest.h>

#include <thread>

#include "Runtime/AdService/Adapters/Max/MaxAdapterFactory.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/scripted/AdScreen.h"
#include "tests/Runtime/AdService/MediationFixture.h"

namespace {
using admediation::MaxSdk;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using Velmo::AdService::Adapters::Max::MaxAdAdapter;
using Velmo::AdService::Adapters::Max::MaxAdAdapterOptions;
using Velmo::AdService::Adapters::Max::MaxAdapterFactory;
using InitState = MaxAdAdapter::InitState;
using Result = MaxAdAdapter::RewardedAdResult;

// Holds what the tests share: settings, two ways to start an adapter, and the recorded mute calls.
// The fixture outlives the adapters that a test body keeps as locals, so the mute callback may
// capture this.
class MaxAdAdapterTest : public ad_service_test::MediationFixture {
 protected:
  // The ad unit ids must be in the settings before an adapter starts. They are also looked up
  // later, as the bid floor test shows when it swaps the settings under a running adapter.
  MaxAdAdapterTest() { UseSettings(Settings()); }

  // Returns right after Init, before any time has run, so the parts are not up yet. A test that
  // needs loaded ads calls Ready instead.
  std::shared_ptr<MaxAdAdapter> Start(MaxAdAdapterOptions options = MaxAdAdapterOptions::Default()) {
    auto adapter = MaxAdapterFactory::Create(nullptr, options);
    adapter->Init(admediation::BannerPosition::BottomCenter, true, true, std::nullopt,
                  [this](bool muted) { muteCalls_.push_back(muted); }, false);
    return adapter;
  }
  // Started, with every part up and its first ads loaded.
  std::shared_ptr<MaxAdAdapter> Ready() {
    auto adapter = Start();
    // The interstitial part starts about 3 s and the rewarded part about 5 s after the SDK's
    // notice, so 6 s covers both and leaves time for their first loads to fill.
    RunFor(std::chrono::seconds(6));
    return adapter;
  }
  // Counts calls of one kind over the whole test, for all units and adapters together. Tests that
  // need a difference take a count first and compare with it.
  static size_t Count(MaxSdk::Kind kind) { return MaxSdk::Calls(kind).size(); }

  std::vector<bool> muteCalls_;
};

// Seven failures in a row give waits of 2, 4, 8, 16 and then 32 s, where the doubling stops. The
// eighth load fills, and the wait starts over from 2 s.
TEST_F(MaxAdAdapterTest, DefaultRetriesAFailingLoadOnTheCappedDoublingScheduleAndASuccessResetsIt) {
  // Outcomes are used up in the order they are queued: seven failures, the fill, then one failure
  // kept for the reload that follows the close.
  for (int i = 0; i < 7; ++i) MaxSdk::Script().ScriptLoad("max-inter", LoadOutcome::NoFill(204, "No fill", {}));
  MaxSdk::Script().ScriptLoad("max-inter", LoadOutcome::Fill({}));
  MaxSdk::Script().ScriptLoad("max-inter", LoadOutcome::NoFill(204, "No fill", {}));
  auto adapter = Start();
  auto loads = [] { return Count(MaxSdk::Kind::LoadInterstitial); };

  // Eight loads have seven gaps between them, and each gap is the wait after one failure.
  auto gaps = Gaps(loads, 7);
  ASSERT_EQ(gaps.size(), 7u);
  const double expected[] = {2, 4, 8, 16, 32, 32, 32};
  for (size_t i = 0; i < gaps.size(); ++i) EXPECT_TRUE(ad_service_test::NearSeconds(gaps[i], expected[i])) << i << ": " << gaps[i];
  // The last gap ends when the eighth load is asked for, so its fill still needs a moment to
  // arrive.
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(adapter->InterstitialLoadState(), MaxAdAdapter::LoadState::Loaded);

  // Shown and closed: the next load fails and its retry waits 2 s again.
  bool shown = false;
  adapter->ShowInterstitial([&](bool result) { shown = result; });
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_TRUE(shown);
  // The close has already asked for the next load, which takes the last queued failure. The one
  // gap measured here runs from that load to its retry.
  auto after = Gaps(loads, 1);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(ad_service_test::NearSeconds(after[0], 2)) << after[0];
}

TEST_F(MaxAdAdapterTest, OrchestratedLoadsNothingByItself) {
  // With every load failing, a retry after the explicit load below would show up as a second call.
  MaxSdk::Script().SetDefaultLoad(LoadOutcome::NoFill(204, "No fill", {}));
  auto adapter = Start(MaxAdAdapterOptions::Orchestrated());
  RunFor(std::chrono::seconds(6));
  ASSERT_EQ(adapter->InitializationState(), InitState::Initialized);
  // The banner view is still created, but its auto refresh is stopped and no load is asked for, so
  // the caller decides when each ad is fetched.
  EXPECT_EQ(Count(MaxSdk::Kind::CreateBanner), 1u);
  EXPECT_EQ(Count(MaxSdk::Kind::StopBannerAutoRefresh), 1u);
  EXPECT_EQ(Count(MaxSdk::Kind::LoadBanner), 0u);
  EXPECT_EQ(Count(MaxSdk::Kind::LoadInterstitial), 0u);
  EXPECT_EQ(Count(MaxSdk::Kind::LoadRewardedAd), 0u);
  EXPECT_EQ(Count(MaxSdk::Kind::SetInterstitialExtraParameter), 1u);  // disable_auto_retries
  EXPECT_EQ(Count(MaxSdk::Kind::SetRewardedAdExtraParameter), 1u);

  // Starts as true so that the check for false also proves the callback ran.
  bool answered = true;
  adapter->ShowInterstitial([&](bool shown) { answered = shown; });
  EXPECT_FALSE(answered);
  adapter->LoadInterstitial();  // asked: loads once, and a failure is not retried
  // Far longer than the 32 s cap of the retry schedule, so a retry that had been planned would
  // have happened by now.
  RunFor(std::chrono::seconds(120));
  EXPECT_EQ(Count(MaxSdk::Kind::LoadInterstitial), 1u);
  EXPECT_EQ(adapter->InterstitialLoadState(), MaxAdAdapter::LoadState::NotLoaded);
}

// Checks two things at once: the SDK's notice changes nothing until the main thread handles it,
// and from then on banner, interstitial and rewarded start at about 0, 3 and 5 s.
TEST_F(MaxAdAdapterTest, PartsStartOnTheirDelaysAfterAnInitializedNoticeFromAWorkerThread) {
  MaxSdk::SetNoticeThread(scripted::CallbackThread::SdkThread);
  // The start-up stays open until CompleteInitialization is called, which lets the test see the
  // state in between.
  MaxSdk::ScriptInit({MaxSdk::InitOutcome::Kind::WhenTold});
  int initialized = 0;
  auto adapter = MaxAdapterFactory::Create(nullptr, false);
  auto subscription = adapter->Initialized().Add([&] { ++initialized; });
  adapter->Init(admediation::BannerPosition::TopCenter, true, true, admediation::Color{0, 0, 0, 1}, {}, false);
  RunFor(std::chrono::seconds(1));
  EXPECT_EQ(adapter->InitializationState(), InitState::Initializing);

  // The notice is raised from the SDK's thread. The state must still read Initializing afterwards,
  // because the adapter's work waits for the main thread to run.
  ASSERT_TRUE(MaxSdk::CompleteInitialization());
  EXPECT_EQ(adapter->InitializationState(), InitState::Initializing) << "handed to the main thread first";
  // Later times are measured from here, the moment of the notice, not from Init, which came a
  // second earlier.
  double noticed = Now();
  // The three waits must follow the order in which the parts start, since each runs time forward
  // until its own call appears.
  double banner = RunUntilCount([] { return Count(MaxSdk::Kind::CreateBanner); }, 1);
  double interstitial = RunUntilCount([] { return Count(MaxSdk::Kind::LoadInterstitial); }, 1);
  double rewarded = RunUntilCount([] { return Count(MaxSdk::Kind::LoadRewardedAd); }, 1);
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(adapter->InitializationState(), InitState::Initialized);
  EXPECT_LT(banner - noticed, 0.1);
  EXPECT_TRUE(ad_service_test::NearSeconds(interstitial - noticed, 3)) << interstitial - noticed;
  EXPECT_TRUE(ad_service_test::NearSeconds(rewarded - noticed, 5)) << rewarded - noticed;
  auto created = MaxSdk::Calls(MaxSdk::Kind::CreateBanner)[0];
  EXPECT_EQ(created.position, admediation::BannerPosition::TopCenter);
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::SetBannerBackgroundColor)[0].color, (admediation::Color{0, 0, 0, 1}));
}

// Until consent is published the SDK's consent flag stays unset rather than false, while the
// do-not-sell flag already has a value after Init.
TEST_F(MaxAdAdapterTest, ConsentUnknownAtStartIsAppliedAtALaterPublicationAndDoNotSellFollowsChanges) {
  auto adapter = Start();
  EXPECT_EQ(MaxSdk::HasUserConsent(), std::nullopt);
  EXPECT_EQ(MaxSdk::DoNotSell(), false);

  // The argument is not the consent itself: publishing with false leads to a consent flag of true.
  PublishConsent(false);
  EXPECT_EQ(MaxSdk::HasUserConsent(), true);
  Velmo::VelmoGdprManager::DoNotSellChanged().RaiseEach(nullptr, true);
  EXPECT_EQ(MaxSdk::DoNotSell(), true);

  // A second adapter adds no second subscription: one more publication sets the flag once.
  auto second = MaxAdapterFactory::Create(nullptr, false);
  second->Init(admediation::BannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
  // Counted after the second Init, so that only calls caused by the next publication are compared.
  size_t before = Count(MaxSdk::Kind::SetHasUserConsent);
  PublishConsent(false);
  EXPECT_EQ(Count(MaxSdk::Kind::SetHasUserConsent), before + 1);
}

// The answer means that the ad was shown and closed. Display alone mutes the game but answers
// nothing, and the close both unmutes and answers.
TEST_F(MaxAdAdapterTest, AnInterstitialReportsTrueOnlyAtItsCloseAndFalseOnADisplayFailure) {
  auto adapter = Ready();
  std::vector<bool> answers;
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
  RunFor(std::chrono::seconds(1));
  EXPECT_TRUE(answers.empty()) << "not at display";
  EXPECT_EQ(muteCalls_, std::vector<bool>{true});
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(muteCalls_, (std::vector<bool>{true, false}));

  // Gives the reload after the close time to fill. Without a loaded ad the next request would be
  // answered false before it reached the scripted display failure.
  RunFor(std::chrono::seconds(1));
  MaxSdk::Script().ScriptShow("max-inter", ShowOutcome::Fail(-23, "Display failed"));
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
  // No time has run since the request, so the display failure is answered within the call itself.
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

// Only one show can be pending. A second request is answered false, or NotLoaded for a rewarded
// ad, inside its own call, and must not replace the first caller's callback.
TEST_F(MaxAdAdapterTest, ARequestWhileAShowIsPendingIsAnsweredAtOnceAndThePendingOneKeepsItsAnswer) {
  auto adapter = Ready();
  std::vector<std::string> answers;
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(std::string("first ") + (shown ? "true" : "false")); });
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(std::string("second ") + (shown ? "true" : "false")); });
  EXPECT_EQ(answers, std::vector<std::string>{"second false"});
  // The second request never reached the SDK.
  EXPECT_EQ(Count(MaxSdk::Kind::ShowInterstitial), 1u);
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_EQ(answers, (std::vector<std::string>{"second false", "first true"}));

  std::vector<Result> rewarded;
  adapter->ShowRewardedAd([&](Result result) { rewarded.push_back(result); });
  adapter->ShowRewardedAd([&](Result result) { rewarded.push_back(result); });
  EXPECT_EQ(rewarded, std::vector<Result>{Result::NotLoaded});
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  // With no show scripted, the fake's rewarded ad gives its reward, so the first caller gets
  // Rewarded at the close.
  EXPECT_EQ(rewarded, (std::vector<Result>{Result::NotLoaded, Result::Rewarded}));
}

// Each way a rewarded show can end has its own result, and each must be reported exactly once. All
// cases share one adapter, so a leftover callback from one case would also disturb the next.
TEST_F(MaxAdAdapterTest, ARewardedShowReportsOnceByHowItEnds) {
  struct Case {
    const char* name;
    ShowOutcome show;
    Result expected;
  };
  const Case cases[] = {
      {"reward before the close", ShowOutcome::Close(std::nullopt, ShowOutcome::Reward::BeforeClose), Result::Rewarded},
      {"closed without a reward", ShowOutcome::Close(std::nullopt, ShowOutcome::Reward::None), Result::Cancelled},
      {"display failure", ShowOutcome::Fail(-23, "Display failed"), Result::FailedToDisplay},
  };
  auto adapter = Ready();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the reload after the previous case's show fill, as the readiness check below requires.
    RunFor(std::chrono::seconds(2));
    ASSERT_TRUE(adapter->IsRewardedReady());
    MaxSdk::Script().ScriptShow("max-rewarded", c.show);
    std::vector<Result> results;
    adapter->ShowRewardedAd([&](Result result) { results.push_back(result); });
    // The return value is not checked, because after a display failure there is no ad on screen to
    // close.
    MaxSdk::CloseShownAd();
    // Extra time in which a second report for the same show would appear in results.
    RunFor(std::chrono::seconds(1));
    EXPECT_EQ(results, std::vector<Result>{c.expected});
  }
}

// A failed load also ends a show that is still waiting for its answer. The close that follows
// finds no callback left and reports nothing more.
TEST_F(MaxAdAdapterTest, ALoadFailureWhileARewardedShowIsPendingReportsFailedToLoad) {
  auto adapter = Ready();
  std::vector<Result> results;
  adapter->ShowRewardedAd([&](Result result) { results.push_back(result); });
  // Queued after Ready, so the failure goes to the load asked for below and not to the one at
  // start-up.
  MaxSdk::Script().ScriptLoad("max-rewarded", LoadOutcome::NoFill(204, "No fill", {}));
  adapter->LoadRewardedAd();
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(results, std::vector<Result>{Result::FailedToLoad});
  MaxSdk::CloseShownAd();
  EXPECT_EQ(results, std::vector<Result>{Result::FailedToLoad}) << "answered once";
}

TEST_F(MaxAdAdapterTest, BidFloorsAreWrittenAsGeneralNumbersAndNothingPositiveIsEmpty) {
  auto adapter = Start();
  // Whole numbers carry no decimals, so 10 becomes "10", and zero or a negative floor becomes an
  // empty text instead of a number.
  const std::pair<double, const char*> cases[] = {{1.5, "1.5"}, {0.25, "0.25"}, {10, "10"}, {0, ""}, {-2, ""}};
  for (const auto& [floor, text] : cases) {
    adapter->SetInterstitialBidFloor(floor);
    adapter->SetRewardedBidFloor(floor);
    auto inter = MaxSdk::Calls(MaxSdk::Kind::SetInterstitialExtraParameter).back();
    auto rewarded = MaxSdk::Calls(MaxSdk::Kind::SetRewardedAdExtraParameter).back();
    EXPECT_EQ(inter.key, "gU1Tk");
    EXPECT_EQ(inter.adUnitId, "max-inter");
    EXPECT_EQ(inter.value, text) << floor;
    EXPECT_EQ(rewarded.value, text) << floor;
  }
  // A unit id of one blank counts as no id. The adapter is already running, so this also shows
  // that the id is read at the time of the call.
  UseSettings(Settings(R"("_maxAndroidInterstitialAdUnitId": " ")"));
  size_t before = MaxSdk::Calls(MaxSdk::Kind::SetInterstitialExtraParameter).size();
  adapter->SetInterstitialBidFloor(1);
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::SetInterstitialExtraParameter).size(), before) << "no id, no floor";
}

// Blocking the whole network keeps the adapter from touching the SDK at all. Blocking one ad type
// lets the adapter initialize and leaves out just that part.
TEST_F(MaxAdAdapterTest, ABlockedNetworkStartsNothingAndABlockedTypeSkipsOnlyThatPart) {
  Block({{"applovin", "all"}});
  auto blocked = Start();
  RunFor(std::chrono::seconds(6));
  EXPECT_EQ(blocked->InitializationState(), InitState::NotInitialized);
  EXPECT_TRUE(MaxSdk::Calls().empty());

  // Takes the place of the earlier full block, so the second adapter can start. The first one made
  // no SDK calls, so the counts below belong to the second.
  Block({{"applovin", "inter"}});
  auto adapter = Start();
  RunFor(std::chrono::seconds(6));
  EXPECT_EQ(adapter->InitializationState(), InitState::Initialized);
  EXPECT_EQ(Count(MaxSdk::Kind::LoadBanner), 1u);
  EXPECT_EQ(Count(MaxSdk::Kind::LoadRewardedAd), 1u);
  EXPECT_EQ(Count(MaxSdk::Kind::LoadInterstitial), 0u);
  // A blocked type must still answer its caller, so the variable starts as true and has to be
  // turned to false.
  bool answered = true;
  adapter->ShowInterstitial([&](bool shown) { answered = shown; });
  EXPECT_FALSE(answered);
}

// The SDK's exception does not escape Init. The state goes back to NotInitialized, which is what
// lets a second Init call the SDK again.
TEST_F(MaxAdAdapterTest, AThrowingStartLeavesTheAdapterNotInitializedAndALaterInitMayTryAgain) {
  MaxSdk::ScriptInit({MaxSdk::InitOutcome::Kind::Throw, {}, "SDK exploded"});
  auto adapter = Start();
  RunFor(std::chrono::seconds(6));
  EXPECT_EQ(adapter->InitializationState(), InitState::NotInitialized);
  EXPECT_EQ(Count(MaxSdk::Kind::CreateBanner), 0u);

  adapter->Init(admediation::BannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
  RunFor(std::chrono::seconds(6));
  EXPECT_EQ(adapter->InitializationState(), InitState::Initialized);
  // One call for the attempt that threw and one for the attempt that worked.
  EXPECT_EQ(Count(MaxSdk::Kind::InitializeSdk), 2u);
}

// A loaded banner is good for one show here: the first call uses up the loaded state, and the
// second finds nothing loaded, returns false and logs it.
TEST_F(MaxAdAdapterTest, WithoutAutoLoadOfTheBannerAShowConsumesTheLoadedBanner) {
  auto options = MaxAdAdapterOptions::FullScreenOrchestrated();
  options.AutoLoadBannerOnInit = false;
  auto adapter = Start(options);
  RunFor(std::chrono::seconds(1));
  // No colour was passed to Init, so the adapter supplies white with zero alpha.
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::SetBannerBackgroundColor)[0].color, (admediation::Color{1, 1, 1, 0}));
  adapter->LoadBanner();
  RunFor(std::chrono::seconds(1));
  EXPECT_TRUE(adapter->TryShowBanner());
  EXPECT_FALSE(adapter->TryShowBanner());
  EXPECT_TRUE(log_.Contains("MaxAdAdapter --> TryShowBanner() --> Not loaded!"));
}

// A show ends (closed or failed to display) and the SDK's reload right after it throws.
struct ThrowingReloadCase {
  const char* name;
  bool rewarded;
  bool displayFails;
  const char* expected;
  // GoogleTest finds this by its name and prints the case by its label instead of as raw bytes.
  friend void PrintTo(const ThrowingReloadCase& c, std::ostream* out) { *out << c.name; }
};

class MaxThrowingReloadTest : public MaxAdAdapterTest, public testing::WithParamInterface<ThrowingReloadCase> {};

// The reload is asked for while the show is being finished, so an exception there could cost the
// caller its answer or leave the sound muted. The throw must be contained and treated like a
// failed load, with a retry after 2 s.
TEST_P(MaxThrowingReloadTest, TheShowIsStillAnsweredUnmutedAndTheSlotRetriesAsAfterAFailedLoad) {
  const auto& c = GetParam();
  auto adapter = Ready();
  const std::string unit = c.rewarded ? "max-rewarded" : "max-inter";
  const auto kind = c.rewarded ? MaxSdk::Kind::LoadRewardedAd : MaxSdk::Kind::LoadInterstitial;
  if (c.displayFails) MaxSdk::Script().ScriptShow(unit, ShowOutcome::Fail(-23, "Display failed"));
  // Queued after Ready has used the start-up load, so the throw hits the reload at the end of the
  // show.
  MaxSdk::Script().ScriptLoad(unit, LoadOutcome::Throw("load threw"));
  std::vector<std::string> answers;
  auto show = [&] {
    if (c.rewarded)
      adapter->ShowRewardedAd([&](Result r) {
        answers.push_back(r == Result::Rewarded ? "Rewarded" : r == Result::FailedToDisplay ? "FailedToDisplay" : "other");
      });
    else
      adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown ? "true" : "false"); });
  };
  const size_t loads = Count(kind);
  show();
  MaxSdk::CloseShownAd();
  EXPECT_EQ(answers, std::vector<std::string>{c.expected});
  // A display failure may come before any muting, so an empty list is fine. If there were mute
  // calls, the last one must be an unmute.
  EXPECT_TRUE(muteCalls_.empty() || !muteCalls_.back()) << "sound back on";
  EXPECT_FALSE(adapter->IsShowingFullScreenAd());
  ASSERT_EQ(Count(kind), loads + 1) << "the reload was asked for and threw";

  // The throw took the failed load's retry: 2 s later the unit loads and shows again.
  const double threw = Now();
  // Returns the time at which the count is reached. The target is loads + 2: one for the reload
  // that threw and one for its retry.
  const double retried = RunUntilCount([kind] { return Count(kind); }, loads + 2);
  EXPECT_TRUE(ad_service_test::NearSeconds(retried - threw, 2)) << retried - threw;
  RunFor(std::chrono::seconds(1));
  show();
  MaxSdk::CloseShownAd();
  EXPECT_EQ(answers.size(), 2u);
  // The display failure was scripted for one show only. An interstitial that first answered
  // "false" therefore answers "true" here, while the closed cases repeat their first answer.
  EXPECT_EQ(answers.back(), c.displayFails ? (c.rewarded ? "Rewarded" : "true") : c.expected);
}

// The four cases combine both ad formats with both ways a show can end. The last argument builds
// the test names from the labels, which must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    ShowEnds, MaxThrowingReloadTest,
    testing::Values(ThrowingReloadCase{"InterstitialClosed", false, false, "true"},
                    ThrowingReloadCase{"InterstitialDisplayFailed", false, true, "false"},
                    ThrowingReloadCase{"RewardedClosed", true, false, "Rewarded"},
                    ThrowingReloadCase{"RewardedDisplayFailed", true, true, "FailedToDisplay"}),
    [](const testing::TestParamInfo<ThrowingReloadCase>& info) { return std::string(info.param.name); });

// The banner loads first, so an exception there must not stop the interstitial and rewarded parts,
// which start seconds later.
TEST_F(MaxAdAdapterTest, AThrowingFirstBannerLoadLeavesTheBannerToItsRetryAndTheFullScreenPartsStart) {
  MaxSdk::Script().ScriptLoad("max-banner", LoadOutcome::Throw("banner load threw"));
  auto adapter = Start();
  RunFor(std::chrono::seconds(6));
  EXPECT_TRUE(adapter->IsInterstitialReady());
  EXPECT_TRUE(adapter->IsRewardedReady());
  // The banner asks again on its retry schedule (2 s) and then shows.
  EXPECT_EQ(Count(MaxSdk::Kind::LoadBanner), 2u);
  EXPECT_TRUE(adapter->TryShowBanner());
}

// The reward is reported when the video ends, while the ad is still on screen. From then until the
// close no callback is pending, yet the adapter must still count as showing and refuse new
// requests.
TEST_F(MaxAdAdapterTest, ARewardedAdAnsweredAtItsRewardTurnsRequestsAwayUntilItIsClosed) {
  auto adapter = Ready();
  MaxSdk::Script().ScriptShow("max-rewarded", ShowOutcome::RewardAtVideoEnd(std::chrono::seconds(5)));
  std::vector<Result> first, later;
  adapter->ShowRewardedAd([&](Result result) { first.push_back(result); });
  // One second past the end of the 5 s video, with the ad still open.
  RunFor(std::chrono::seconds(6));
  EXPECT_EQ(first, std::vector<Result>{Result::Rewarded}) << "at the end of the video";
  ASSERT_TRUE(scripted::AdScreen::IsFullScreenShown());
  EXPECT_TRUE(adapter->IsShowingFullScreenAd());

  // A new ad is ready while the first is still up: a request is still turned away at once.
  adapter->LoadRewardedAd();
  RunFor(std::chrono::seconds(1));
  ASSERT_TRUE(adapter->IsRewardedReady());
  adapter->ShowRewardedAd([&](Result result) { later.push_back(result); });
  EXPECT_EQ(later, std::vector<Result>{Result::NotLoaded});
  EXPECT_EQ(Count(MaxSdk::Kind::ShowRewardedAd), 1u);

  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_EQ(first, std::vector<Result>{Result::Rewarded}) << "the close answers no one";
  EXPECT_EQ(later, std::vector<Result>{Result::NotLoaded});
  EXPECT_FALSE(adapter->IsShowingFullScreenAd());
  // The reward does not unmute: the list holds one mute at display and one unmute at the close.
  EXPECT_EQ(muteCalls_, (std::vector<bool>{true, false}));
  adapter->ShowRewardedAd([&](Result result) { later.push_back(result); });
  // After the close a request reaches the SDK again, using the ad that was loaded while the first
  // was still up.
  EXPECT_EQ(Count(MaxSdk::Kind::ShowRewardedAd), 2u);
}

}  // namespace
