/*
 * Checks which sound requests reach SoundManager's record: sounds switched off, or an audio ad
 * playing, must each keep a request out. The record and the switch are static, so the fixture
 * restores them around each test.
 */
#include <gtest/gtest.h>

#include "app/AudioManager.h"
#include "app/SoundManager.h"
#include "tests/support/EngineFixture.h"

using sudoku::AudioManager;
using sudoku::SoundManager;
using sudoku::SoundType;

namespace {

class AudioManagerTest : public testing_support::EngineFixture {
 protected:
  AudioManagerTest() { SoundManager::ClearPlayed(); }
  ~AudioManagerTest() override {
    SoundManager::ClearPlayed();
    AudioManager::SoundEffectsOn = true;
  }
};

struct Playback : sudoku::IAudioAdPlayback {
  bool playing = false;
  bool AdPlaying() const override { return playing; }
};

TEST_F(AudioManagerTest, SoundsAreSilentWhileSoundIsOffOrAnAudioAdPlays) {
  auto& audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  auto playback = std::make_shared<Playback>();
  AudioManager::SetAudioAdPlayback(playback);

  audio.PlaySound(SoundType::ButtonClick, 1.0f);
  playback->playing = true;
  audio.PlaySound(SoundType::Hint, 1.0f);
  playback->playing = false;
  AudioManager::SoundEffectsOn = false;
  audio.PlaySound(SoundType::Undo, 1.0f);
  AudioManager::SoundEffectsOn = true;
  audio.PlaySound(SoundType::GameWon, 0.5f);
  // The ad still says it is playing when the test drops its pointer. NumberPlace can therefore
  // sound only if the manager does not keep the playback alive itself.
  playback->playing = true;
  playback.reset();  // the controller has gone: nothing plays any more
  audio.PlaySound(SoundType::NumberPlace, 1.0f);

  // Of five requests, Hint fell during the ad and Undo while sounds were off, which leaves these
  // three.
  EXPECT_EQ(SoundManager::Played(), (std::vector<std::string>{"ButtonClick", "GameWon", "NumberPlace"}));
  EXPECT_EQ(SoundManager::PlayedVolumes(), (std::vector<float>{1.0f, 0.5f, 1.0f}));
}


}  // namespace
