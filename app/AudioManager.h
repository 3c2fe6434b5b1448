#pragma once
#include <memory>

#include "app/IAudioAdPlayback.h"
#include "app/SingletonBehaviour.h"
#include "app/SoundType.h"

namespace sudoku {

// The game's sound player, a single scene object: plays an effect on the sound stand-in
// (SoundManager), unless sound effects are off or an audio ad is being heard.
class AudioManager final : public SingletonBehaviour<AudioManager> {
 public:
  // The player's sound-effects setting.
  static inline bool SoundEffectsOn = true;

  void PlaySound(SoundType type, float volume);

  // Where the sound player learns whether an audio ad plays. Held weakly: once the controller
  // has gone, no ad plays.
  static void SetAudioAdPlayback(std::weak_ptr<const IAudioAdPlayback> playback);
  static bool AudioAdPlaying();

 private:
  static inline std::weak_ptr<const IAudioAdPlayback> audioAds_;
};

}  // namespace sudoku
