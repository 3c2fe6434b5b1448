#pragma once
#include <memory>
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

// The engine's video player, here for local files only: pointed at a file address, it is
// prepared exactly when that file exists and reads, and then offers its output texture and
// plays. Preparing is checked when asked for, so a file that is missing when Prepare runs keeps
// the player unprepared until the next Prepare. Tests can hold every player unprepared.
// Main thread only.
class VideoPlayer {
 public:
  enum class Source { VideoClip, Url };
  enum class State { Idle, Preparing, Prepared, Failed, Playing };

  VideoPlayer();
  ~VideoPlayer();
  VideoPlayer(const VideoPlayer&) = delete;
  VideoPlayer& operator=(const VideoPlayer&) = delete;

  Source source = Source::VideoClip;
  // "file:///data/x.mp4" or a plain path.
  const std::string& url() const { return url_; }
  void SetUrl(std::string url);

  void Prepare();
  bool isPrepared();
  // Null until prepared.
  std::shared_ptr<Texture> texture();
  void Play();
  void Stop();
  bool isPlaying() const { return state_ == State::Playing; }
  State state() const { return state_; }
  // The file the player points at, without the address form.
  std::string FilePath() const;

  static void HoldPreparationForTesting(bool hold);

 private:
  class Output;
  std::string url_;
  State state_ = State::Idle;
  std::shared_ptr<Output> output_;
};

const char* ToString(VideoPlayer::State state);

}  // namespace engine
