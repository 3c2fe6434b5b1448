#pragma once
#include <optional>

#include "app/IAudioAdPlayback.h"
#include "app/SingletonBehaviour.h"
#include "platform/audioads/AudioAdPlugin.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/SubscriberList.h"

namespace sudoku {

// Plays audio ads, heard while the game goes on, and stops each one after the remote duration
// ("rc_audiomob_duration") of game time. While one plays, the sound player keeps quiet. A single
// persistent scene object; main thread.
class AudioMobController final : public SingletonBehaviour<AudioMobController>, public IAudioAdPlayback {
 public:
  bool adPlaying = false;
  bool AdPlaying() const override { return adPlaying; }

  static engine::SubscriberList<>& OnAdStarted() { return onAdStarted_; }
  static engine::SubscriberList<>& OnAdFinished() { return onAdFinished_; }

  // Nothing while ads are removed. Otherwise requests an ad that plays once loaded. The SDK
  // refuses a request while an ad loads or plays: then the stop routine of that ad keeps running,
  // so the ad still ends at its limit. A request it takes starts the stop routine, replacing one
  // still waiting, so an earlier timer never cuts a later ad short.
  void ShowAudioMob();

  void OnAdRequestCompleted(audioads::AdRequestResult result, const std::optional<audioads::AudioAd>& ad);
  void OnAdPlaybackStarted(const audioads::AudioAd& ad);
  void OnAdPlaybackCompleted(audioads::AdPlaybackResult result);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine StopAfter(float seconds);

  inline static engine::SubscriberList<> onAdStarted_;
  inline static engine::SubscriberList<> onAdFinished_;
  engine::RoutineHandle stopRoutine_;
  // A request the SDK took is loading: set when it is asked, cleared once it plays or ends.
  bool adLoading_ = false;
  engine::Subscription requestCompleted_, playbackStarted_, playbackCompleted_;
};

}  // namespace sudoku
