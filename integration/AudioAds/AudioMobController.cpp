#include "integration/AudioAds/AudioMobController.h"

#include "app/AudioManager.h"
#include "integration/RemoteConfig/FirebaseController.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/GameObject.h"
#include "save/RemoveAds.h"

namespace sudoku {

void AudioMobController::Awake() {
  SingletonBehaviour::Awake();
  if (!IsAlive()) return;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  AudioManager::SetAudioAdPlayback(std::shared_ptr<const IAudioAdPlayback>(shared_from_this(), this));
}

void AudioMobController::Start() {
  auto& plugin = audioads::AudioAdPlugin::Instance();
  requestCompleted_ = plugin.OnAdRequestCompleted().Add(
      [this](audioads::AdRequestResult result, const std::optional<audioads::AudioAd>& ad) {
        OnAdRequestCompleted(result, ad);
      },
      "AudioMobController.OnAdRequestCompleted");
  playbackStarted_ = plugin.OnAdPlaybackStarted().Add([this](const audioads::AudioAd& ad) { OnAdPlaybackStarted(ad); },
                                                      "AudioMobController.OnAdPlaybackStarted");
  playbackCompleted_ = plugin.OnAdPlaybackCompleted().Add(
      [this](audioads::AdPlaybackResult result) { OnAdPlaybackCompleted(result); },
      "AudioMobController.OnAdPlaybackCompleted");
}

void AudioMobController::ShowAudioMob() {
  if (RemoveAds::IsSet()) return;
  audioads::AudioAdPlugin::Instance().RequestAndPlayAd();
  if (stopRoutine_) StopCoroutine(stopRoutine_);
  stopRoutine_ = StartCoroutine(StopAfter(float(FirebaseController::CachedOrStored(FirebaseController::Keys::AudioMobDuration))));
}

engine::Routine AudioMobController::StopAfter(float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  stopRoutine_ = {};
  audioads::AudioAdPlugin::Instance().StopAd();
}

void AudioMobController::OnAdRequestCompleted(audioads::AdRequestResult, const std::optional<audioads::AudioAd>&) {}

void AudioMobController::OnAdPlaybackStarted(const audioads::AudioAd&) {
  adPlaying = true;
  engine::EngineLog::Info("ad started");
  onAdStarted_.RaiseEach(engine::LogSubscriberFailure("[AudioMobController] OnAdStarted subscriber failed: "));
}

void AudioMobController::OnAdPlaybackCompleted(audioads::AdPlaybackResult) {
  adPlaying = false;
  engine::EngineLog::Info("ad ended");
  onAdFinished_.RaiseEach(engine::LogSubscriberFailure("[AudioMobController] OnAdFinished subscriber failed: "));
}

}  // namespace sudoku
