#pragma once

namespace sudoku {

// Whether an audio ad is being heard now, as the game's audio-ad controller knows it; the sound
// player asks before every effect.
class IAudioAdPlayback {
 public:
  virtual ~IAudioAdPlayback() = default;
  virtual bool AdPlaying() const = 0;
};

}  // namespace sudoku
