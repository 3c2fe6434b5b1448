#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/SubscriberList.h"

namespace audioads {

enum class AdRequestResult { Finished, NoAdAvailable, AlreadyPlaying, Canceled, Failed };
enum class AdPlaybackResult { Finished, Stopped, Failed };

// One loaded audio ad.
struct AudioAd {
  std::string id;
  double lengthSeconds = 0;
};

// The audio-ad SDK's one plugin: a request that plays the ad as soon as it is loaded, a stop, and
// three callback lists. There is no audio device here: an ad "plays" for its scripted length of
// real time. Each request takes the next scripted answer (none left: no ad); the answers and the
// ends of playback come on the main loop. Main thread.
class AudioAdPlugin {
 public:
  using RequestCompleted = engine::SubscriberList<AdRequestResult, const std::optional<AudioAd>&>;
  using PlaybackStarted = engine::SubscriberList<const AudioAd&>;
  using PlaybackCompleted = engine::SubscriberList<AdPlaybackResult>;

  static AudioAdPlugin& Instance();

  // Loads an ad and plays it once loaded; refused (AlreadyPlaying) while one is loading or playing.
  void RequestAndPlayAd();
  // Stops the ad that plays (its playback completes as Stopped) or drops the one still loading
  // (its request completes as Canceled); nothing otherwise.
  void StopAd();
  bool IsPlaying() const;

  RequestCompleted& OnAdRequestCompleted() { return requestCompleted_; }
  PlaybackStarted& OnAdPlaybackStarted() { return playbackStarted_; }
  PlaybackCompleted& OnAdPlaybackCompleted() { return playbackCompleted_; }

  // Scripting and inspection of the stand-in.
  struct Answer {
    bool found = true;
    engine::Duration loadDelay{0};
    // How long the ad plays when nobody stops it.
    engine::Duration length = std::chrono::seconds(30);
  };
  static void ScriptRequest(Answer answer);
  enum class Call { RequestAndPlayAd, StopAd };
  static std::vector<Call> Calls();
  // Back to a fresh process; subscribers stay with their handles.
  static void ResetForTesting();

 private:
  AudioAdPlugin() = default;
  void Loaded(uint64_t request, Answer answer);
  void Ended(uint64_t request, AdPlaybackResult result);

  enum class Phase { Idle, Loading, Playing };
  Phase phase_ = Phase::Idle;
  uint64_t request_ = 0;  // the request loading or playing now
  uint64_t timer_ = 0;    // its load or end timer
  RequestCompleted requestCompleted_;
  PlaybackStarted playbackStarted_;
  PlaybackCompleted playbackCompleted_;
};

}  // namespace audioads
