/*
 * Checks the course of an audio ad from request through loading and playback to its end, a stop or
 * a cancelled load. Requests are scripted with whether an ad exists, its loading time and its
 * length, and the fixture's listeners note each event with its time in heard_. Comparing that list
 * checks the events, their order and their timing together.
 */
#include <gtest/gtest.h>

#include "platform/audioads/AudioAdPlugin.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using audioads::AdPlaybackResult;
using audioads::AdRequestResult;
using audioads::AudioAdPlugin;

class AudioAdPluginTest : public testing_support::EngineFixture {
 protected:
  AudioAdPluginTest() {
    AudioAdPlugin::ResetForTesting();
    auto& plugin = AudioAdPlugin::Instance();
    // The subscriptions are kept in the fixture because the listeners write to its members.
    handles_.push_back(plugin.OnAdRequestCompleted().Add([this](AdRequestResult result, const std::optional<audioads::AudioAd>& ad) {
      heard_.push_back(Stamp("request " + std::to_string(int(result)) + (ad ? " ad" : "")));
    }));
    handles_.push_back(plugin.OnAdPlaybackStarted().Add([this](const audioads::AudioAd&) { heard_.push_back(Stamp("started")); }));
    handles_.push_back(plugin.OnAdPlaybackCompleted().Add(
        [this](AdPlaybackResult result) { heard_.push_back(Stamp("completed " + std::to_string(int(result)))); }));
  }
  ~AudioAdPluginTest() override { AudioAdPlugin::ResetForTesting(); }
  // Adding 0.5 before the cut rounds to the nearest second, so a small offset such as 2.02 still
  // reads as "@2".
  std::string Stamp(const std::string& what) { return what + " @" + std::to_string(int(Now() + 0.5)); }

  std::vector<engine::Subscription> handles_;
  std::vector<std::string> heard_;
};

TEST_F(AudioAdPluginTest, AnAdPlaysOnceLoadedUntilItsEndOrAStop) {
  AudioAdPlugin::ScriptRequest({true, 2s, 20s});
  AudioAdPlugin::ScriptRequest({true, 0s, 20s});
  auto& plugin = AudioAdPlugin::Instance();
  plugin.RequestAndPlayAd();
  RunFor(1s);
  plugin.RequestAndPlayAd();  // still loading the first: refused
  // The first ad loads until 2 s and plays for 20 s, so it is over at 22 s. The next request is
  // made at 31 s and loads without delay.
  RunFor(30s);
  plugin.RequestAndPlayAd();
  RunFor(5s);
  EXPECT_TRUE(plugin.IsPlaying());
  plugin.StopAd();
  RunFor(1s);
  plugin.StopAd();  // nothing plays: nothing happens
  ASSERT_TRUE(RunUntilIdle());
  // Request result 2 is the refusal while loading. Playback result 0 is a natural end, and 1 is
  // the stop 5 s after the start at 31 s.
  EXPECT_EQ(heard_, (std::vector<std::string>{"request 2 @1", "request 0 ad @2", "started @2", "completed 0 @22",
                                               "request 0 ad @31", "started @31", "completed 1 @36"}));
  // Three requests and two stops are recorded, including the refused request and the stop that did
  // nothing.
  EXPECT_EQ(AudioAdPlugin::Calls().size(), 5u);
}

TEST_F(AudioAdPluginTest, WithoutAnAdTheRequestSaysSoAndAStopWhileLoadingCancels) {
  AudioAdPlugin::ScriptRequest({false, 3s, 0s});
  AudioAdPlugin::ScriptRequest({true, 3s, 10s});
  auto& plugin = AudioAdPlugin::Instance();
  plugin.RequestAndPlayAd();
  RunFor(4s);
  plugin.RequestAndPlayAd();
  RunFor(1s);
  // The second request starts at 4 s and needs 3 s to load. Stopping at 5 s ends it with result 3,
  // and no start follows.
  plugin.StopAd();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(heard_, (std::vector<std::string>{"request 1 @3", "request 3 @5"}));
  EXPECT_FALSE(plugin.IsPlaying());
}

}  // namespace
