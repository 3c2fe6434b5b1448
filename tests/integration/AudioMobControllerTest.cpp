/*
 * Checks when an audio ad is requested, when it is stopped and what listeners and game sounds do
 * meanwhile. Each ScriptRequest queues the outcome of one coming request: whether an ad is found,
 * the delay before it starts and its length. The controller's started and finished events are
 * recorded with their times, so a test compares a whole timeline. Plugin and sound records are
 * static and are cleared around every test.
 */
#include <gtest/gtest.h>

#include "app/AudioManager.h"
#include "app/SoundManager.h"
#include "integration/AudioAds/AudioMobController.h"
#include "platform/audioads/AudioAdPlugin.h"
#include "save/RemoveAds.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using audioads::AudioAdPlugin;
using sudoku::AudioMobController;

class AudioMobControllerTest : public testing_support::EngineFixture {
 protected:
  AudioMobControllerTest() {
    AudioAdPlugin::ResetForTesting();
    sudoku::SoundManager::ClearPlayed();
    started_ = AudioMobController::OnAdStarted().Add([this] { heard_.push_back({"started", Now()}); });
    finished_ = AudioMobController::OnAdFinished().Add([this] { heard_.push_back({"finished", Now()}); });
  }
  ~AudioMobControllerTest() override {
    AudioAdPlugin::ResetForTesting();
    sudoku::SoundManager::ClearPlayed();
  }
  AudioMobController& MakeController() {
    auto& controller = engine::GameObject::Create("AudioMobController")->AddComponent<AudioMobController>();
    Frame();
    return controller;
  }
  // What was heard, each with its time since start, to a frame.
  void ExpectHeard(double start, const std::vector<std::pair<std::string, double>>& expected) {
    // The size is checked first so that the indexing below stays in range; on a mismatch only this
    // helper returns.
    ASSERT_EQ(heard_.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(heard_[i].first, expected[i].first) << i;
      EXPECT_NEAR(heard_[i].second - start, expected[i].second, 0.05) << heard_[i].first;
    }
  }
  // Counts the stop calls made to the plugin, including those that find no ad playing.
  size_t Stops() {
    auto calls = AudioAdPlugin::Calls();
    return size_t(std::count(calls.begin(), calls.end(), AudioAdPlugin::Call::StopAd));
  }

  std::vector<std::pair<std::string, double>> heard_;
  // Declared after heard_ and so destroyed before it, because the handlers append to that list.
  engine::Subscription started_, finished_;
};

TEST_F(AudioMobControllerTest, WithAdsRemovedNothingIsAskedAndNoStopFollows) {
  engine::Prefs().SetInt("REMOVE_ADS", 1);
  auto& controller = MakeController();
  // A playable ad is waiting, so the empty call list comes from the ads-removed rule and not from
  // a lack of ads.
  AudioAdPlugin::ScriptRequest({true, 0s, 30s});
  controller.ShowAudioMob();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(AudioAdPlugin::Calls().empty());
  EXPECT_TRUE(heard_.empty());
}

// The ad starts at 1 s and would end by itself at 31 s, so finishing at 20 s is the stop's work.
// The wait runs from the request, not from the ad's start, which would give 21 s.
TEST_F(AudioMobControllerTest, APlayingAdIsStoppedAfterTheRemoteDurationOfGameTime) {
  engine::Prefs().SetInt("rc_audiomob_duration", 10);
  auto& controller = MakeController();
  Loop().SetTimeScale(0.5f);  // the wait is game time: 10 s of it take 20 s here
  double start = Now();
  AudioAdPlugin::ScriptRequest({true, 1s, 30s});
  controller.ShowAudioMob();
  RunFor(5s);
  EXPECT_TRUE(controller.AdPlaying());
  ASSERT_TRUE(RunUntilIdle());
  Loop().SetTimeScale(1.0f);
  EXPECT_FALSE(controller.AdPlaying());
  ExpectHeard(start, {{"started", 1}, {"finished", 20}});
  EXPECT_TRUE(log_.Contains("ad started"));
  EXPECT_TRUE(log_.Contains("ad ended"));
}

// The ad ends at 12 s and the stop still comes at 30 s. Exactly one finished event is expected, so
// the late stop must not raise another.
TEST_F(AudioMobControllerTest, AnAdEndingByItselfFinishesThenAndTheLaterStopChangesNothing) {
  auto& controller = MakeController();  // default duration 30 s
  double start = Now();
  AudioAdPlugin::ScriptRequest({true, 0s, 12s});
  controller.ShowAudioMob();
  ASSERT_TRUE(RunUntilIdle());
  ExpectHeard(start, {{"started", 0}, {"finished", 12}});
  EXPECT_EQ(Stops(), 1u) << "the stop still comes, with nothing to stop";
  EXPECT_GE(Now(), start + 30);
}

// The first stop would be due at 10 s and the second request, made at 4 s, moves it to 14 s. The
// check at 12 s lies between the two.
TEST_F(AudioMobControllerTest, ANewRequestReplacesTheStopStillWaitingForAnEarlierOne) {
  engine::Prefs().SetInt("rc_audiomob_duration", 10);
  auto& controller = MakeController();
  double start = Now();
  AudioAdPlugin::ScriptRequest({false, 0s, 0s});  // nothing found
  AudioAdPlugin::ScriptRequest({true, 0s, 30s});
  controller.ShowAudioMob();
  RunFor(4s);
  controller.ShowAudioMob();
  RunFor(8s);  // past the first request's ten seconds
  EXPECT_TRUE(controller.AdPlaying()) << "the earlier timer must not cut the later ad short";
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Stops(), 1u);
  ExpectHeard(start, {{"started", 4}, {"finished", 14}});
}

// The stop stays 30 s after the first request. Had the refused request restarted the wait, the ad
// would end at 50 s in the first case and at 32 s in the second; by itself it would run for 60 s.
TEST_F(AudioMobControllerTest, ARequestRefusedWhileAnAdLoadsOrPlaysKeepsThatAdsStop) {
  struct Case {
    const char* name;
    std::chrono::seconds loadDelay, secondRequestAt;
    double started;
  } cases[] = {
      {"while it plays", 0s, 20s, 0},
      {"while it loads", 5s, 2s, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second script of the previous case was never taken and would otherwise answer this
    // case's first request.
    AudioAdPlugin::ResetForTesting();
    heard_.clear();
    auto& controller = MakeController();  // the default limit of 30 s
    double start = Now();
    AudioAdPlugin::ScriptRequest({true, c.loadDelay, 60s});
    AudioAdPlugin::ScriptRequest({true, 0s, 60s});  // never taken
    controller.ShowAudioMob();
    RunFor(c.secondRequestAt);
    controller.ShowAudioMob();
    ASSERT_TRUE(RunUntilIdle());
    ExpectHeard(start, {{"started", c.started}, {"finished", 30}});
    EXPECT_EQ(Stops(), 1u);
    EXPECT_FALSE(controller.AdPlaying());
    // Removes this case's controller before the next case creates its own.
    engine::GameObject::Destroy(controller.gameObject());
    Frame();
  }
}

// The sound asked for during the ad is dropped, not postponed: after the ad's 5 s only the later
// one is in the list.
TEST_F(AudioMobControllerTest, GameSoundsAreSilentWhileAnAdPlays) {
  auto& audio = engine::GameObject::Create("AudioManager")->AddComponent<sudoku::AudioManager>();
  auto& controller = MakeController();
  AudioAdPlugin::ScriptRequest({true, 0s, 5s});
  controller.ShowAudioMob();
  Frame();
  audio.PlaySound(sudoku::SoundType::NumberPlace, 1.0f);
  RunFor(6s);
  audio.PlaySound(sudoku::SoundType::ButtonClick, 1.0f);
  EXPECT_EQ(sudoku::SoundManager::Played(), std::vector<std::string>{"ButtonClick"});
}

}  // namespace
