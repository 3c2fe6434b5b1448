/*
 * Plays the single show of a loaded full-screen ad. ShowAd draws a scripted outcome, raises the
 * opened, impression and paid notices, puts the ad on the ad screen and arms timers for the close
 * and for a reward at the end of the video. The screen's close handler then runs Close, which
 * raises the closed notice with any reward before or after it. Callbacks hold a shared pointer to
 * the ad, so a shared_ptr must own it before it is shown.
 */
#include "platform/adnetwork/FullScreenAd.h"

#include "platform/adnetwork/MobileAds.h"
#include "platform/adnetwork/NetworkLab.h"
#include "platform/engine/MainLoop.h"
#include "platform/scripted/AdScreen.h"

namespace adnetwork {

namespace {
using scripted::ShowOutcome;

const char* Title(AdFormat format) {
  switch (format) {
    case AdFormat::REWARDED: return "Rewarded ad";
    case AdFormat::APP_OPEN_AD: return "App-open ad";
    default: return "Interstitial ad";
  }
}
}  // namespace

const engine::SubscriberList<>::FailureReport& NetworkCallbackFailure() {
  static const engine::SubscriberList<>::FailureReport report =
      engine::LogSubscriberFailure("Ad-network callback failed: ");
  return report;
}

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, ResponseInfo responseInfo)
    : format_(format), adUnitId_(std::move(adUnitId)), responseInfo_(std::move(responseInfo)) {}

bool FullScreenAd::CanShowAd() const { return !shown_ && !destroyed_ && lab::Script().CanShow(adUnitId_); }

void FullScreenAd::Destroy() {
  // The exchange lets just the first call through, so a destroyed ad is recorded once.
  if (destroyed_.exchange(true)) return;
  lab::Record(lab::CallOf(MobileAds::Kind::DestroyAd, adUnitId_, format_));
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> onReward) {
  lab::Record(lab::CallOf(MobileAds::Kind::ShowAd, adUnitId_, format_));
  auto self = shared_from_this();
  if (shown_ || destroyed_) {
    AdError error{1, "The ad has already been shown or destroyed."};
    lab::Deliver([self, error] { self->OnAdFullScreenContentFailed.RaiseEach(NetworkCallbackFailure(), error); });
    return;
  }
  // The ad is spent before the outcome is known: after a scripted failure CanShowAd stays false,
  // and another show gets error code 1.
  shown_ = true;
  ShowOutcome outcome = lab::Script().NextShow(adUnitId_);
  if (outcome.kind == ShowOutcome::Kind::FailToShow) {
    AdError error{outcome.code, outcome.message};
    lab::Deliver([self, error] { self->OnAdFullScreenContentFailed.RaiseEach(NetworkCallbackFailure(), error); });
    return;
  }
  AdValue paid = lab::PaidValue(adUnitId_);
  lab::Deliver([self, paid] {
    self->OnAdFullScreenContentOpened.RaiseEach(NetworkCallbackFailure());
    self->OnAdImpressionRecorded.RaiseEach(NetworkCallbackFailure());
    self->OnAdPaid.RaiseEach(NetworkCallbackFailure(), paid);
  });
  int reward = static_cast<int>(outcome.reward);
  uint64_t id = scripted::AdScreen::ShowFullScreen(std::string(Title(format_)) + " (" + adUnitId_ + ")",
                                                   [self, onReward, reward] { self->Close(onReward, reward); });
  lab::SetOnScreen(id, self);
  if (outcome.closeAfter)
    engine::MainLoop::Current().AddTimer(*outcome.closeAfter, engine::TimeBase::Real,
                                         [id] { scripted::AdScreen::CloseFullScreen(id); });
  if (outcome.reward == ShowOutcome::Reward::AtVideoEnd && onReward)
    engine::MainLoop::Current().AddTimer(outcome.videoLength, engine::TimeBase::Real, [id, onReward] {
      // An ad closed before its video ends earns nothing, so the timer checks that this very
      // showing is still up.
      if (scripted::AdScreen::IsFullScreenShown(id)) lab::Deliver([onReward] { onReward(Reward{}); });
    });
}

void FullScreenAd::Close(std::function<void(const Reward&)> onReward, int reward) {
  auto self = shared_from_this();
  auto when = static_cast<ShowOutcome::Reward>(reward);
  auto grant = [onReward] {
    if (onReward) lab::Deliver([onReward] { onReward(Reward{}); });
  };
  // A reward at the end of the video matches neither check here, because the timer in ShowAd
  // grants it; this keeps it from being paid twice.
  if (when == ShowOutcome::Reward::BeforeClose) grant();
  lab::Deliver([self] { self->OnAdFullScreenContentClosed.RaiseEach(NetworkCallbackFailure()); });
  if (when == ShowOutcome::Reward::AfterClose) grant();
}

}  // namespace adnetwork
