/*
 * Checks the scripted MaxSdk: start-up, loads, shows, banners and the record of calls. A test
 * scripts an outcome for an ad unit, calls the static API as a game would, and moves the virtual
 * clock to the moment the answer is due. Notices come back through MaxSdkCallbacks, where the
 * fixture class turns them into lines of text, so that order and content can be compared in one
 * go. The calls themselves are read back from MaxSdk::Calls. Notices may be switched to an SDK
 * thread, which is why the list of lines has a mutex.
 */
#include "platform/admediation/MaxSdk.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/admediation/MaxSdkCallbacks.h"
#include "platform/admediation/MaxSdkException.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiNode.h"
#include "platform/scripted/AdScreen.h"
#include "tests/support/AdSdkFixture.h"

namespace {
using admediation::AdInfo;
using admediation::ErrorInfo;
using admediation::MaxSdk;
using admediation::MaxSdkCallbacks;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using namespace std::chrono_literals;

// Every notice of the rewarded and interstitial formats, in arrival order.
class MaxSdkTest : public testing_support::AdSdkFixture {
 protected:
  MaxSdkTest() {
    // The three formats share one set of handlers, so a line names the unit but not the format,
    // except for revenue, which adds the format from the ad's info.
    for (auto* events : {&MaxSdkCallbacks::Interstitial(), &MaxSdkCallbacks::Rewarded(), &MaxSdkCallbacks::Banner()}) {
      handles_.push_back(events->OnAdLoadedEvent.Add([this](const std::string& u, const AdInfo&) { Note("loaded " + u); }));
      handles_.push_back(events->OnAdLoadFailedEvent.Add([this](const std::string& u, const ErrorInfo& e) {
        Note("failed " + u + " " + std::to_string(e.code) + " " + e.message.value_or(""));
      }));
      handles_.push_back(events->OnAdDisplayedEvent.Add([this](const std::string& u, const AdInfo&) { Note("displayed " + u); }));
      handles_.push_back(events->OnAdDisplayFailedEvent.Add([this](const std::string& u, const ErrorInfo& e, const AdInfo&) {
        Note("display failed " + u + " " + e.message.value_or(""));
      }));
      handles_.push_back(events->OnAdHiddenEvent.Add([this](const std::string& u, const AdInfo&) { Note("hidden " + u); }));
      handles_.push_back(events->OnAdRevenuePaidEvent.Add([this](const std::string& u, const AdInfo& info) {
        Note("revenue " + u + " " + info.adFormat.value_or(""));
      }));
      handles_.push_back(events->OnAdReceivedRewardEvent.Add(
          [this](const std::string& u, const admediation::Reward&, const AdInfo&) { Note("reward " + u); }));
    }
  }
  // May run on the SDK thread when a test has chosen it with SetNoticeThread, hence the lock.
  void Note(const std::string& line) {
    std::lock_guard lock(mutex_);
    notes_.push_back(line);
  }
  // Returns a copy made under the lock, so the caller can compare it while no lock is held.
  std::vector<std::string> Notes() {
    std::lock_guard lock(mutex_);
    return notes_;
  }
  // Runs the clock for just the default delay. A unit scripted with a longer delay or a hold is
  // still unanswered on return.
  void LoadRewarded(const std::string& unit) {
    MaxSdk::LoadRewardedAd(unit);
    RunFor(LoadOutcome::kDefaultDelay);
  }

  std::mutex mutex_;
  std::vector<std::string> notes_;
  // Declared last and so destroyed first: the subscriptions go before the list and the mutex their
  // handlers use.
  std::vector<engine::Subscription> handles_;
};

TEST_F(MaxSdkTest, StartUpIsImmediateHeldOrThrowsAndItsNoticeMayComeFromTheSdkThread) {
  int notices = 0;
  std::thread::id noticeThread;
  auto handle = MaxSdkCallbacks::OnSdkInitializedEvent().Add([&](const admediation::SdkConfiguration& configuration) {
    EXPECT_TRUE(configuration.isSuccessfullyInitialized);
    ++notices;
    noticeThread = std::this_thread::get_id();
  });

  // A scripted throw comes straight out of InitializeSdk and gives no notice: the count is still 0
  // further down.
  MaxSdk::ScriptInit({MaxSdk::InitOutcome::Kind::Throw, {}, "no network"});
  EXPECT_THROW(MaxSdk::InitializeSdk(), admediation::MaxSdkException);

  MaxSdk::ScriptInit({MaxSdk::InitOutcome::Kind::WhenTold});
  MaxSdk::InitializeSdk({"banner", "rewarded"});
  // The loop has nothing left to do, yet the start-up is still open: a held one ends only through
  // CompleteInitialization.
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(MaxSdk::IsInitialized());
  MaxSdk::SetNoticeThread(scripted::CallbackThread::SdkThread);
  EXPECT_TRUE(MaxSdk::CompleteInitialization());
  // Read without running the loop, so CompleteInitialization must return with the notice already
  // handled, although that happened on another thread.
  EXPECT_EQ(notices, 1);
  EXPECT_NE(noticeThread, std::this_thread::get_id());
  EXPECT_TRUE(MaxSdk::IsInitialized());
  // Nothing is waiting any more, so a second completion reports false and sends no notice.
  EXPECT_FALSE(MaxSdk::CompleteInitialization());

  MaxSdk::SetNoticeThread(scripted::CallbackThread::MainLoop);
  MaxSdk::ScriptInit({MaxSdk::InitOutcome::Kind::Initialize, 2s});
  MaxSdk::InitializeSdk();
  // Stops 100ms short of the scripted 2s; the next 200ms carry the clock past it, to 2.1s.
  RunFor(1900ms);
  EXPECT_EQ(notices, 1);
  RunFor(200ms);
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(noticeThread, std::this_thread::get_id());

  auto starts = MaxSdk::Calls(MaxSdk::Kind::InitializeSdk);
  // The start that threw is recorded too, which makes the held one, with its two units, number 1.
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[1].adUnitIds, (std::vector<std::string>{"banner", "rewarded"}));
}

TEST_F(MaxSdkTest, EachUnitAnswersFromItsQueueThenFromTheDefault) {
  // One scripted answer for "inter" alone. "other" has no queue and takes the default fill after
  // 1s, so it answers first although it was asked second.
  MaxSdk::Script().ScriptLoad("inter", LoadOutcome::NoFill(204, "No fill", 3s));
  MaxSdk::Script().SetDefaultLoad(LoadOutcome::Fill(1s));
  MaxSdk::LoadInterstitial("inter");
  MaxSdk::LoadInterstitial("other");
  RunFor(1s);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"loaded other"}));
  RunFor(2s);
  EXPECT_EQ(Notes().back(), "failed inter 204 No fill");
  EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter"));
  EXPECT_TRUE(MaxSdk::IsInterstitialReady("other"));

  // The queue of "inter" was used up by the no-fill, so this load falls back to the default and
  // fills after 1s.
  MaxSdk::LoadInterstitial("inter");
  RunFor(1s);
  EXPECT_EQ(Notes().back(), "loaded inter");
  EXPECT_TRUE(MaxSdk::IsInterstitialReady("inter"));

  MaxSdk::Script().ScriptLoad("inter", LoadOutcome::Throw("load refused"));
  EXPECT_THROW(MaxSdk::LoadInterstitial("inter"), admediation::MaxSdkException);
  // Two loads at the start, the repeated one and the one that threw: a refused call still counts.
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::LoadInterstitial).size(), 4u);
}

TEST_F(MaxSdkTest, AHeldLoadWaitsForItsAnswerAndMayBeHeldAgain) {
  MaxSdk::Script().ScriptLoad("rewarded", LoadOutcome::Hold());
  MaxSdk::LoadRewardedAd("rewarded");
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Notes().empty());
  // Answering with another hold is accepted but tells the listeners nothing; the load stays open
  // for a later answer.
  EXPECT_TRUE(MaxSdk::Script().AnswerHeld("rewarded", LoadOutcome::Hold()));
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(MaxSdk::Script().AnswerHeld("rewarded", LoadOutcome::NoFill(2, "Timeout")));
  // The answer arrives inside AnswerHeld, with no run of the loop. After it no load is held, so
  // the next call returns false.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"failed rewarded 2 Timeout"}));
  EXPECT_FALSE(MaxSdk::Script().AnswerHeld("rewarded", LoadOutcome::Fill()));
}

TEST_F(MaxSdkTest, ARewardedShowEndsAsItsOutcomeSays) {
  struct Case {
    const char* name;
    ShowOutcome outcome;
    std::vector<std::string> notes;
  };
  // Revenue comes with the display, ahead of the reward in either order. A show that fails gives a
  // single notice, with neither revenue nor reward.
  const std::vector<Case> cases = {
      {"reward first", ShowOutcome::Close(5s, ShowOutcome::Reward::BeforeClose),
       {"displayed r", "revenue r REWARDED", "reward r", "hidden r"}},
      {"reward after the close", ShowOutcome::Close(5s, ShowOutcome::Reward::AfterClose),
       {"displayed r", "revenue r REWARDED", "hidden r", "reward r"}},
      {"no reward", ShowOutcome::Close(5s, ShowOutcome::Reward::None), {"displayed r", "revenue r REWARDED", "hidden r"}},
      {"fails to show", ShowOutcome::Fail(-23, "Display failed"), {"display failed r Display failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A show uses up the ad, failed or not, so each round loads anew. The clear then drops the
    // "loaded r" line, which isn't part of the expected notes.
    LoadRewarded("r");
    notes_.clear();
    MaxSdk::Script().ScriptShow("r", c.outcome);
    MaxSdk::ShowRewardedAd("r", "level_end");
    if (c.outcome.kind == ShowOutcome::Kind::OpenAndClose) {
      EXPECT_TRUE(scripted::AdScreen::IsFullScreenShown());
      EXPECT_NE(engine::UiNode::SceneRoot().Find(scripted::AdScreen::kCloseButtonName), nullptr);
      // Exactly the scripted time on screen, so the close and a reward after it have to come by
      // the fifth second. A failed show opens no screen and needs no run.
      RunFor(5s);
    }
    EXPECT_FALSE(scripted::AdScreen::IsFullScreenShown());
    EXPECT_EQ(Notes(), c.notes);
    EXPECT_FALSE(MaxSdk::IsRewardedAdReady("r"));
  }
  notes_.clear();
  // No load came before this show, so it fails at once with the SDK's own message instead of a
  // scripted one.
  MaxSdk::ShowRewardedAd("r");
  EXPECT_EQ(Notes(), (std::vector<std::string>{"display failed r Ad not ready"}));
  // The record keeps the first show at the front, with its placement in the key field.
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::ShowRewardedAd).front().key, "level_end");
}

TEST_F(MaxSdkTest, AnAdOnScreenStaysUntilAPersonClosesIt) {
  MaxSdk::LoadInterstitial("i");
  RunFor(LoadOutcome::kDefaultDelay);
  // Turns readiness off while the ad stays loaded: switching it back on makes the unit ready
  // without a second load.
  MaxSdk::Script().SetCanShow("i", false);
  EXPECT_FALSE(MaxSdk::IsInterstitialReady("i"));
  MaxSdk::Script().SetCanShow("i", true);
  MaxSdk::ShowInterstitial("i");
  // No show outcome was scripted, so nothing closes the ad by itself, even after an hour.
  RunFor(1h);
  auto* close = engine::UiNode::SceneRoot().Find<engine::UiButton>(scripted::AdScreen::kCloseButtonName);
  ASSERT_NE(close, nullptr);
  // The click closes the ad at once: the notice is there and the screen gone before the loop runs
  // again.
  EXPECT_TRUE(close->Click());
  EXPECT_EQ(Notes().back(), "hidden i");
  EXPECT_EQ(engine::UiNode::SceneRoot().Find(scripted::AdScreen::kFullScreenName), nullptr);
  EXPECT_FALSE(MaxSdk::CloseShownAd());
}

TEST_F(MaxSdkTest, ABannerShowsAsAStripRefreshesAndGoesWithItsDestruction) {
  MaxSdk::CreateBanner("b", admediation::BannerPosition::TopCenter);
  MaxSdk::SetBannerBackgroundColor("b", {1, 1, 1, 0});
  MaxSdk::LoadBanner("b");
  MaxSdk::ShowBanner("b");
  // Asking for the banner before its load has answered is allowed; it appears by itself once the
  // fill arrives.
  EXPECT_FALSE(MaxSdk::IsBannerShowing("b"));
  RunFor(LoadOutcome::kDefaultDelay);
  EXPECT_TRUE(MaxSdk::IsBannerShowing("b"));
  EXPECT_NE(engine::UiNode::SceneRoot().Find(scripted::AdScreen::kBannerName), nullptr);

  MaxSdk::Script().ScriptLoad("b", LoadOutcome::NoFill(204, "No fill"));
  // The refresh takes the next scripted answer and reports it before returning. A no-fill leaves
  // the earlier ad on screen.
  EXPECT_TRUE(MaxSdk::RefreshBanner("b"));
  EXPECT_EQ(Notes().back(), "failed b 204 No fill");
  EXPECT_TRUE(MaxSdk::IsBannerShowing("b"));
  MaxSdk::StopBannerAutoRefresh("b");
  // With auto-refresh stopped the call is turned down, even though the banner is still showing.
  EXPECT_FALSE(MaxSdk::RefreshBanner("b"));

  MaxSdk::HideBanner("b");
  EXPECT_FALSE(MaxSdk::IsBannerShowing("b"));
  MaxSdk::DestroyBanner("b");
  EXPECT_FALSE(MaxSdk::RefreshBanner("b"));
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::CreateBanner).front().position, admediation::BannerPosition::TopCenter);
  EXPECT_EQ(MaxSdk::Calls(MaxSdk::Kind::SetBannerBackgroundColor).front().color, (admediation::Color{1, 1, 1, 0}));
}

TEST_F(MaxSdkTest, SettersAreRecordedFromAnyThreadAndRevenueMayComeFromTheSdkThread) {
  std::thread publisher([] {
    MaxSdk::SetHasUserConsent(true);
    MaxSdk::SetDoNotSell(true);
  });
  // Joined before the other setters run, so the two calls of this thread come first in the record
  // and the order below is fixed.
  publisher.join();
  MaxSdk::SetExtraParameter("offer_id", "o-1");
  MaxSdk::SetBannerExtraParameter("b", "allow_pause_auto_refresh_immediately", "true");
  MaxSdk::SetInterstitialExtraParameter("i", "disable_auto_retries", "true");
  MaxSdk::SetRewardedAdExtraParameter("r", "gU1Tk", "0.5");
  MaxSdk::SetCreativeDebuggerEnabled(false);
  MaxSdk::ShowMediationDebugger();
  EXPECT_EQ(MaxSdk::HasUserConsent(), true);
  EXPECT_EQ(MaxSdk::DoNotSell(), true);

  // Flattens a call to "unit|key=value". Calls that carry none of the three, such as the consent
  // flags, come out as "|=".
  std::vector<std::pair<MaxSdk::Kind, std::string>> seen;
  for (const auto& call : MaxSdk::Calls())
    seen.emplace_back(call.kind, call.adUnitId + "|" + call.key + "=" + call.value);
  EXPECT_EQ(seen, (std::vector<std::pair<MaxSdk::Kind, std::string>>{
                      {MaxSdk::Kind::SetHasUserConsent, "|="},
                      {MaxSdk::Kind::SetDoNotSell, "|="},
                      {MaxSdk::Kind::SetExtraParameter, "|offer_id=o-1"},
                      {MaxSdk::Kind::SetBannerExtraParameter, "b|allow_pause_auto_refresh_immediately=true"},
                      {MaxSdk::Kind::SetInterstitialExtraParameter, "i|disable_auto_retries=true"},
                      {MaxSdk::Kind::SetRewardedAdExtraParameter, "r|gU1Tk=0.5"},
                      {MaxSdk::Kind::SetCreativeDebuggerEnabled, "|="},
                      {MaxSdk::Kind::ShowMediationDebugger, "|="},
                  }));

  std::thread::id revenueThread;
  auto handle = MaxSdkCallbacks::Rewarded().OnAdRevenuePaidEvent.Add(
      [&](const std::string&, const AdInfo& info) {
        revenueThread = std::this_thread::get_id();
        EXPECT_DOUBLE_EQ(info.revenue, 0.25);
        EXPECT_TRUE(info.creativeIdentifier.has_value());
      });
  MaxSdk::SetNoticeThread(scripted::CallbackThread::SdkThread);
  // Set before the load and the show, so the paid notice carries it. 0.25 has an exact binary form
  // and survives the comparison.
  MaxSdk::SetRevenue("r", 0.25);
  LoadRewarded("r");
  MaxSdk::ShowRewardedAd("r");
  // A default id stands for no thread. It would also differ from this thread's id, so the next
  // check alone would pass if the notice had never come.
  EXPECT_NE(revenueThread, std::thread::id{});
  EXPECT_NE(revenueThread, std::this_thread::get_id());
}

}  // namespace
