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
  // The SDK refuses this request while an ad loads or plays; that ad's stop must stay.
  const bool refused = adLoading_ || adPlaying;
  audioads::AudioAdPlugin::Instance().RequestAndPlayAd();
  if (refused) return;
  adLoading_ = true;
  if (stopRoutine_) StopCoroutine(stopRoutine_);
  stopRoutine_ = StartCoroutine(StopAfter(float(FirebaseController::CachedOrStored(FirebaseController::Keys::AudioMobDuration))));
}

engine::Routine AudioMobController::StopAfter(float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  stopRoutine_ = {};
  // The stop drops an ad still loading, so a later request is taken again even if the SDK
  // never reports the drop.
  adLoading_ = false;
  audioads::AudioAdPlugin::Instance().StopAd();
}

void AudioMobController::OnAdRequestCompleted(audioads::AdRequestResult result, const std::optional<audioads::AudioAd>&) {
  // A refusal answers a request that was not taken; any other end of a request ends the loading.
  if (result != audioads::AdRequestResult::AlreadyPlaying && result != audioads::AdRequestResult::Finished)
    adLoading_ = false;
}

void AudioMobController::OnAdPlaybackStarted(const audioads::AudioAd&) {
  adLoading_ = false;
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
