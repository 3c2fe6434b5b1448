/*
 * Tests an adapter whose interstitials come from a waterfall of three units, High, Medium and
 * Main, tried in that order until one fills. A failed level passes the load on to the next, and
 * when Main fails too the whole cycle either waits and starts over at High or ends with a load
 * failure event. The tests script outcomes per unit, let time pass, and compare the order of load
 * calls, the state of each level, the show answers and the QA records. Banner and rewarded ads run
 * beside the waterfall from the same start-up.
 */
#include "Runtime/AdService/Adapters/Max/MaxAdAdapterW3.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Runtime/Test/AdLogMessage.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/admediation/MaxSdkCallbacks.h"
#include "tests/Runtime/AdService/MediationFixture.h"
#include "tests/support/QaRecords.h"

namespace {
using admediation::MaxSdk;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using Velmo::AdService::Adapters::Max::InterstitialAdLevel;
using Velmo::AdService::Adapters::Max::MaxAdAdapterOptions;
using Velmo::AdService::Adapters::Max::MaxAdAdapterW3;
using InitState = MaxAdAdapterW3::InitState;
using LoadState = MaxAdAdapterW3::LoadState;

// The High id has blanks around it on purpose: the tests expect plain "w-high" in the SDK's calls,
// so the adapter has to trim it.
constexpr char kLevelIds[] = R"("_maxIosInterstitialAdHighUnitId": " w-high ",
    "_maxIosInterstitialAdMediumUnitId": "w-medium",
    "_maxIosInterstitialAdMainUnitId": "w-main")";

// Fails without delay, so a cycle through all three levels takes almost no time and the gaps
// between cycles are the retry waits alone.
LoadOutcome NoFill() { return LoadOutcome::NoFill(204, "No fill", engine::Duration{0}); }

// One QA ad record, as far as these tests read it.
struct AdRecord {
  std::string event, adType, adUnit;
  // Equality and the stream output below let GoogleTest compare whole lists of records and print
  // them readably when they differ.
  friend bool operator==(const AdRecord&, const AdRecord&) = default;
  friend std::ostream& operator<<(std::ostream& out, const AdRecord& r) {
    return out << r.event << " " << r.adType << " " << r.adUnit;
  }
};

// Keeps the level ids, the QA session and the mute calls for each test, with helpers that turn the
// SDK's call record and the QA records into short lists to compare.
class MaxAdAdapterW3Test : public ad_service_test::MediationFixture {
 protected:
  MaxAdAdapterW3Test() { UseSettings(Settings(kLevelIds)); }

  // Returns before time has run, so the waterfall is not built yet. Tests run the clock before
  // they look at a level.
  std::shared_ptr<MaxAdAdapterW3> Start(MaxAdAdapterOptions options = MaxAdAdapterOptions::Default()) {
    auto adapter = std::make_shared<MaxAdAdapterW3>(options);
    adapter->Init(admediation::BannerPosition::BottomCenter, true, true, std::nullopt,
                  [this](bool muted) { muteCalls_.push_back(muted); }, false);
    return adapter;
  }
  // The units the SDK was asked to load, in order.
  static std::vector<std::string> Loads() {
    std::vector<std::string> units;
    for (const auto& call : MaxSdk::Calls(MaxSdk::Kind::LoadInterstitial)) units.push_back(call.adUnitId);
    return units;
  }
  static size_t LoadsOf(const std::string& unit) {
    size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& id : Loads()) n += id == unit;
    return n;
  }
  // The QA ad records of the waterfall's units, or of every unit for one event.
  std::vector<AdRecord> AdRecords(const std::string& event = {}) {
    // With no event given it picks records whose unit starts with "w-", the prefix of all the
    // level ids in these tests. With an event it picks that event for every unit, banner and
    // rewarded included.
    std::vector<AdRecord> result;
    for (const auto& record : qa_.Records()) {
      // The session also holds records of other types, such as the start-up record, and the cast
      // yields null for those.
      const auto* ad = dynamic_cast<const Velmo::Test::AdLogMessage*>(record.get());
      if (!ad) continue;
      // A missing type or unit becomes "-", so its absence shows in a comparison.
      AdRecord seen{ad->adEventType, ad->adType.value_or("-"), ad->adUnit.value_or("-")};
      if (event.empty() ? seen.adUnit.rfind("w-", 0) == 0 : seen.event == event) result.push_back(seen);
    }
    return result;
  }
  // Reads one level's own state, which is separate from the load state of the adapter as a whole
  // and can differ from it. The level must exist, so time has to run after Start first.
  static LoadState StateOf(const MaxAdAdapterW3& adapter, InterstitialAdLevel level) {
    return adapter.Element(level).value().InterstitialLoadState;
  }

  qa_test::QaSession qa_;
  std::vector<bool> muteCalls_;
};

// Follows one full cycle: High fails, Medium fills and ends the search, and the show skips High
// because it holds no ad. The close then frees the levels and loading begins again at High.
TEST_F(MaxAdAdapterW3Test, HighFailsMediumLoadsAndAShowPassesOverHighToTheMediumUnit) {
  // Only High is scripted. Medium gets the fake's default outcome, a fill.
  MaxSdk::Script().ScriptLoad("w-high", LoadOutcome::NoFill(204, "No fill", {}));
  auto adapter = Start();
  RunFor(std::chrono::seconds(2));
  EXPECT_EQ(Loads(), (std::vector<std::string>{"w-high", "w-medium"})) << "Main is not tried while Medium fills";
  EXPECT_EQ(StateOf(*adapter, InterstitialAdLevel::High), LoadState::NotLoaded);
  EXPECT_EQ(StateOf(*adapter, InterstitialAdLevel::Medium), LoadState::Loaded);
  EXPECT_EQ(adapter->InterstitialLoadState(), LoadState::Loaded);
  ASSERT_TRUE(adapter->IsInterstitialReady());

  std::vector<bool> answers;
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
  EXPECT_TRUE(log_.Contains("MaxAdAdapter --> ShowInterstitial() --> Interstitial Not Ready for : High = w-high!"));
  ASSERT_EQ(MaxSdk::Calls(MaxSdk::Kind::ShowInterstitial).size(), 1u);
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::ShowInterstitial)[0].adUnitId, "w-medium");
  RunFor(std::chrono::milliseconds(100));
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(muteCalls_, (std::vector<bool>{true, false}));

  // Each record carries the type of the level that caused it, and Main leaves none because it was
  // never asked.
  EXPECT_EQ(AdRecords(), (std::vector<AdRecord>{{"LOAD_FAILED", "interstitial_high", "w-high"},
                                                {"LOADED", "interstitial_medium", "w-medium"},
                                                {"SHOWN", "interstitial_medium", "w-medium"},
                                                {"REVENUE", "interstitial_medium", "w-medium"}}));
  // The close ends the cycle: every level is free again and a new cycle starts at High, while
  // the adapter's own load state keeps the last load's value.
  EXPECT_EQ(Loads().back(), "w-high");
  EXPECT_EQ(StateOf(*adapter, InterstitialAdLevel::Medium), LoadState::NotLoaded);
  EXPECT_EQ(adapter->InterstitialLoadState(), LoadState::Loaded);
}

// Unlike the single-unit adapter, which stops at 32 s, the waits here double up to 64 s. The wait
// belongs to the whole cycle, not to a level, so it is measured between loads of High.
TEST_F(MaxAdAdapterW3Test, WhenEveryLevelFailsWholeCyclesAreRetriedOnTheDoublingScheduleUpTo64Seconds) {
  // The default failure covers Medium and Main in each cycle. High has its own queue of eight
  // failures and then a fill, so the ninth cycle ends at High.
  MaxSdk::Script().SetDefaultLoad(NoFill());
  for (int i = 0; i < 8; ++i) MaxSdk::Script().ScriptLoad("w-high", NoFill());
  MaxSdk::Script().ScriptLoad("w-high", LoadOutcome::Fill(engine::Duration{0}));
  auto adapter = Start();
  int loadFailed = 0;
  auto subscription = adapter->InterstitialAdLoadFailed().Add([&] { ++loadFailed; });

  auto gaps = Gaps([] { return LoadsOf("w-high"); }, 7);
  ASSERT_EQ(gaps.size(), 7u);
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < gaps.size(); ++i) EXPECT_TRUE(ad_service_test::NearSeconds(gaps[i], expected[i])) << i << ": " << gaps[i];
  RunFor(std::chrono::milliseconds(100));
  // Seven gaps mean eight High loads. Each of them failed and was followed by one load of Medium
  // and one of Main.
  EXPECT_EQ(LoadsOf("w-medium"), 8u);
  EXPECT_EQ(LoadsOf("w-main"), 8u);
  EXPECT_EQ(loadFailed, 0) << "with retries on no failure is raised";

  // The ninth High load fills and resets the count: the next failing cycle waits 2 s again.
  RunUntilCount([] { return LoadsOf("w-high"); }, 9);
  RunFor(std::chrono::milliseconds(100));
  ASSERT_EQ(StateOf(*adapter, InterstitialAdLevel::High), LoadState::Loaded);
  adapter->ShowInterstitial({});
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  // The queue for High is empty again, so the reload at the close fails by default, and so do the
  // levels after it. The gap is the wait before the cycle after that.
  auto after = Gaps([] { return LoadsOf("w-high"); }, 1);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(ad_service_test::NearSeconds(after[0], 2)) << after[0];
}

// With the retry option off, a cycle in which all levels fail is over after Main, and listeners
// hear of it once per cycle, not once per level.
TEST_F(MaxAdAdapterW3Test, WithoutRetriesAFailingMainEndsTheCycleAndRaisesTheLoadFailure) {
  MaxSdk::Script().SetDefaultLoad(NoFill());
  auto options = MaxAdAdapterOptions::Default();
  options.AutoRetryInterstitialOnLoadFail = false;
  auto adapter = Start(options);
  int loadFailed = 0;
  // Subscribed before any time runs, so the failure of the start-up cycle is counted too.
  auto subscription = adapter->InterstitialAdLoadFailed().Add([&] { ++loadFailed; });
  RunFor(std::chrono::seconds(1));
  // The first cycle has ended by now, so this starts a second one. The state turns to Loading
  // within the call.
  adapter->LoadInterstitial();
  EXPECT_EQ(adapter->InterstitialLoadState(), LoadState::Loading);
  // Longer than the 64 s cap of the retry schedule, so a planned retry would have added to the
  // list below.
  RunFor(std::chrono::seconds(120));
  EXPECT_EQ(Loads(), (std::vector<std::string>{"w-high", "w-medium", "w-main", "w-high", "w-medium", "w-main"}));
  EXPECT_EQ(loadFailed, 2);
  EXPECT_FALSE(adapter->IsInterstitialLoadCycleActive());
  EXPECT_EQ(adapter->InterstitialLoadState(), LoadState::NotLoaded);
}

// The caller gets false at once in both cases. A show with nothing ready also starts a new load,
// except when a running cycle is already looking for an ad.
TEST_F(MaxAdAdapterW3Test, AShowWithNothingReadyAnswersFalseAtOnceAndLoadsHighUnlessACycleRuns) {
  struct Case {
    const char* name;
    bool cycleEnded;  // every level failed without retry before the show
    // Counts the start-up load as well: 1 means that the show added none, 2 means that it started
    // a new cycle.
    size_t highLoadsAfterShow;
  };
  const Case cases[] = {{"cycle still running", false, 1}, {"cycle ended", true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The call record and the scripted outcomes would otherwise carry over from the case before
    // and spoil the counts.
    ResetAdSdks();
    auto options = MaxAdAdapterOptions::Default();
    options.AutoRetryInterstitialOnLoadFail = false;
    // When all levels fail at once the cycle is over within the second that follows. With a
    // failure that takes 30 s, High is still waiting for its result at that point.
    if (c.cycleEnded) MaxSdk::Script().SetDefaultLoad(NoFill());
    else MaxSdk::Script().SetDefaultLoad(LoadOutcome::NoFill(204, "No fill", std::chrono::seconds(30)));
    auto adapter = Start(options);
    RunFor(std::chrono::seconds(1));
    ASSERT_EQ(adapter->IsInterstitialLoadCycleActive(), !c.cycleEnded);
    std::vector<bool> answers;
    adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(LoadsOf("w-high"), c.highLoadsAfterShow);
    EXPECT_TRUE(MaxSdk::Calls(MaxSdk::Kind::ShowInterstitial).empty());
  }
}

// The later request is refused without reaching the SDK, and the first caller still gets its own
// answer at the close.
TEST_F(MaxAdAdapterW3Test, AShowAskedWhileAnotherIsPendingIsAnsweredFalseAndThePendingOneKeepsItsAnswer) {
  auto adapter = Start();
  RunFor(std::chrono::seconds(1));
  std::vector<std::string> answers;
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(std::string("first ") + (shown ? "true" : "false")); });
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(std::string("second ") + (shown ? "true" : "false")); });
  EXPECT_EQ(answers, std::vector<std::string>{"second false"});
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::ShowInterstitial).size(), 1u);
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  EXPECT_EQ(answers, (std::vector<std::string>{"second false", "first true"}));

  // A display failure answers false, frees every level and starts a new cycle.
  RunFor(std::chrono::seconds(1));
  MaxSdk::Script().ScriptShow("w-high", ShowOutcome::Fail(-23, "Display failed"));
  // Taken after the reload that followed the first close, so the one extra load counted below
  // comes from the display failure.
  size_t before = LoadsOf("w-high");
  adapter->ShowInterstitial([&](bool shown) { answers.push_back(std::string("third ") + (shown ? "true" : "false")); });
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(answers.back(), "third false");
  EXPECT_EQ(LoadsOf("w-high"), before + 1);
  EXPECT_EQ(AdRecords().back(), (AdRecord{"SHOW_FAILED", "interstitial_high", "w-high"}));
}

// Shows one ad of each format and checks the type in its revenue record. Units of the waterfall
// are logged with their level, the others with the type of their format.
TEST_F(MaxAdAdapterW3Test, RevenueRecordsCarryTheLevelTypeForLevelUnitsAndTheFormatsTypeOtherwise) {
  auto adapter = Start();
  // The levels are built during start-up, which needs time to run, so at this point even a level's
  // own id is unknown.
  EXPECT_EQ(adapter->RevenueLogAdType("w-high"), std::nullopt) << "before the waterfall exists";
  RunFor(std::chrono::seconds(1));
  ASSERT_TRUE(adapter->TryShowBanner());
  adapter->ShowInterstitial({});
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  adapter->ShowRewardedAd({});
  ASSERT_TRUE(MaxSdk::CloseShownAd());
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(AdRecords("REVENUE"), (std::vector<AdRecord>{{"REVENUE", "banner", "max-banner"},
                                            {"REVENUE", "interstitial_high", "w-high"},
                                            {"REVENUE", "rewarded", "max-rewarded"}}));
  // No value means that the unit is not a level, and the record then uses the type of the format.
  EXPECT_EQ(adapter->RevenueLogAdType("max-banner"), std::nullopt);
  // This lookup gives the same plain type for a level's unit and for the banner's, so the level
  // shows up only through RevenueLogAdType.
  EXPECT_EQ(adapter->LogAdType("w-main"), "interstitial");
  EXPECT_EQ(adapter->LogAdType("max-banner"), "interstitial");
}

// Without a Medium id the lists handed to the SDK keep an empty place for it. All parts start
// together here, whereas the single-unit adapter starts its interstitial and rewarded parts 3 and
// 5 s after the notice.
TEST_F(MaxAdAdapterW3Test, StartUpGivesTheSdkEveryUnitAndStartsAllPartsAtOnce) {
  UseSettings(Settings(R"("_maxIosInterstitialAdHighUnitId": "w-high", "_maxIosInterstitialAdMainUnitId": "w-main")"));
  double t0 = Now();
  auto adapter = Start(MaxAdAdapterOptions::Default());
  EXPECT_TRUE(log_.Contains("MaxManager v3 init called"));
  auto global = MaxSdk::Calls(MaxSdk::Kind::SetExtraParameter);
  ASSERT_FALSE(global.empty());
  EXPECT_EQ(global[0].key, "disable_b2b_ad_unit_ids");
  // Three levels are joined with commas, so the missing Medium id leaves two commas side by side.
  EXPECT_EQ(global[0].value, "w-high,,w-main");
  auto init = MaxSdk::Calls(MaxSdk::Kind::InitializeSdk);
  ASSERT_EQ(init.size(), 1u);
  // Banner and rewarded come first, then the levels in waterfall order, again with the empty one
  // in its place.
  EXPECT_EQ(init[0].adUnitIds, (std::vector<std::string>{"max-banner", "max-rewarded", "w-high", "", "w-main"}));

  // The rewarded load is the last part to start in the single-unit adapter, so its early arrival
  // is the one worth timing here.
  double started = RunUntilCount([] { return MaxSdk::Calls(MaxSdk::Kind::LoadRewardedAd).size(); }, 1);
  EXPECT_LT(started - t0, 0.2) << "no delays between the parts";
  EXPECT_EQ(adapter->InitializationState(), InitState::Initialized);
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::CreateBanner).size(), 1u);
  // The options leave the SDK's own retries on, but the waterfall switches them off per level.
  std::vector<std::string> noRetries;
  for (const auto& call : MaxSdk::Calls(MaxSdk::Kind::SetInterstitialExtraParameter))
    if (call.key == "disable_auto_retries") noRetries.push_back(call.adUnitId);
  // The setting is made per unit, and Medium, which has no id, gets none.
  EXPECT_EQ(noRetries, (std::vector<std::string>{"w-high", "w-main"}));
  for (const auto& view : qa_.Views()) EXPECT_NE(view.logType, "SDK_INIT") << "no init record at this start-up";

  // Bid floors still go to the base interstitial unit; Amazon's unit is Main.
  adapter->SetInterstitialBidFloor(1.5);
  // The last call is the floor just set, since the start-up made earlier calls of the same kind.
  auto floor = MaxSdk::Calls(MaxSdk::Kind::SetInterstitialExtraParameter).back();
  EXPECT_EQ(floor.adUnitId, "max-inter");
  EXPECT_EQ(floor.key, "gU1Tk");
  EXPECT_EQ(adapter->InterstitialAdUnitIdForAmazon(), "w-main");
}

// High fails and the cycle moves to Medium, whose id is empty. No load is sent for it, so no
// failure comes back to move the cycle on to Main or to plan a retry, and the cycle stays active.
TEST_F(MaxAdAdapterW3Test, AnEmptyLevelIdStallsTheCycleUntilAShowEndsIt) {
  UseSettings(Settings(R"("_maxIosInterstitialAdHighUnitId": "w-high", "_maxIosInterstitialAdMainUnitId": "w-main")"));
  MaxSdk::Script().SetDefaultLoad(NoFill());
  auto adapter = Start();
  // Several times the longest retry wait of 64 s, so the single load seen below is not a matter of
  // timing.
  RunFor(std::chrono::seconds(300));
  EXPECT_EQ(Loads(), std::vector<std::string>{"w-high"}) << "neither Main nor a retry";
  EXPECT_TRUE(log_.Contains("MaxAdAdapter --> LoadInterstitial() --> MaxInterstitialAdUnitId is : !"));
  EXPECT_TRUE(adapter->IsInterstitialLoadCycleActive());
  adapter->LoadInterstitial();
  bool answered = true;
  adapter->ShowInterstitial([&](bool shown) { answered = shown; });
  EXPECT_FALSE(answered);
  // Neither the direct load nor the show added a request, because both found a cycle still active.
  EXPECT_EQ(Loads(), std::vector<std::string>{"w-high"});
}

// The interstitial events are shared by all units, so the adapter has to compare the unit id
// before it acts on them. Here both a load and a failure arrive for an id that belongs to no
// level.
TEST_F(MaxAdAdapterW3Test, LoadEventsOfAUnitThatIsNoLevelsAreIgnored) {
  // The 30 s fill keeps High's load open at the 1 s mark, when the foreign events are raised.
  MaxSdk::Script().ScriptLoad("w-high", LoadOutcome::Fill(std::chrono::seconds(30)));
  auto adapter = Start();
  RunFor(std::chrono::seconds(1));
  int loaded = 0;
  auto subscription = adapter->InterstitialAdLoaded().Add([&] { ++loaded; });
  qa_.Clear();
  auto& events = admediation::MaxSdkCallbacks::Interstitial();
  events.OnAdLoadedEvent.RaiseEach(nullptr, "other-unit", admediation::AdInfo{});
  events.OnAdLoadFailedEvent.RaiseEach(nullptr, "other-unit", admediation::ErrorInfo{});
  EXPECT_EQ(loaded, 0);
  EXPECT_TRUE(AdRecords().empty());
  EXPECT_EQ(Loads(), std::vector<std::string>{"w-high"}) << "a foreign failure moves no level on";
  EXPECT_EQ(StateOf(*adapter, InterstitialAdLevel::High), LoadState::Loading);
  // The adapter's own state reads NotLoaded while High is loading, so the two must not be taken
  // for one another.
  EXPECT_EQ(adapter->InterstitialLoadState(), LoadState::NotLoaded);
}

TEST_F(MaxAdAdapterW3Test, AThrowingStartIsRecordedAndLeavesTheAdapterNotInitialized) {
  MaxSdk::ScriptInit({MaxSdk::InitOutcome::Kind::Throw, {}, "SDK exploded"});
  std::shared_ptr<MaxAdAdapterW3> adapter;
  // The exception from the SDK must stay inside Init. What remains of it is the state and one QA
  // record that carries its message.
  EXPECT_NO_THROW(adapter = Start());
  RunFor(std::chrono::seconds(1));
  EXPECT_EQ(adapter->InitializationState(), InitState::NotInitialized);
  auto records = qa_.Views("SDK_INIT");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].description, "max init failed: SDK exploded");

  // A later start may try again; its notice from the SDK's thread is handed to the main thread.
  MaxSdk::SetNoticeThread(scripted::CallbackThread::SdkThread);
  // The second attempt is held open, so the state can be read between the SDK's notice and the
  // main thread's handling of it.
  MaxSdk::ScriptInit({MaxSdk::InitOutcome::Kind::WhenTold});
  adapter->Init(admediation::BannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
  ASSERT_TRUE(MaxSdk::CompleteInitialization());
  EXPECT_EQ(adapter->InitializationState(), InitState::Initializing) << "handed to the main thread first";
  EXPECT_TRUE(MaxSdk::Calls(MaxSdk::Kind::CreateBanner).empty());
  RunFor(std::chrono::milliseconds(100));
  EXPECT_EQ(adapter->InitializationState(), InitState::Initialized);
  // The failed attempt never got as far as loading, so the first load on record belongs to the
  // second attempt.
  EXPECT_EQ(Loads().front(), "w-high");
}

// When a show ends, High is asked to load again. If that call throws, the caller must still get
// its answer and the sound must come back, and the throw counts as High's failure, so Medium is
// tried next.
TEST_F(MaxAdAdapterW3Test, AHighReloadThatThrowsAtAShowsEndStillAnswersUnmutesAndFallsThroughToMedium) {
  struct Case {
    const char* name;
    bool displayFails;
    bool expected;
  };
  for (const Case& c : {Case{"closed", false, true}, Case{"display failure", true, false}}) {
    SCOPED_TRACE(c.name);
    ResetAdSdks();
    muteCalls_.clear();
    auto adapter = Start();
    RunFor(std::chrono::seconds(1));
    if (c.displayFails) MaxSdk::Script().ScriptShow("w-high", ShowOutcome::Fail(-23, "Display failed"));
    // Queued after the first High load has filled, so it is the reload at the end of the show that
    // throws.
    MaxSdk::Script().ScriptLoad("w-high", LoadOutcome::Throw("load threw"));
    std::vector<bool> answers;
    adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    // Not checked, since a show that failed to display leaves nothing to close.
    MaxSdk::CloseShownAd();
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
    EXPECT_TRUE(muteCalls_.empty() || !muteCalls_.back()) << "sound back on";
    EXPECT_FALSE(adapter->IsShowingFullScreenAd());
    EXPECT_EQ(StateOf(*adapter, InterstitialAdLevel::High), LoadState::NotLoaded) << "the throw freed the level";
    EXPECT_EQ(Loads().back(), "w-medium") << "and counted as its failure";
    // Time for Medium to fill. The next show then comes from Medium and succeeds in both cases,
    // because the scripted failures were used up by the first show.
    RunFor(std::chrono::seconds(1));
    adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    ASSERT_TRUE(MaxSdk::CloseShownAd());
    EXPECT_EQ(answers.back(), true);
  }
}

}  // namespace
