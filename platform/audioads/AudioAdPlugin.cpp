/*
 * Runs an audio ad request through the phases Idle, Loading and Playing, with loop timers in place
 * of real loading and playback. RequestAndPlayAd takes a scripted answer and starts the load
 * timer, Loaded starts the length timer, and Ended returns to Idle. Each timer callback carries
 * its request number, and Loaded and Ended ignore it when the number or the phase no longer fits.
 */
#include "platform/audioads/AudioAdPlugin.h"

#include <deque>

#include "platform/engine/MainLoop.h"

namespace audioads {
namespace {

struct Script {
  std::deque<AudioAdPlugin::Answer> answers;
  std::vector<AudioAdPlugin::Call> calls;
  uint64_t nextRequest = 1;
};
Script& Shared() {
  static Script script;
  return script;
}

const auto report = engine::LogSubscriberFailure("[AudioAdPlugin] callback failed: ");

}  // namespace

AudioAdPlugin& AudioAdPlugin::Instance() {
  static AudioAdPlugin plugin;
  return plugin;
}

void AudioAdPlugin::RequestAndPlayAd() {
  auto& script = Shared();
  script.calls.push_back(Call::RequestAndPlayAd);
  if (phase_ != Phase::Idle) {
    auto& loop = engine::MainLoop::Current();
    // Posted so that subscribers hear the refusal after this call has returned; no scripted answer
    // is used up.
    loop.Post([this] { requestCompleted_.RaiseEach(report, AdRequestResult::AlreadyPlaying, std::nullopt); });
    return;
  }
  Answer answer{false, {}, {}};
  if (!script.answers.empty()) {
    answer = script.answers.front();
    script.answers.pop_front();
  }
  phase_ = Phase::Loading;
  request_ = script.nextRequest++;
  timer_ = engine::MainLoop::Current().AddTimer(answer.loadDelay, engine::TimeBase::Real,
                                                [this, request = request_, answer] { Loaded(request, answer); });
}

void AudioAdPlugin::Loaded(uint64_t request, Answer answer) {
  if (request != request_ || phase_ != Phase::Loading) return;
  if (!answer.found) {
    phase_ = Phase::Idle;
    requestCompleted_.RaiseEach(report, AdRequestResult::NoAdAvailable, std::nullopt);
    return;
  }
  AudioAd ad{"audio-ad-" + std::to_string(request), std::chrono::duration<double>(answer.length).count()};
  // Phase and end timer are set before subscribers are told, so a subscriber sees IsPlaying() true
  // and can call StopAd, whose Stopped result is posted and so follows playbackStarted_.
  phase_ = Phase::Playing;
  timer_ = engine::MainLoop::Current().AddTimer(answer.length, engine::TimeBase::Real,
                                                [this, request] { Ended(request, AdPlaybackResult::Finished); });
  requestCompleted_.RaiseEach(report, AdRequestResult::Finished, ad);
  playbackStarted_.RaiseEach(report, ad);
}

void AudioAdPlugin::Ended(uint64_t request, AdPlaybackResult result) {
  if (request != request_ || phase_ != Phase::Playing) return;
  // Idle comes first so that a subscriber can request the next ad from its callback.
  phase_ = Phase::Idle;
  playbackCompleted_.RaiseEach(report, result);
}

// A loading request becomes Idle at once, while a playing ad stays Playing until the posted Ended
// runs. If StopAd is called twice before then, the first Ended sets Idle and the second is
// dropped.
void AudioAdPlugin::StopAd() {
  Shared().calls.push_back(Call::StopAd);
  if (phase_ == Phase::Idle) return;
  auto& loop = engine::MainLoop::Current();
  loop.CancelTimer(timer_);
  if (phase_ == Phase::Loading) {
    phase_ = Phase::Idle;
    loop.Post([this] { requestCompleted_.RaiseEach(report, AdRequestResult::Canceled, std::nullopt); });
    return;
  }
  // The stop is answered like the SDK does, after the call has returned.
  loop.Post([this, request = request_] { Ended(request, AdPlaybackResult::Stopped); });
}

bool AudioAdPlugin::IsPlaying() const { return phase_ == Phase::Playing; }

void AudioAdPlugin::ScriptRequest(Answer answer) { Shared().answers.push_back(answer); }

std::vector<AudioAdPlugin::Call> AudioAdPlugin::Calls() { return Shared().calls; }

void AudioAdPlugin::ResetForTesting() {
  // Request numbers keep counting, so an answer still due from before is ignored.
  auto& plugin = Instance();
  plugin.phase_ = Phase::Idle;
  // Requests are numbered from 1, so 0 matches no callback still due.
  plugin.request_ = 0;
  plugin.timer_ = 0;
  auto& script = Shared();
  script.answers.clear();
  script.calls.clear();
}

}  // namespace audioads
