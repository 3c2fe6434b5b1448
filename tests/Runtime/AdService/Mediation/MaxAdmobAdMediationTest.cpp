/*
 * Runs the one mediation instance through start-up, loading, showing and closing against scripted
 * MAX and AdMob SDKs, and checks both the answers it gives callers and which SDK it asks. Time is
 * virtual and moves as a test runs frames or advances the clock, so cooldowns and retries can be
 * checked at exact moments. The usual order is to script loads, start both adapters with Ready,
 * make a request, then close the ad through the SDK that is showing it. Callbacks append to
 * vectors, so a missing, repeated or misplaced answer fails the comparison.
 */
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"

#include <gtest/gtest.h>

#include "platform/admediation/MaxSdk.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/attribution/Adjust.h"
#include "tests/Runtime/AdService/MediationFixture.h"

namespace {
using admediation::MaxSdk;
using adnetwork::MobileAds;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using Velmo::AdService::Mediation::MaxAdmobAdMediation;
using BannerPosition = Velmo::AdService::Core::AbstractAdMediation::BannerPosition;
using Getter = Velmo::AdService::Core::AbstractAdMediation::BoolGetter;
using Interval = Velmo::AdService::Core::AbstractAdMediation::IntervalGetter;

class MaxAdmobAdMediationTest : public ad_service_test::MediationFixture {
 protected:
  MaxAdmobAdMediation& Mediation() { return MaxAdmobAdMediation::Instance(); }

  void Start(Getter loadInterstitial = {}, Getter showInterstitial = {}, Interval interval = {}) {
    Mediation().Init(Settings(), BannerPosition::BottomCenter, engine::UiColor{1, 1, 1, 0}, {}, {},
                     std::move(loadInterstitial), std::move(showInterstitial), std::move(interval), {}, false);
  }
  // Both adapters started and every first ad loaded.
  void Ready(Getter loadInterstitial = {}, Getter showInterstitial = {}, Interval interval = {}) {
    Start(std::move(loadInterstitial), std::move(showInterstitial), std::move(interval));
    // These 19 seconds count towards the clock, so a test that calls At afterwards has to name a
    // later moment.
    RunFor(std::chrono::seconds(19));
  }
  // MAX's interstitial unit never fills.
  static void MaxInterstitialNeverFills() {
    // A scripted outcome serves one load, so twenty are queued to cover the first load and the
    // retries that follow while a test runs.
    for (int i = 0; i < 20; ++i) MaxSdk::Script().ScriptLoad("max-inter", LoadOutcome::NoFill(204, "No fill", {}));
  }
  // Moves the clock to exactly that many seconds since start-up.
  void At(double seconds) {
    // Advances by the difference between the target and the time already elapsed, so after the 19
    // seconds of Ready, At(100.0) adds about 81 seconds. Targets within a test have to rise.
    Clock().Advance(std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds)) -
                    Clock().Elapsed());
    // Catches a target that the cast to the engine's tick cannot hold exactly. The cooldown test
    // depends on this, since it compares moments right at the limit.
    ASSERT_DOUBLE_EQ(Now(), seconds);
  }
  // Adds up the show calls of both SDKs since they were last reset. The total is cumulative, so
  // tests that show more than one ad save it first and compare against the saved value.
  static size_t FullScreenShows() {
    return MaxSdk::Calls(MaxSdk::Kind::ShowInterstitial).size() + MaxSdk::Calls(MaxSdk::Kind::ShowRewardedAd).size() +
           MobileAds::Calls(MobileAds::Kind::ShowAd).size();
  }
};

TEST_F(MaxAdmobAdMediationTest, TheCooldownEndsWhenTheElapsedRealTimeReachesTheIntervalAskedTwice) {
  int asks = 0;
  Ready({}, {}, [&] { ++asks; return 30; });
  At(100.0);
  // Stamps the last interstitial at 100 s without showing one. With an interval of 30 the cooldown
  // then covers 129.9 s, where 29.9 s have passed, and is over at exactly 130.0 s: reaching the
  // interval is enough.
  Mediation().ResetInterstitialShownTime();
  At(129.9);
  // Start-up may have asked the getter already, so the counter is zeroed to count just the asks of
  // the next query.
  asks = 0;
  EXPECT_EQ(Mediation().GetInterstitialBlockReason(), "cooldown");
  EXPECT_EQ(asks, 2);
  EXPECT_FALSE(Mediation().IsInterstitialAdReady());
  At(130.0);
  EXPECT_EQ(Mediation().GetInterstitialBlockReason(), std::nullopt);
  EXPECT_TRUE(Mediation().IsInterstitialAdReady());
}

TEST_F(MaxAdmobAdMediationTest, WithoutAnIntervalOrBeforeTheFirstInterstitialThereIsNoCooldown) {
  struct Case {
    const char* name;
    Interval interval;
    bool shownBefore;
  };
  const Case cases[] = {{"no interval getter", {}, true}, {"interval 0", [] { return 0; }, true},
                        {"nothing shown yet", [] { return 30; }, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new instance, otherwise the shown time stamped by the first two cases
    // would still be there in the case where nothing has been shown.
    MaxAdmobAdMediation::ResetForTesting();
    Start({}, {}, c.interval);
    if (c.shownBefore) Mediation().ResetInterstitialShownTime();
    // Only Start has run, so no time has been given for ads to load and another block reason may
    // well be returned. The check therefore rules out the cooldown instead of expecting no reason.
    EXPECT_NE(Mediation().GetInterstitialBlockReason(), "cooldown");
  }
}

TEST_F(MaxAdmobAdMediationTest, TheGameRuleAsksTheLoadGetterFirstAndTheShowGetterOnlyWhenItAllows) {
  std::vector<std::string> asked;
  bool loadAllowed = false;
  Ready([&] { asked.push_back("load"); return loadAllowed; }, [&] { asked.push_back("show"); return false; });
  // Drops the questions asked while the ads were loading, so that the list holds only those of the
  // next query.
  asked.clear();
  EXPECT_EQ(Mediation().GetInterstitialBlockReason(), "game_rule");
  EXPECT_EQ(asked, std::vector<std::string>{"load"});
  EXPECT_FALSE(Mediation().IsInterstitialAdReady());
  // Starts as true so that a callback that is never called fails the check as well. No frame runs
  // in between, so the refusal has to come within the call itself.
  bool answer = true;
  Mediation().ShowInterstitial([&](bool shown) { answer = shown; });
  EXPECT_FALSE(answer);
  EXPECT_EQ(FullScreenShows(), 0u) << "no adapter asked";

  loadAllowed = true;
  asked.clear();
  // The reason text is the same whichever getter refuses; only the recorded order tells that the
  // show getter was reached this time.
  EXPECT_EQ(Mediation().GetInterstitialBlockReason(), "game_rule");
  EXPECT_EQ(asked, (std::vector<std::string>{"load", "show"}));
}

TEST_F(MaxAdmobAdMediationTest, WithoutAMaxInterstitialOneCallShowsTheBackfillOneAndStartsTheCooldown) {
  MaxInterstitialNeverFills();
  int closed = 0;
  Ready({}, {}, [] { return 30; });
  auto subscription = Mediation().InterstitialAdClosed().Add([&] { ++closed; });
  std::vector<bool> answers;
  Mediation().ShowInterstitial([&](bool shown) { answers.push_back(shown); });
  EXPECT_EQ(MobileAds::Calls(MobileAds::Kind::ShowAd).size(), 1u);
  ASSERT_TRUE(MobileAds::CloseShownAd());
  // The backfill adapter's close needs frames to reach the mediation, unlike a MAX close, whose
  // effects are checked right after CloseShownAd in the next test.
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Mediation().GetInterstitialBlockReason(), "cooldown");
}

TEST_F(MaxAdmobAdMediationTest, AMaxInterstitialStartsTheCooldownFromTheSdksHiddenEvent) {
  int closed = 0;
  Ready({}, {}, [] { return 30; });
  auto subscription = Mediation().InterstitialAdClosed().Add([&] { ++closed; });
  std::vector<bool> answers;
  Mediation().ShowInterstitial([&](bool shown) { answers.push_back(shown); });
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::ShowInterstitial).size(), 1u);
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  // No frame runs after the close, so the answer, the closed event and the start of the cooldown
  // all have to happen inside the handling of the hidden event.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(MobileAds::Calls(MobileAds::Kind::ShowAd).size(), 0u);
  EXPECT_EQ(Mediation().GetInterstitialBlockReason(), "cooldown");
}

TEST_F(MaxAdmobAdMediationTest, ASecondRequestDuringAShowIsAnsweredAtOnceWithoutAskingAnAdapter) {
  Ready();
  std::vector<std::string> answers;
  Mediation().ShowInterstitial([&](bool shown) { answers.push_back(std::string("first ") + (shown ? "true" : "false")); });
  // Taken after the first request, so it already includes that show; an unchanged total proves
  // that the two refused requests reached neither SDK.
  size_t shows = FullScreenShows();
  Mediation().ShowInterstitial([&](bool shown) { answers.push_back(std::string("inter ") + (shown ? "true" : "false")); });
  Mediation().ShowRewardedAd([&](bool shown) { answers.push_back(std::string("rewarded ") + (shown ? "true" : "false")); });
  // The first request is still open while the two later ones are already answered, so refusals
  // overtake it in the list. Its own answer is added last, when the ad closes.
  EXPECT_EQ(answers, (std::vector<std::string>{"inter false", "rewarded false"}));
  EXPECT_EQ(FullScreenShows(), shows);
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_EQ(answers, (std::vector<std::string>{"inter false", "rewarded false", "first true"}));

  // Once answered, the next request goes through again.
  RunFor(std::chrono::seconds(1));
  Mediation().ShowRewardedAd([&](bool shown) { answers.push_back(std::string("later ") + (shown ? "true" : "false")); });
  EXPECT_EQ(FullScreenShows(), shows + 1);
}

// One way a MAX rewarded ad can turn out. scriptMax has to run before Ready because it may change
// how MAX initializes or loads; backfillAsked says whether AdMob should get a show call, and
// expected is the single answer the caller should receive.
struct RewardedCase {
  const char* name;
  std::function<void()> scriptMax;
  bool backfillAsked;
  bool expected;
};

class RewardedFallbackTest : public MaxAdmobAdMediationTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedFallbackTest, TheBackfillAdapterIsAskedOnlyWhenMaxDidNotReachTheScreen) {
  GetParam().scriptMax();
  Ready();
  std::vector<bool> answers;
  Mediation().ShowRewardedAd([&](bool rewarded) { answers.push_back(rewarded); });
  // Both close calls are made in every case and their results are ignored, because which SDK has
  // an ad on screen depends on the case. The 100 ms between them give a failed MAX show time to
  // fall through to the backfill ad.
  MaxSdk::CloseShownAd();
  RunFor(std::chrono::milliseconds(100));
  MobileAds::CloseShownAd();
  RunFor(std::chrono::seconds(2));
  // A cancelled MAX ad was on screen, so the answer is false and no second ad follows. An ad that
  // never loaded or failed to display was not seen, so the backfill ad gets its turn and its
  // reward decides the answer.
  EXPECT_EQ(MobileAds::Calls(MobileAds::Kind::ShowAd).size(), GetParam().backfillAsked ? 1u : 0u);
  EXPECT_EQ(answers, std::vector<bool>{GetParam().expected});
}

// The case names become part of the test names, so they may contain only letters and digits. In
// the last case MAX waits to be told that it is initialized and nobody tells it, which leaves the
// backfill adapter to serve the request.
INSTANTIATE_TEST_SUITE_P(
    MaxResults, RewardedFallbackTest,
    ::testing::Values(
        RewardedCase{"Rewarded", [] {}, false, true},
        RewardedCase{"Cancelled",
                     [] { MaxSdk::Script().ScriptShow("max-rewarded", ShowOutcome::Close(std::nullopt, ShowOutcome::Reward::None)); },
                     false, false},
        RewardedCase{"NotLoaded",
                     [] {
                       for (int i = 0; i < 5; ++i)
                         MaxSdk::Script().ScriptLoad("max-rewarded", LoadOutcome::NoFill(204, "No fill", {}));
                     },
                     true, true},
        RewardedCase{"FailedToDisplay",
                     [] { MaxSdk::Script().ScriptShow("max-rewarded", ShowOutcome::Fail(-23, "Display failed")); }, true,
                     true},
        RewardedCase{"NotInitialized", [] { MaxSdk::ScriptInit({MaxSdk::InitOutcome::Kind::WhenTold}); }, true, true}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.name); });

TEST_F(MaxAdmobAdMediationTest, TheMaxBannerTakesOverFromAVisibleBackfillBannerAndVisibilityIsOnlyShowBannersOwn) {
  // Holding both loads keeps them unanswered through Ready, so the test decides which banner
  // arrives first.
  MaxSdk::Script().ScriptLoad("max-banner", LoadOutcome::Hold());
  MobileAds::Script().ScriptLoad("bf-banner", LoadOutcome::Hold());
  int shown = 0;
  auto subscription = Mediation().BannerAdShown().Add([&] { ++shown; });
  Ready();
  Mediation().ShowBanner();
  // With no banner loaded, both calls record the wish to show one, seen in
  // ShouldDisplayBannerView, but make none visible. The second call checks that repeating the wish
  // adds no extra shown event later.
  Mediation().ShowBanner();
  EXPECT_FALSE(Mediation().IsBannerViewVisible());
  EXPECT_TRUE(Mediation().ShouldDisplayBannerView());
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::ShowBanner).size(), 0u);

  // The backfill banner comes up by itself once it fills, because the wish is still standing. When
  // the MAX banner fills after it, MAX takes the place and the backfill banner is hidden, so the
  // two are not visible together.
  ASSERT_TRUE(MobileAds::Script().AnswerHeld("bf-banner", LoadOutcome::Fill({})));
  RunFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(Mediation().BackfillAdapter()->IsBannerViewVisible);
  ASSERT_TRUE(MaxSdk::Script().AnswerHeld("max-banner", LoadOutcome::Fill({})));
  RunFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(Mediation().MaxAdapter()->IsBannerAdVisible);
  EXPECT_FALSE(Mediation().BackfillAdapter()->IsBannerViewVisible);
  // One event for each banner that came up. IsBannerViewVisible stays false even so, since
  // ShowBanner found nothing to show when it was called.
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(Mediation().IsBannerViewVisible()) << "a banner that came later does not change it";
}

TEST_F(MaxAdmobAdMediationTest, ShowBannerPrefersMaxAndHideBannerRaisesItsEventEvenWithoutABanner) {
  int hidden = 0;
  auto subscription = Mediation().BannerAdHidden().Add([&] { ++hidden; });
  // Called on an instance that has not been initialized, so hiding must not depend on the adapters
  // being there.
  Mediation().HideBanner();
  EXPECT_EQ(hidden, 1) << "before Init and without a banner";

  Ready();
  Mediation().ShowBanner();
  EXPECT_TRUE(Mediation().IsBannerViewVisible());
  EXPECT_TRUE(Mediation().MaxAdapter()->IsBannerAdVisible);
  EXPECT_FALSE(Mediation().BackfillAdapter()->IsBannerViewVisible);
  Mediation().HideBanner();
  EXPECT_EQ(hidden, 2);
  EXPECT_FALSE(Mediation().IsBannerViewVisible());
  EXPECT_FALSE(Mediation().ShouldDisplayBannerView());
  EXPECT_FALSE(Mediation().MaxAdapter()->IsBannerAdVisible);
}

TEST_F(MaxAdmobAdMediationTest, MaxRevenueWhileAnalyticsIsNotStartedStillReachesAdAnalyticsAndTheEvent) {
  std::vector<double> paid;
  auto subscription = Mediation().MaxAdRevenuePaid().Add([&](const admediation::AdInfo& info) { paid.push_back(info.revenue); });
  MaxSdk::SetRevenue("max-inter", 0.25);
  Engine().prefs().SetString("Adj_OfferId_Info", "offer-1");  // ad analytics reports only with an offer id
  Ready();
  // The stored offer id is passed to MAX as an extra parameter during start-up, which is why the
  // preference has to be written before Ready.
  auto offer = MaxSdk::Calls(MaxSdk::Kind::SetExtraParameter);
  ASSERT_EQ(offer.size(), 1u);
  EXPECT_EQ(offer[0].key + "=" + offer[0].value, "offer_id=offer-1");
  // The ad is never closed here: the revenue report comes while it is on screen, and an empty
  // callback is accepted.
  Mediation().ShowInterstitial({});
  RunFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(log_.Contains("Cannot log event 'ad_impression' - Firebase not initialized"));
  EXPECT_TRUE(log_.Contains("[ADANALYTIC] Ad unit id: max-inter")) << "handed to ad analytics";
  EXPECT_EQ(paid, std::vector<double>{0.25});
  EXPECT_TRUE(log_.Contains("MaxAdmobAdMediation::OnMaxAdRevenuePaid: max-inter - "));
  EXPECT_TRUE(attribution::Adjust::AdRevenueRecords().empty()) << "no attribution record for MAX";
}

TEST_F(MaxAdmobAdMediationTest, AdMobRevenueGoesToAttributionAndTheEventIsRaisedWhenAttributionThrows) {
  MaxInterstitialNeverFills();
  // AdMob reports values in millionths of the currency unit, so 1500 becomes 1500 / 1,000,000 =
  // 0.0015 in the attribution record, while the event passes the raw 1500 on.
  MobileAds::SetPaidValue("bf-inter", adnetwork::AdValue{1500, "EUR", adnetwork::AdValue::PrecisionType::Precise});
  std::vector<std::string> paid;
  auto subscription = Mediation().AdMobAdPaid().Add(
      [&](Velmo::AdService::Core::VelmoAdType type, const std::string& unit, const adnetwork::AdValue& value,
          const adnetwork::ResponseInfo* response) {
        paid.push_back(std::to_string(static_cast<int>(type)) + " " + unit + " " + std::to_string(value.value) +
                       (response ? " with response" : ""));
      });
  Ready();
  Mediation().ShowInterstitial({});
  RunFor(std::chrono::milliseconds(100));
  auto records = attribution::Adjust::AdRevenueRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].source, "admob_sdk");
  EXPECT_DOUBLE_EQ(*records[0].revenue, 0.0015);
  EXPECT_EQ(records[0].currency, "EUR");
  EXPECT_EQ(paid, std::vector<std::string>{"1 bf-inter 1500 with response"});

  MobileAds::CloseShownAd();
  // Leaves time for the next backfill interstitial to load, since the one just closed cannot be
  // shown again.
  RunFor(std::chrono::seconds(2));
  attribution::Adjust::SetFailure(attribution::Adjust::Kind::TrackAdRevenue, "attribution refused");
  // Goes straight to the adapter, yet its paid report still runs through the mediation. The second
  // entry in paid shows that the exception from attribution is caught and logged before it can
  // stop the event.
  MaxAdmobAdMediation::Instance().BackfillAdapter()->ShowInterstitial({});
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(paid.size(), 2u);
  EXPECT_TRUE(log_.Contains("attribution refused"));
}

TEST_F(MaxAdmobAdMediationTest, BeforeInitNothingCanBeUsedAndTheTaskFormsAnswerFalse) {
  EXPECT_FALSE(Mediation().CanUseMax());
  EXPECT_FALSE(Mediation().CanUseAdMob());
  EXPECT_FALSE(Mediation().HasInit());
  // The task forms must finish by themselves when nothing is initialized; a task left waiting
  // would never give RunToCompletion its false.
  EXPECT_FALSE(engine::RunToCompletion(Mediation().ShowInterstitialAsync()));
  EXPECT_FALSE(engine::RunToCompletion(Mediation().ShowRewardedAdAsync()));
  EXPECT_EQ(MaxAdmobAdMediation::InterstitialAdUnitIdForAmazon(), "");

  Ready();
  EXPECT_TRUE(Mediation().HasInit());
  EXPECT_EQ(Mediation().IsInterstitialLoadedForQa(), true);
  EXPECT_EQ(MaxAdmobAdMediation::InterstitialAdUnitIdForAmazon(), "max-inter");
  auto order = MobileAds::Calls(MobileAds::Kind::Initialize);
  ASSERT_EQ(order.size(), 1u);
}

TEST_F(MaxAdmobAdMediationTest, AMaxReloadThatThrowsAtTheCloseLeavesTheShowAnsweredAndBothFormatsServedNext) {
  Ready();
  // Queued after Ready so that the first load is untouched and the exception hits the reload that
  // MAX starts when the ad closes, in the middle of the close handling.
  MaxSdk::Script().ScriptLoad("max-inter", LoadOutcome::Throw("load threw"));
  std::vector<std::string> answers;
  auto record = [&](const char* name) {
    // The name is captured by value because the parameter is gone by the time the callback runs;
    // answers is captured by reference and outlives the requests.
    return [&answers, name](bool shown) { answers.push_back(std::string(name) + (shown ? " true" : " false")); };
  };
  Mediation().ShowInterstitial(record("first"));
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_EQ(answers, std::vector<std::string>{"first true"});
  // Were the flag left set by the exception, each later request would be refused as a second show.
  EXPECT_FALSE(Mediation().IsShowInFlight());

  // MAX reloads on its retry; meanwhile the backfill adapter serves the interstitial.
  Mediation().ShowInterstitial(record("second"));
  RunFor(std::chrono::milliseconds(100));
  ASSERT_TRUE(MobileAds::CloseShownAd());
  RunFor(std::chrono::milliseconds(100));
  Mediation().ShowRewardedAd(record("rewarded"));
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_EQ(answers, (std::vector<std::string>{"first true", "second true", "rewarded true"}));
  RunFor(std::chrono::seconds(3));
  EXPECT_TRUE(Mediation().MaxAdapter()->IsInterstitialReady()) << "the thrown load was retried";
}

TEST_F(MaxAdmobAdMediationTest, WhileARewardedAdAnsweredAtItsRewardIsStillUpEveryRequestIsAnsweredFalseAtOnce) {
  Ready();
  // The reward comes five seconds into the ad, which then stays on screen until it is closed. The
  // request is thus answered at 5 s while the show remains in flight, and only the close makes
  // room for another ad.
  MaxSdk::Script().ScriptShow("max-rewarded", ShowOutcome::RewardAtVideoEnd(std::chrono::seconds(5)));
  std::vector<std::string> answers;
  auto record = [&](const char* name) {
    return [&answers, name](bool shown) { answers.push_back(std::string(name) + (shown ? " true" : " false")); };
  };
  Mediation().ShowRewardedAd(record("first"));
  RunFor(std::chrono::seconds(6));
  EXPECT_EQ(answers, std::vector<std::string>{"first true"});
  const size_t shows = FullScreenShows();
  EXPECT_FALSE(Mediation().IsRewardedAdReady()) << "readiness says what a show would do";
  EXPECT_FALSE(Mediation().IsInterstitialAdReady());
  Mediation().ShowInterstitial(record("inter"));
  Mediation().ShowRewardedAd(record("rewarded"));
  EXPECT_EQ(answers, (std::vector<std::string>{"first true", "inter false", "rewarded false"}));
  EXPECT_EQ(FullScreenShows(), shows) << "no second ad over the first";
  EXPECT_TRUE(Mediation().IsShowInFlight());

  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_FALSE(Mediation().IsShowInFlight());
  Mediation().ShowInterstitial(record("later"));
  EXPECT_EQ(FullScreenShows(), shows + 1);
}

}  // namespace
