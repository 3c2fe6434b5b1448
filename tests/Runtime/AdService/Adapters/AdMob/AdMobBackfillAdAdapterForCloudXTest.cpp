/*
 * Drives the CloudX variant of the AdMob backfill adapter through scripted shows in virtual time
 * and checks when its four close and failure events arrive. Ready takes an adapter past its
 * start-up, Watch subscribes to the events, and answers and events both go through Note into the
 * shared trace_, so one list holds their order and times. Each round clears trace_ and subscribes
 * anew before it shows an ad. The last test subscribes to nothing and compares a whole session
 * with the same session on the plain backfill adapter.
 */
#include "Runtime/AdService/Adapters/AdMob/AdMobBackfillAdAdapterForCloudX.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/adnetwork/MobileAds.h"
#include "tests/Runtime/AdService/MediationFixture.h"

namespace {
using adnetwork::MobileAds;
using scripted::ShowOutcome;
using Velmo::AdService::Adapters::AdMob::AdMobBackfillAdAdapter;
using Velmo::AdService::Adapters::AdMob::AdMobBackfillAdAdapterForCloudX;
using Result = AdMobBackfillAdAdapter::RewardedAdResult;

// Results without a case, NotLoaded among them, come out as "other", which matches none of the
// answers expected below.
const char* ResultName(Result result) {
  switch (result) {
    case Result::Rewarded: return "Rewarded";
    case Result::Cancelled: return "Cancelled";
    case Result::FailedToDisplay: return "FailedToDisplay";
    default: return "other";
  }
}

class AdMobBackfillAdAdapterForCloudXTest : public ad_service_test::MediationFixture {
 protected:
  AdMobBackfillAdAdapterForCloudXTest() { UseSettings(Settings()); }

  // A template so that the last test can put both adapter classes through the same start-up. The
  // rewarded units are requested 18 s after Init, so 19 s leaves their loads a second to come in.
  template <class Adapter>
  std::shared_ptr<Adapter> Ready() {
    auto adapter = std::make_shared<Adapter>();
    adapter->Init(adnetwork::AdPosition::Bottom, true, true);
    RunFor(std::chrono::seconds(19));
    return adapter;
  }
  static size_t Loads(MobileAds::Kind kind) { return MobileAds::Calls(kind).size(); }
  // What happened, with the virtual time (ms) it happened at.
  void Note(const std::string& what) { trace_.push_back(what + " @" + std::to_string(int(Now() * 1000 + 0.5))); }
  // A noted line's text and time (ms).
  static std::pair<std::string, int> Split(const std::string& line) {
    // Works on lines written by Note: "answer true @19100" becomes "answer true" and 19100, with
    // the 2 skipping the separator.
    auto at = line.find(" @");
    return {line.substr(0, at), std::stoi(line.substr(at + 2))};
  }

  // Subscribes to the four new events; each notes whether the slot's next load was already asked.
  std::vector<engine::Subscription> Watch(AdMobBackfillAdAdapterForCloudX& adapter) {
    // The handler counts the loads again when the event fires; a count above the snapshot means
    // the reload was asked for first. Name, kind and snapshot are captured by value because the
    // handlers run after Watch has returned.
    auto watch = [this](const char* name, MobileAds::Kind kind, size_t loadsBefore) {
      return [this, name, kind, loadsBefore] {
        Note(std::string(name) + (Loads(kind) > loadsBefore ? " after reload" : " before reload"));
      };
    };
    // The snapshot must be taken with the slot already loaded and before the show, or an earlier
    // load would pass for the reload.
    size_t inter = Loads(MobileAds::Kind::LoadInterstitial), rewarded = Loads(MobileAds::Kind::LoadRewarded);
    std::vector<engine::Subscription> handles;
    handles.push_back(adapter.InterstitialAdClosed().Add(watch("InterstitialAdClosed", MobileAds::Kind::LoadInterstitial, inter)));
    handles.push_back(adapter.InterstitialAdFailedToShow().Add(
        watch("InterstitialAdFailedToShow", MobileAds::Kind::LoadInterstitial, inter)));
    handles.push_back(adapter.RewardedAdClosed().Add(watch("RewardedAdClosed", MobileAds::Kind::LoadRewarded, rewarded)));
    handles.push_back(
        adapter.RewardedAdFailedToShow().Add(watch("RewardedAdFailedToShow", MobileAds::Kind::LoadRewarded, rewarded)));
    return handles;
  }

  std::vector<std::string> trace_;
};

TEST_F(AdMobBackfillAdAdapterForCloudXTest, AnInterstitialAnswersFirstAndThenRaisesItsEventInTheSameTurn) {
  struct Case {
    const char* name;
    ShowOutcome show;
    std::string answer, event;
  };
  const Case cases[] = {
      {"closed", ShowOutcome::Close(std::nullopt), "answer true", "InterstitialAdClosed after reload"},
      {"failed to show", ShowOutcome::Fail(1, "Ad failed"), "answer false", "InterstitialAdFailedToShow after reload"},
  };
  auto adapter = Ready<AdMobBackfillAdAdapterForCloudX>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the reload from the previous round time to finish, since the slot has to hold an ad
    // again.
    RunFor(std::chrono::seconds(2));
    ASSERT_TRUE(adapter->IsInterstitialReady());
    trace_.clear();
    // The handles belong to one round. A watcher still listening from the round before could add a
    // third line and break the size check.
    auto handles = Watch(*adapter);
    MobileAds::Script().ScriptShow("bf-inter", c.show);
    adapter->ShowInterstitial([&](bool shown) { Note(shown ? "answer true" : "answer false"); });
    // The result is not asserted, because the failing case leaves no ad on screen to close.
    MobileAds::CloseShownAd();
    RunFor(std::chrono::milliseconds(100));
    ASSERT_EQ(trace_.size(), 2u);
    auto [answer, answeredAt] = Split(trace_[0]);
    auto [event, raisedAt] = Split(trace_[1]);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(event, c.event);
    EXPECT_EQ(raisedAt, answeredAt) << "same main-thread turn";
  }
}

TEST_F(AdMobBackfillAdAdapterForCloudXTest, RewardedEventsFollowTheAnswerWithOrWithoutAReward) {
  struct Case {
    const char* name;
    ShowOutcome show;
    std::vector<std::string> expected;  // offsets in ms from the close
  };
  // A reward is answered at once, while the close event still waits out the second after the
  // close. Without a reward the answer waits too, so both land at 1000. A failed show has no close
  // to wait for, so both land at 0.
  const Case cases[] = {
      {"reward before the close", ShowOutcome::Close(std::nullopt, ShowOutcome::Reward::BeforeClose),
       {"answer Rewarded @0", "RewardedAdClosed after reload @1000"}},
      {"closed without a reward", ShowOutcome::Close(std::nullopt, ShowOutcome::Reward::None),
       {"answer Cancelled @1000", "RewardedAdClosed after reload @1000"}},
      {"failed to show", ShowOutcome::Fail(1, "Ad failed"),
       {"answer FailedToDisplay @0", "RewardedAdFailedToShow after reload @0"}},
  };
  auto adapter = Ready<AdMobBackfillAdAdapterForCloudX>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunFor(std::chrono::seconds(3));
    ASSERT_TRUE(adapter->IsRewardedReady());
    trace_.clear();
    auto handles = Watch(*adapter);
    MobileAds::Script().ScriptShow("bf-rw-a", c.show);
    // No frame runs between the show and the close, so this one moment is the zero point for both.
    double start = Now();
    adapter->ShowRewardedAd([&](Result result) { Note(std::string("answer ") + ResultName(result)); });
    MobileAds::CloseShownAd();
    RunFor(std::chrono::milliseconds(1200));
    // Times relative to the close, rounded to the nearest 100 ms to step over frame lengths.
    std::vector<std::string> relative;
    for (const auto& line : trace_) {
      auto [text, at] = Split(line);
      int ms = at - int(start * 1000 + 0.5);
      // Integer division does the rounding: 1016 gives 1066 / 100 * 100 = 1000, and 16 gives 0.
      relative.push_back(text + " @" + std::to_string((ms + 50) / 100 * 100));
    }
    EXPECT_EQ(relative, c.expected);
  }
}

TEST_F(AdMobBackfillAdAdapterForCloudXTest, WithoutSubscribersItDoesExactlyWhatTheBackfillAdapterDoes) {
  // One scripted session of shows, with every SDK call, answer and log line written down.
  auto session = [this](auto adapter) {
    // Answers, SDK calls and log lines are appended as three groups, so the comparison covers the
    // order within a group but not between groups.
    std::vector<std::string> seen;
    MobileAds::Script().ScriptShow("bf-inter", ShowOutcome::Fail(1, "Ad failed"));
    MobileAds::Script().ScriptShow("bf-rw-a", ShowOutcome::Close(std::nullopt, ShowOutcome::Reward::None));
    for (int round = 0; round < 2; ++round) {
      adapter->ShowInterstitial([&](bool shown) { seen.push_back(shown ? "inter true" : "inter false"); });
      MobileAds::CloseShownAd();
      RunFor(std::chrono::seconds(3));
      adapter->ShowRewardedAd([&](Result result) { seen.push_back(std::string("rewarded ") + ResultName(result)); });
      MobileAds::CloseShownAd();
      RunFor(std::chrono::seconds(3));
    }
    // Ready has already run and nothing was cleared since, so the start-up calls and log lines are
    // compared as well.
    for (const auto& call : MobileAds::Calls()) seen.push_back(std::to_string(int(call.kind)) + " " + call.adUnitId);
    for (const auto& line : log_.Lines())
      if (line.text.rfind("AdManager::", 0) == 0) seen.push_back(line.text);
    return seen;
  };
  auto plain = session(Ready<AdMobBackfillAdAdapter>());
  // Both records accumulate. Without these two steps the second session would also list the calls
  // and lines of the first.
  ResetAdSdks();
  log_.Clear();
  auto variant = session(Ready<AdMobBackfillAdAdapterForCloudX>());
  EXPECT_EQ(variant, plain);
  // Keeps the test from passing on two sessions that recorded next to nothing.
  EXPECT_GT(plain.size(), 20u);
}

}  // namespace
