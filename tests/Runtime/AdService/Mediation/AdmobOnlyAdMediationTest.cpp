/*
 * Drives the AdMob-only strategy against a scripted ad network while the fixture moves time on.
 * The preload adapter brings the network up, the backfill adapter follows once it is ready, and
 * the strategy decides which of them serves a show. Tests script load and show outcomes, let time
 * run, then compare the callbacks and events with the calls the network recorded. The strategy is
 * a singleton that lets one show run at a time, so an ad must be closed before the next request
 * can succeed, and a test that needs a fresh start resets it.
 */
#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/attribution/Adjust.h"
#include "tests/Runtime/AdService/AdMobFixture.h"

namespace {
using Velmo::AdService::Core::AbstractAdMediation;
using Velmo::AdService::Core::VelmoAdType;
using Velmo::AdService::Mediation::AdmobOnlyAdMediation;
using adnetwork::MobileAds;
using Kind = adnetwork::MobileAds::Kind;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using namespace std::chrono_literals;

constexpr const char* kBackfillInter = "bf-inter";
constexpr const char* kBackfillRewarded = "bf-rw-a";

// The game's rules as getters; none means the getter is missing.
struct Rules {
  // The empty initialisers let a test name a single rule, as in {.interval = 30}, and leave the
  // others missing.
  std::optional<bool> loadBanner = {}, showBanner = {}, loadInterstitial = {}, showInterstitial = {};
  std::optional<int> interval = {};
};

class AdmobOnlyAdMediationTest : public ad_service_test::AdMobFixture {
 protected:
  AdmobOnlyAdMediation& Strategy() { return AdmobOnlyAdMediation::Instance(); }

  // Subscribes before starting the strategy so that no event raised during start-up is lost. A
  // second call on the same strategy would add the handlers again and count each close twice.
  void Init(const Rules& rules = {}) {
    // A missing value becomes an empty getter, not one that returns a default, so the strategy's
    // own handling of absent rules is what gets tested.
    auto flag = [](std::optional<bool> v) -> AbstractAdMediation::BoolGetter {
      if (!v) return {};
      return [v] { return *v; };
    };
    AbstractAdMediation::IntervalGetter interval;
    // The number is copied into the getter because the strategy calls it long after the rules
    // argument is gone.
    if (rules.interval) interval = [v = *rules.interval] { return v; };
    handles_.push_back(Strategy().InterstitialAdClosed().Add([this] { ++closed_; }));
    handles_.push_back(Strategy().AdMobAdPaid().Add(
        [this](VelmoAdType type, const std::string& unit, const adnetwork::AdValue&, const adnetwork::ResponseInfo*) {
          paid_.push_back(std::to_string(int(type)) + " " + unit);
        }));
    Strategy().Init(AdMobSettings(), AbstractAdMediation::BannerPosition::TopCenter, engine::UiColor{},
                    flag(rules.loadBanner), flag(rules.showBanner), flag(rules.loadInterstitial),
                    flag(rules.showInterstitial), interval, {}, false);
  }
  // Both adapters started with their buffers and slots filled.
  void InitAndLoad(const Rules& rules = {}) {
    Init(rules);
    RunFor(25s);
  }
  // Counts the recorded show calls for one unit, which is how the tests tell whether preload or
  // backfill served a request.
  size_t ShowsOf(const std::string& unit) {
    size_t n = 0;
    for (const auto& call : Calls(Kind::ShowAd)) n += call.adUnitId == unit;
    return n;
  }

  // Members, so that the subscriptions last through the test body and do not end when Init
  // returns.
  std::vector<engine::Subscription> handles_;
  int closed_ = 0;
  std::vector<std::string> paid_;
};

TEST_F(AdmobOnlyAdMediationTest, ThePreloadAdapterStartsTheNetworkAndTheBackfillAdapterFollowsWithoutBanners) {
  // Starts as true so that the check below also fails if the event is never raised.
  bool backfillAtAdMobInitialized = true;
  handles_.push_back(Strategy().AdMobInitialized().Add(
      [this, &backfillAtAdMobInitialized] { backfillAtAdMobInitialized = Strategy().BackfillAdapter() != nullptr; }));
  Init();
  EXPECT_TRUE(log_.Contains("AdManager: _adMobMediationManager (Preload) Initializing..."));
  // Null until the network is up, so code that asks for the backfill adapter straight after Init
  // has to allow for it.
  EXPECT_EQ(Strategy().BackfillAdapter(), nullptr);
  RunFor(100ms);
  // Fixes the order: the event goes out first and the backfill adapter is made afterwards, so a
  // handler of this event cannot use it.
  EXPECT_FALSE(backfillAtAdMobInitialized);
  ASSERT_NE(Strategy().BackfillAdapter(), nullptr);
  EXPECT_TRUE(log_.Contains("AdManager: _adMobBackfillManager (Backfill) Initializing..."));
  // Two adapters run, but the network is initialised only once.
  EXPECT_EQ(Calls(Kind::Initialize).size(), 1u);
  std::vector<std::string> started;
  for (const auto& view : qa_.Views("SDK_INIT")) started.push_back(view.description);
  // Accepts the bare word or the word followed by a space, so a longer name that merely begins
  // with the same letters is not counted.
  EXPECT_EQ(std::count_if(started.begin(), started.end(),
                          [](const std::string& d) { return d.find("admob ") == 0 || d == "admob"; }),
            2)
      << testing::PrintToString(started);  // the adapter's report and the strategy's
  RunFor(25s);
  // One banner view for two adapters: the backfill adapter makes none. The TopCenter passed to
  // Init reaches the network as Top.
  ASSERT_EQ(Calls(Kind::CreateBannerView).size(), 1u);
  EXPECT_EQ(Calls(Kind::CreateBannerView)[0].adUnitId, kBanner);
  EXPECT_EQ(Calls(Kind::CreateBannerView)[0].position, adnetwork::AdPosition::Top);
  EXPECT_TRUE(Strategy().IsInterstitialAdReady());
  EXPECT_TRUE(Strategy().IsRewardedAdReady());
  EXPECT_EQ(Strategy().IsInterstitialLoadedForQa(), true);
}

TEST_F(AdmobOnlyAdMediationTest, AFailedPreloadInterstitialIsNotFollowedByABackfillShow) {
  InitAndLoad();
  // Rules out the simple explanation: a backfill ad was there to show. The adapter is chosen
  // before the show begins, so a failed preload interstitial ends the request with false.
  ASSERT_TRUE(Strategy().BackfillAdapter()->IsInterstitialReady());
  MobileAds::Script().ScriptShow(kInterstitial, ShowOutcome::Fail(4, "stale"));
  std::vector<bool> answers;
  Strategy().ShowInterstitial([&](bool shown) { answers.push_back(shown); });
  RunFor(1s);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(ShowsOf(kBackfillInter), 0u);
  // A show that fails never opened an ad, so no close is reported either.
  EXPECT_EQ(closed_, 0);
}

TEST_F(AdmobOnlyAdMediationTest, OnlyTheBackfillInterstitialReadyIsShownAndStartsTheCooldown) {
  MobileAds::Script().SetDefaultLoad(LoadOutcome::Fill());
  // Ten refusals outlast the retries made during loading, so the preload slot stays empty while
  // the default outcome fills the backfill slots.
  for (int i = 0; i < 10; ++i) MobileAds::Script().ScriptLoad(kInterstitial, LoadOutcome::NoFill(3, "No fill."));
  InitAndLoad({.interval = 30});
  ASSERT_FALSE(Strategy().PreloadAdapter()->IsInterstitialReady());
  // No reason means that a show would go ahead, even though only the backfill adapter has an ad.
  EXPECT_EQ(Strategy().GetInterstitialBlockReason(), std::nullopt);
  std::vector<bool> answers;
  Strategy().ShowInterstitial([&](bool shown) { answers.push_back(shown); });
  RunFor(100ms);
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(100ms);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(ShowsOf(kBackfillInter), 1u);
  EXPECT_EQ(closed_, 1);
  // The cooldown covers backfill shows too. With an interval of 30 seconds it still blocks 100 ms
  // after the close, and it has run out once 30 more seconds have passed.
  EXPECT_EQ(Strategy().GetInterstitialBlockReason(), "cooldown");
  RunFor(30s);
  // Only the cooldown is ruled out, since some other reason could apply at this moment.
  EXPECT_NE(Strategy().GetInterstitialBlockReason(), "cooldown");
}

TEST_F(AdmobOnlyAdMediationTest, TheRewardedFallbackNeedsAReadyBackfillAdAndAnAdNotWatched) {
  struct Case {
    const char* name;
    ShowOutcome preload;
    bool backfillReady;
    bool rewarded;
    size_t backfillShows;
  };
  // The number of backfill shows separates the two rows that answer true: the second earns its
  // reward from backfill after a failure, the last from the preload ad itself. A cancelled ad was
  // shown, so it answers false and gets no second chance even with backfill ready.
  const std::vector<Case> cases = {
      {"failed, backfill not ready", ShowOutcome::Fail(1, "gone"), false, false, 0},
      {"failed, backfill ready", ShowOutcome::Fail(1, "gone"), true, true, 1},
      {"cancelled", ShowOutcome::Close(100ms, ShowOutcome::Reward::None), true, false, 0},
      {"rewarded", ShowOutcome::Close(100ms), true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The singleton would carry its adapters and loaded ads from row to row. Outcomes are scripted
    // after the restart and before loading, because the loads are what use up the refusals.
    AdmobOnlyAdMediation::ResetForTesting();
    RestartProcess();
    UseSettings(AdMobSettings());
    // Both backfill units have to be refused; if only the first were, the second could fill and
    // make the adapter ready.
    if (!c.backfillReady)
      for (const char* unit : {"bf-rw-a", "bf-rw-b"})
        for (int i = 0; i < 10; ++i) MobileAds::Script().ScriptLoad(unit, LoadOutcome::NoFill(3, "No fill."));
    MobileAds::Script().ScriptShow(kRewarded, c.preload);
    MobileAds::Script().ScriptShow(kBackfillRewarded, ShowOutcome::Close(100ms));
    InitAndLoad();
    ASSERT_EQ(Strategy().BackfillAdapter()->IsRewardedReady(), c.backfillReady);
    std::vector<bool> answers;
    Strategy().ShowRewardedAd([&](bool rewarded) { answers.push_back(rewarded); });
    RunFor(3s);
    EXPECT_EQ(answers, std::vector<bool>{c.rewarded});
    EXPECT_EQ(ShowsOf(kBackfillRewarded), c.backfillShows);
  }
}

TEST_F(AdmobOnlyAdMediationTest, OneShowAtATime) {
  InitAndLoad();
  std::vector<std::string> answers;
  Strategy().ShowInterstitial([&](bool shown) { answers.push_back(std::string("first ") + (shown ? "1" : "0")); });
  Strategy().ShowInterstitial([&](bool shown) { answers.push_back(std::string("second ") + (shown ? "1" : "0")); });
  Strategy().ShowRewardedAd([&](bool rewarded) { answers.push_back(std::string("rewarded ") + (rewarded ? "1" : "0")); });
  // Refusals arrive before the call returns, with no time run in between. The first request has no
  // answer yet because its ad is still open.
  EXPECT_EQ(answers, (std::vector<std::string>{"second 0", "rewarded 0"}));
  EXPECT_EQ(Calls(Kind::ShowAd).size(), 1u);
  RunFor(100ms);
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(100ms);
  // The first request is answered last, since its answer waits for the ad to close.
  EXPECT_EQ(answers, (std::vector<std::string>{"second 0", "rewarded 0", "first 1"}));
  // Over: the next request is served.
  Strategy().ShowRewardedAd([&](bool rewarded) { answers.push_back(std::string("rewarded ") + (rewarded ? "1" : "0")); });
  EXPECT_EQ(Calls(Kind::ShowAd).size(), 2u);
}

TEST_F(AdmobOnlyAdMediationTest, ABannerAskedForBeforeTheNetworkIsUpShowsWhenItLoads) {
  // Holds initialisation until CompleteInitialization is called, so the banner request arrives
  // while there is nothing to show.
  MobileAds::ScriptInit({MobileAds::InitOutcome::Kind::WhenTold});
  Init();
  Strategy().ShowBanner();
  // The wish for a banner is kept apart from its visibility, and that is what lets the banner
  // appear later without a second request.
  EXPECT_TRUE(Strategy().ShouldDisplayBannerView());
  EXPECT_FALSE(Strategy().IsBannerViewVisible());
  ASSERT_TRUE(MobileAds::CompleteInitialization());
  RunFor(2s);
  EXPECT_TRUE(Strategy().PreloadAdapter()->IsBannerViewVisible());
  // The strategy holds a flag of its own, which this path leaves unset; the adapter's flag is the
  // one that follows the loaded banner.
  EXPECT_FALSE(Strategy().IsBannerViewVisible());
  EXPECT_EQ(Calls(Kind::ShowBanner).size(), 1u);

  int hidden = 0;
  handles_.push_back(Strategy().BannerAdHidden().Add([&] { ++hidden; }));
  Strategy().HideBanner();
  EXPECT_FALSE(Strategy().ShouldDisplayBannerView());
  EXPECT_FALSE(Strategy().PreloadAdapter()->IsBannerViewVisible());
  EXPECT_EQ(hidden, 1);
}

TEST_F(AdmobOnlyAdMediationTest, TheGamesRulesGateInterstitialsBeforeAnyAdapterIsAsked) {
  // Counts how often the show rule is consulted. The load rule answers false and is decisive, so
  // the count has to stay at 0.
  int showAsked = 0;
  auto showGetter = [&] {
    ++showAsked;
    return true;
  };
  // Calls the strategy directly because the helper's getters return fixed values and cannot count.
  Strategy().Init(AdMobSettings(), AbstractAdMediation::BannerPosition::BottomCenter, std::nullopt, {}, {},
                  [] { return false; }, showGetter, {}, {}, false);
  RunFor(25s);
  EXPECT_EQ(Strategy().GetInterstitialBlockReason(), "game_rule");
  EXPECT_FALSE(Strategy().IsInterstitialAdReady());
  // Starts as true, so the false below can only come from the callback, and it must have run
  // before ShowInterstitial returned.
  bool answer = true;
  Strategy().ShowInterstitial([&](bool shown) { answer = shown; });
  EXPECT_FALSE(answer);
  EXPECT_EQ(showAsked, 0);
  EXPECT_TRUE(Calls(Kind::ShowAd).empty());
}

TEST_F(AdmobOnlyAdMediationTest, AnAwaitedShowResumesOnTheMainThreadOnALaterFrame) {
  // Network callbacks now arrive on another thread, so the thread comparison below shows that the
  // strategy brings the result back to the main one.
  MobileAds::SetDelivery(MobileAds::Delivery::WorkerThread);
  InitAndLoad();
  std::optional<bool> result;
  std::thread::id resumedOn;
  engine::SpawnWith<bool>(Strategy().ShowInterstitialAsync(), [&](std::exception_ptr, std::optional<bool> value) {
    result = value;
    resumedOn = std::this_thread::get_id();
  });
  RunFor(100ms);
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(100ms);
  ASSERT_EQ(result, true);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());

  // Even an answer given at once, by a strategy with no adapters, completes only a frame later.
  AdmobOnlyAdMediation::ResetForTesting();
  // Cleared so that the true from the first show cannot be mistaken for an answer to the second.
  result.reset();
  engine::SpawnWith<bool>(Strategy().ShowInterstitialAsync(),
                          [&](std::exception_ptr, std::optional<bool> value) { result = value; });
  EXPECT_FALSE(result.has_value());
  Frame();
  Frame();
  EXPECT_EQ(result, false);
}

TEST_F(AdmobOnlyAdMediationTest, RevenueGoesToAttributionAndOnEvenWhenAttributionFails) {
  // Amounts are in millionths of the currency unit, so 2500000 is recorded as 2.5 EUR.
  MobileAds::SetPaidValue(kInterstitial, {2500000, "EUR", adnetwork::AdValue::PrecisionType::Precise});
  InitAndLoad();
  // An empty callback is allowed, for callers that do not need the answer.
  Strategy().ShowInterstitial({});
  RunFor(100ms);
  auto records = attribution::Adjust::AdRevenueRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].source, "admob_sdk");
  EXPECT_EQ(records[0].revenue, 2.5);
  EXPECT_EQ(records[0].currency, "EUR");
  // The first ad has to be closed, or the second request would be refused and no second payment
  // would arrive.
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(100ms);

  attribution::Adjust::SetFailure(attribution::Adjust::Kind::TrackAdRevenue, "attribution is down");
  Strategy().ShowInterstitial({});
  RunFor(100ms);
  // The second entry was raised although attribution had failed, so listeners do not depend on it.
  // The leading 1 is the type number of an interstitial.
  EXPECT_EQ(paid_, (std::vector<std::string>{"1 unit-inter", "1 unit-inter"}));
  EXPECT_TRUE(log_.Contains("AdmobOnlyAdMediation --> OnAdMobAdPaid() --> the ad revenue could not be sent to attribution."));
  // The log reports that sending failed but leaves out the text of the failure itself.
  EXPECT_FALSE(log_.Contains("attribution is down"));
}

TEST_F(AdmobOnlyAdMediationTest, WhileARewardedAdAnsweredAtItsRewardIsStillUpEveryRequestIsAnsweredFalseAtOnce) {
  // The answer is given when the reward is earned at 5 seconds, while the ad stays up until it is
  // closed. Running 6 seconds lands between those two moments.
  MobileAds::Script().ScriptShow(kRewarded, ShowOutcome::RewardAtVideoEnd(5s));
  InitAndLoad();
  std::vector<std::string> answers;
  auto record = [&](const char* name) {
    // The name is copied because it is a parameter that ends when record returns; the list
    // outlives the callbacks and is shared by reference.
    return [&answers, name](bool shown) { answers.push_back(std::string(name) + (shown ? " true" : " false")); };
  };
  Strategy().ShowRewardedAd(record("first"));
  RunFor(6s);
  EXPECT_EQ(answers, std::vector<std::string>{"first true"});
  // The baseline for what follows: refused requests must not add a show call.
  const size_t shows = Calls(Kind::ShowAd).size();
  EXPECT_FALSE(Strategy().IsRewardedAdReady()) << "readiness says what a show would do";
  EXPECT_FALSE(Strategy().IsInterstitialAdReady());
  Strategy().ShowInterstitial(record("inter"));
  Strategy().ShowRewardedAd(record("rewarded"));
  EXPECT_EQ(answers, (std::vector<std::string>{"first true", "inter false", "rewarded false"}));
  EXPECT_EQ(Calls(Kind::ShowAd).size(), shows) << "no second ad over the first";

  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(2s);
  // Closing the ad, not answering the caller, ends the show; only then does the next request reach
  // the network.
  EXPECT_FALSE(Strategy().IsShowInFlight());
  Strategy().ShowInterstitial(record("later"));
  EXPECT_EQ(Calls(Kind::ShowAd).size(), shows + 1);
}

}  // namespace
