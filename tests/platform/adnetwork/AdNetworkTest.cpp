/*
 * Checks the scripted adnetwork API: initialization, full-screen ads, preloaders, banner views and
 * app-state notices. Loads take their answer from the unit's scripted queue, or from the default
 * when that is empty, and hand over an ad object or an error through a callback. Tests subscribe
 * to the ad or view they get and compare the notes it leaves. MobileAds::SetDelivery decides how
 * callbacks arrive: through the loop, from a worker thread, or held back until
 * DeliverPendingCallbacks. A test therefore has to run the loop or deliver by hand before it looks
 * at results.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/adnetwork/AppOpenAd.h"
#include "platform/adnetwork/AppStateEventNotifier.h"
#include "platform/adnetwork/BannerView.h"
#include "platform/adnetwork/InterstitialAd.h"
#include "platform/adnetwork/InterstitialAdPreloader.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/adnetwork/MobileAdsEventExecutor.h"
#include "platform/adnetwork/RewardedAd.h"
#include "platform/adnetwork/RewardedAdPreloader.h"
#include "platform/engine/UiNode.h"
#include "platform/scripted/AdScreen.h"
#include "tests/support/AdSdkFixture.h"

namespace {
using adnetwork::AdError;
using adnetwork::MobileAds;
using scripted::LoadOutcome;
using scripted::ShowOutcome;
using namespace std::chrono_literals;

class AdNetworkTest : public testing_support::AdSdkFixture {
 protected:
  // Returns null if the load fails. The callback writes to a local of this method, so use it only
  // for loads that answer within the default delay and are not held back.
  std::shared_ptr<adnetwork::RewardedAd> LoadRewarded(const std::string& unit) {
    std::shared_ptr<adnetwork::RewardedAd> loaded;
    adnetwork::RewardedAd::Load(unit, {}, [&](std::shared_ptr<adnetwork::RewardedAd> ad, const AdError*) { loaded = ad; });
    RunFor(LoadOutcome::kDefaultDelay);
    return loaded;
  }
  // Notes every notice of a full-screen ad.
  std::vector<engine::Subscription> Watch(adnetwork::FullScreenAd& ad) {
    // The caller keeps these handles for as long as it wants notes. A reward is not among the
    // events: it comes through the callback given to Show.
    std::vector<engine::Subscription> handles;
    handles.push_back(ad.OnAdFullScreenContentOpened.Add([this] { notes_.push_back("opened"); }));
    handles.push_back(ad.OnAdFullScreenContentClosed.Add([this] { notes_.push_back("closed"); }));
    handles.push_back(ad.OnAdFullScreenContentFailed.Add(
        [this](const AdError& e) { notes_.push_back("failed " + e.message.value_or("")); }));
    handles.push_back(ad.OnAdPaid.Add(
        [this](const adnetwork::AdValue& v) { notes_.push_back("paid " + std::to_string(v.value)); }));
    return handles;
  }
  std::vector<std::string> notes_;
};

TEST_F(AdNetworkTest, InitializationCompletesInlineWhenDeliveredFromAWorkerWhenToldOrThrows) {
  int completions = 0;
  std::thread::id thread;
  auto onComplete = [&](const adnetwork::InitializationStatus&) {
    ++completions;
    thread = std::this_thread::get_id();
  };
  MobileAds::Initialize(onComplete);
  // The callback does not run inside Initialize; it comes during the 16ms that the loop then runs.
  EXPECT_EQ(completions, 0);
  RunFor(16ms);
  EXPECT_EQ(completions, 1);

  MobileAds::SetDelivery(MobileAds::Delivery::WhenDelivered);
  MobileAds::Initialize(onComplete);
  // Running the loop dry doesn't release a callback in this mode. It waits in a queue, and the
  // return value below counts the callbacks handed out.
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(MobileAds::DeliverPendingCallbacks(), 1);
  EXPECT_EQ(completions, 2);

  MobileAds::SetDelivery(MobileAds::Delivery::WorkerThread);
  // Two settings combine here: the moment is chosen by CompleteInitialization, the thread by the
  // delivery mode. The call returns only after the worker has run the callback.
  MobileAds::ScriptInit({MobileAds::InitOutcome::Kind::WhenTold});
  MobileAds::Initialize(onComplete);
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(MobileAds::CompleteInitialization());
  EXPECT_EQ(completions, 3);
  EXPECT_NE(thread, std::this_thread::get_id());

  MobileAds::ScriptInit({MobileAds::InitOutcome::Kind::Throw, {}, "broken"});
  EXPECT_THROW(MobileAds::Initialize(onComplete), std::runtime_error);
  // The start that threw was recorded as well.
  EXPECT_EQ(MobileAds::Calls(MobileAds::Kind::Initialize).size(), 4u);
}

TEST_F(AdNetworkTest, LoadsAnswerFromTheUnitsQueueAndKeepTheRequestsExtras) {
  // Goes to the first of the two loads below. The second finds the queue empty and fills after the
  // default delay, so the answers arrive in reverse order.
  MobileAds::Script().ScriptLoad("inter", LoadOutcome::NoFill(3, "No fill.", 2s));
  std::vector<std::string> answers;
  auto note = [&](std::shared_ptr<adnetwork::InterstitialAd> ad, const AdError* error) {
    // A callback gets either an ad or an error. The text "none" would show up in the comparison if
    // both were missing.
    answers.push_back(ad ? "ad " + ad->GetResponseInfo().GetResponseId().value_or("")
                         : "error " + (error ? error->ToString() : std::string("none")));
  };
  adnetwork::AdRequest request;
  request.Extras["rdp"] = "1";
  adnetwork::InterstitialAd::Load("inter", request, note);
  adnetwork::InterstitialAd::Load("inter", {}, note);
  RunFor(LoadOutcome::kDefaultDelay);
  // The id ends in 1 although this was the unit's second request: the load that is going to fail
  // took no number.
  EXPECT_EQ(answers, (std::vector<std::string>{"ad inter#1"}));
  RunFor(2s);
  EXPECT_EQ(answers.back(), "error Code: 3, Message: No fill.");
  auto loads = MobileAds::Calls(MobileAds::Kind::LoadInterstitial);
  ASSERT_EQ(loads.size(), 2u);
  // The record keeps each request as it was passed: the extras of the first load don't leak into
  // the second.
  EXPECT_EQ(loads[0].request.Extras, (std::map<std::string, std::string>{{"rdp", "1"}}));
  EXPECT_TRUE(loads[1].request.Extras.empty());

  MobileAds::Script().ScriptLoad("open", LoadOutcome::Hold());
  std::shared_ptr<adnetwork::AppOpenAd> appOpen;
  adnetwork::AppOpenAd::Load("open", {}, [&](std::shared_ptr<adnetwork::AppOpenAd> ad, const AdError*) { appOpen = ad; });
  // A held load leaves the loop idle and the pointer null. AnswerHeld then runs the callback
  // before it returns.
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_EQ(appOpen, nullptr);
  EXPECT_TRUE(MobileAds::Script().AnswerHeld("open", LoadOutcome::Fill()));
  ASSERT_NE(appOpen, nullptr);

  MobileAds::Script().ScriptLoad("inter", LoadOutcome::Throw("bad request"));
  // A scripted throw leaves Load itself and doesn't go through the callback as an error.
  EXPECT_THROW(adnetwork::InterstitialAd::Load("inter", {}, note), std::runtime_error);
}

TEST_F(AdNetworkTest, ARewardedShowGrantsItsRewardAsScriptedAndIsSpentAfterwards) {
  struct Case {
    const char* name;
    ShowOutcome outcome;
    std::vector<std::string> notes;
  };
  // The first row names no reward position, so it also shows that the default is a reward before
  // the close. A failed show brings neither payment nor reward.
  const std::vector<Case> cases = {
      {"reward first", ShowOutcome::Close(3s), {"opened", "paid 1000", "reward", "closed"}},
      {"reward after the close", ShowOutcome::Close(3s, ShowOutcome::Reward::AfterClose),
       {"opened", "paid 1000", "closed", "reward"}},
      {"no reward", ShowOutcome::Close(3s, ShowOutcome::Reward::None), {"opened", "paid 1000", "closed"}},
      {"fails to show", ShowOutcome::Fail(0, "Internal error"), {"failed Internal error"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notes_.clear();
    // An ad object can be shown once, so each round loads a new one. The subscriptions from the
    // round before have gone with their handles.
    auto ad = LoadRewarded("r");
    ASSERT_NE(ad, nullptr);
    auto handles = Watch(*ad);
    MobileAds::Script().ScriptShow("r", c.outcome);
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show([this](const adnetwork::Reward&) { notes_.push_back("reward"); });
    RunFor(3s);
    EXPECT_EQ(notes_, c.notes);
    // Holds for the failed show too: the attempt alone spends the ad.
    EXPECT_FALSE(ad->CanShowAd());
  }
  auto held = LoadRewarded("r");
  // The switch belongs to the unit, yet it acts on an ad that is already loaded.
  MobileAds::Script().SetCanShow("r", false);
  EXPECT_FALSE(held->CanShowAd());
  MobileAds::Script().SetCanShow("r", true);
  held->Destroy();
  notes_.clear();
  // Subscribed after Destroy on purpose: showing a destroyed ad still reports a failure to its
  // listeners. The null reward callback is fine, as no reward can follow.
  auto handles = Watch(*held);
  held->Show(nullptr);
  EXPECT_EQ(notes_.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the message open.
  EXPECT_EQ(notes_[0].rfind("failed", 0), 0u);
}

TEST_F(AdNetworkTest, CallbacksKeptBackUntilTheTestDeliversThemComeInOrder) {
  MobileAds::SetDelivery(MobileAds::Delivery::WhenDelivered);
  MobileAds::SetPaidValue("i", {2500, "EUR", adnetwork::AdValue::PrecisionType::Estimated});
  std::shared_ptr<adnetwork::InterstitialAd> loaded;
  adnetwork::InterstitialAd::Load("i", {}, [&](std::shared_ptr<adnetwork::InterstitialAd> ad, const AdError*) { loaded = ad; });
  RunFor(LoadOutcome::kDefaultDelay);
  // The delay has passed and the load is answered, but its callback is still in the queue, so the
  // caller has no ad yet.
  EXPECT_EQ(loaded, nullptr);
  EXPECT_EQ(MobileAds::DeliverPendingCallbacks(), 1);
  ASSERT_NE(loaded, nullptr);
  auto handles = Watch(*loaded);
  loaded->Show();
  EXPECT_TRUE(notes_.empty());
  // Show and close both happen before anything is delivered, so the three notices are queued
  // together and must come out in the order they arose.
  EXPECT_TRUE(MobileAds::CloseShownAd());
  MobileAds::DeliverPendingCallbacks();
  EXPECT_EQ(notes_, (std::vector<std::string>{"opened", "paid 2500", "closed"}));
}

TEST_F(AdNetworkTest, APreloaderKeepsItsBufferFullAndTellsWhenItRunsDry) {
  std::vector<std::string> notes;
  // Filled by position: preloaded, failed, exhausted.
  adnetwork::InterstitialAdPreloader::Callbacks callbacks{
      [&](const std::string& id, const adnetwork::ResponseInfo&) { notes.push_back("preloaded " + id); },
      [&](const std::string& id, const AdError& e) { notes.push_back("failed " + id + " " + e.message.value_or("")); },
      [&](const std::string& id) { notes.push_back("exhausted " + id); }};
  // One answer for each of the two places in the buffer, both due after 1s: the first fills, the
  // second doesn't.
  MobileAds::Script().ScriptLoad("u", LoadOutcome::Fill(1s));
  MobileAds::Script().ScriptLoad("u", LoadOutcome::NoFill(3, "No fill.", 1s));
  adnetwork::PreloadConfiguration configuration{"u", adnetwork::AdFormat::INTERSTITIAL, {}, 2};
  EXPECT_TRUE(adnetwork::InterstitialAdPreloader::Preload("u", configuration, callbacks));
  // An id that is already preloading is refused, even with the same configuration.
  EXPECT_FALSE(adnetwork::InterstitialAdPreloader::Preload("u", configuration, callbacks));
  RunFor(1s);
  EXPECT_EQ(notes, (std::vector<std::string>{"preloaded u", "failed u No fill."}));
  // The failed place is tried again after the retry wait.
  RunFor(adnetwork::lab::PreloadBuffers::kRetryWait + LoadOutcome::kDefaultDelay);
  EXPECT_EQ(notes.back(), "preloaded u");

  auto first = adnetwork::InterstitialAdPreloader::DequeueAd("u");
  auto second = adnetwork::InterstitialAdPreloader::DequeueAd("u");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // Taking the second of two ads empties the buffer, and the notice comes within that call.
  EXPECT_EQ(notes.back(), "exhausted u");
  EXPECT_FALSE(adnetwork::InterstitialAdPreloader::IsAdAvailable("u"));
  EXPECT_EQ(adnetwork::InterstitialAdPreloader::DequeueAd("u"), nullptr);
  // Nobody asks for a new load here: the dequeues themselves started the refill.
  RunFor(LoadOutcome::kDefaultDelay);
  EXPECT_TRUE(adnetwork::InterstitialAdPreloader::IsAdAvailable("u"));

  adnetwork::InterstitialAdPreloader::Destroy("u");
  EXPECT_FALSE(adnetwork::InterstitialAdPreloader::IsAdAvailable("u"));
  EXPECT_EQ(adnetwork::InterstitialAdPreloader::DequeueAd("u"), nullptr);
  // Reuses the id with the rewarded preloader and passes no callbacks at all; the ads are still
  // loaded.
  EXPECT_TRUE(adnetwork::RewardedAdPreloader::Preload("u", {"u", adnetwork::AdFormat::REWARDED, {}, 3}, {}));
  RunFor(LoadOutcome::kDefaultDelay);
  EXPECT_TRUE(adnetwork::RewardedAdPreloader::IsAdAvailable("u"));
  // The latest Preload call is the rewarded one, with 3 places; the interstitial one before it had
  // 2.
  EXPECT_EQ(MobileAds::Calls(MobileAds::Kind::Preload).back().bufferSize, 3);
}

TEST_F(AdNetworkTest, ABannerViewKeepsItsAdThroughAFailedRefreshAndAnswersNothingOnceDestroyed) {
  auto size = adnetwork::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(adnetwork::AdSize::FullWidth);
  std::vector<std::string> notes;
  auto view = std::make_unique<adnetwork::BannerView>("b", size, adnetwork::AdPosition::Bottom);
  auto loaded = view->OnBannerAdLoaded.Add([&] { notes.push_back("loaded"); });
  auto failed = view->OnBannerAdLoadFailed.Add([&](const AdError& e) { notes.push_back("failed " + std::to_string(e.code)); });
  auto paid = view->OnAdPaid.Add([&](const adnetwork::AdValue&) { notes.push_back("paid"); });
  // Hidden before the load, so the ad arrives unseen: "loaded" is noted, but neither a banner node
  // nor a payment appears until Show.
  view->Hide();
  view->LoadAd({});
  // There is no response info until the load has answered.
  EXPECT_FALSE(view->GetResponseInfo().has_value());
  RunFor(LoadOutcome::kDefaultDelay);
  EXPECT_EQ(notes, (std::vector<std::string>{"loaded"}));
  EXPECT_EQ(engine::UiNode::SceneRoot().Find(scripted::AdScreen::kBannerName), nullptr);
  view->Show();
  EXPECT_NE(engine::UiNode::SceneRoot().Find(scripted::AdScreen::kBannerName), nullptr);
  EXPECT_EQ(notes.back(), "paid");

  MobileAds::Script().ScriptLoad("b", LoadOutcome::NoFill(3, "No fill."));
  // Answers before it returns. After the no-fill the view keeps its earlier response info and
  // stays on screen.
  EXPECT_TRUE(MobileAds::RefreshBanner("b"));
  EXPECT_EQ(notes.back(), "failed 3");
  EXPECT_TRUE(view->GetResponseInfo().has_value());
  EXPECT_NE(engine::UiNode::SceneRoot().Find(scripted::AdScreen::kBannerName), nullptr);

  // Leaves a load open on purpose, so that its answer falls due after the view was destroyed.
  view->LoadAd({});
  view->Destroy();
  EXPECT_TRUE(view->IsDestroyed());
  // Counted after Destroy, so a note made by the late answer would show as a difference.
  size_t before = notes.size();
  RunFor(LoadOutcome::kDefaultDelay);
  EXPECT_EQ(notes.size(), before);
  EXPECT_EQ(engine::UiNode::SceneRoot().Find(scripted::AdScreen::kBannerName), nullptr);
  EXPECT_FALSE(MobileAds::RefreshBanner("b"));
  EXPECT_EQ(MobileAds::Calls(MobileAds::Kind::CreateBannerView).front().size, size);
}

TEST_F(AdNetworkTest, AppStateNoticesTheNextFrameExecutorAndTheMissingInspector) {
  std::vector<adnetwork::AppState> states;
  auto handle = adnetwork::AppStateEventNotifier::AppStateChanged().Add([&](adnetwork::AppState s) { states.push_back(s); });
  adnetwork::AppStateEventNotifier::NotifyForTesting(adnetwork::AppState::Foreground);
  // The notice is delivered inside NotifyForTesting, without a frame.
  EXPECT_EQ(states, (std::vector<adnetwork::AppState>{adnetwork::AppState::Foreground}));

  bool ran = false;
  std::thread worker([&] { adnetwork::MobileAdsEventExecutor::ExecuteInUpdate([&] { ran = true; }); });
  // After the join the action is certain to be queued, so the check that follows proves it waits
  // for a frame and doesn't run on the worker.
  worker.join();
  EXPECT_FALSE(ran);
  Frame();
  EXPECT_TRUE(ran);

  ASSERT_NE(MobileAds::FindAdInspector(), nullptr);
  bool closed = false;
  // What is found is itself callable. It runs the callback before returning, and a null error
  // means the inspector closed normally.
  MobileAds::FindAdInspector()([&](const AdError* error) { closed = error == nullptr; });
  EXPECT_TRUE(closed);
  MobileAds::SetAdInspectorAvailable(false);
  // Callers must test the result before calling it, because an unavailable inspector is reported
  // as null.
  EXPECT_EQ(MobileAds::FindAdInspector(), nullptr);
}

}  // namespace
