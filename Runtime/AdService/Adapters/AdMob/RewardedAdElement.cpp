/*
 * Runs one rewarded ad unit through load, show and reload. A request moves the slot from NotLoaded
 * to Loading, and a delivered ad makes it Loaded. It stays Loaded during a show, until the close
 * or a failed show frees it and asks for the next ad. A failed load leaves it Loading until a
 * delayed retry. SDK callbacks and timers hold weak pointers, so the element must be owned by a
 * shared_ptr before InitRewardedElement runs.
 */
#include "Runtime/AdService/Adapters/AdMob/RewardedAdElement.h"

#include <cstdio>
#include <exception>

#include "Runtime/AdService/Adapters/AdLoadRetry.h"
#include "Runtime/AdService/Adapters/AdMob/AdMobAdRequests.h"
#include "Runtime/AdService/Adapters/AdMob/BackfillLog.h"
#include "Runtime/AdService/Adapters/AdMob/FullScreenNotices.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"

namespace Velmo::AdService::Adapters::AdMob {

namespace {
using adnetwork::AdError;
using adnetwork::RewardedAd;
using Test::VelmoLoggingCollector;
using Element = AdMobBackfillAdAdapter::RewardedAdElement;

constexpr int kRewardedRetryCap = 6;
constexpr float kCloseWaitSeconds = 1.0f;

// Up to 15 significant digits without trailing zeros: 10.0 gives "10" and 0.5 gives "0.5".
std::string Amount(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15G", amount);
  return text;
}
}  // namespace

void Element::InitRewardedElement(const std::shared_ptr<AdMobBackfillAdAdapter>& parent, std::string rewardedAdUnitId,
                                  int rewardedIndex) {
  _parent = parent;
  _rewardedAdUnitId = std::move(rewardedAdUnitId);
  _rewardedIndex = rewardedIndex;
  RequestRewardedAd();
}

// Locks the element for the whole action, so it cannot be destroyed halfway; if it is already
// gone, the action is dropped.
void Element::Post(std::function<void(RewardedAdElement&)> action) {
  Utilities::ThreadDispatcher::AddAction([weak = weak_from_this(), action = std::move(action)] {
    if (auto self = weak.lock()) action(*self);
  });
}

bool Element::IsRewardedAdReady() const { return _rewardedAd && _rewardedAd->CanShowAd(); }

void Element::RequestRewardedAd() {
  if (Core::AdBlockHelper::IsAdTypeBlocked("admob", "rewarded", _rewardedIndex)) return;
  if (_rewardedAdUnitId.empty())
    return BackfillLog::Info("RequestRewardedAd() --> _rewardedAdUnitId is : " + _rewardedAdUnitId + "!");
  // Both Loading and Loaded stop here, so a request made during a load, a retry wait or a show
  // changes nothing.
  if (_rewardedLoadState != LoadState::NotLoaded) return;
  _rewardedLoadState = LoadState::Loading;
  try {
    StartLoad();
  } catch (const std::exception& error) {
    BackfillLog::Error(std::string("RequestRewardedAd() --> ") + error.what());
    // Counts as a failed load: the slot stays Loading until the usual retry frees it, so no show
    // loads it meanwhile (the retry would then replace an ad on screen).
    ScheduleRetry();
  }
}

void Element::StartLoad() {
  if (_rewardedAd) DestroyRewardedAd();
  BackfillLog::Info("Loading rewarded ad.");
  RewardedAd::Load(_rewardedAdUnitId, AdMobAdRequests::Create(),
                   [weak = weak_from_this()](std::shared_ptr<RewardedAd> ad, const AdError* error) {
                     auto failure =
                         FullScreenNotices::LoadFailure(bool(ad), error, "Unexpected error: Rewarded load event fired with null ad");
                     // An ad that came with an error is dropped, because OnLoaded tells success
                     // from failure by the ad pointer alone.
                     if (failure) ad.reset();
                     if (auto self = weak.lock())
                       self->Post([ad, failure](RewardedAdElement& element) {
                         element.OnLoaded(ad, failure ? failure->code : std::nullopt,
                                          failure ? failure->message : std::nullopt);
                       });
                   });
}

void Element::DestroyRewardedAd() {
  BackfillLog::Info("Destroying rewarded ad.");
  if (!_rewardedAd) return;
  // The subscriptions go before the ad, so nothing that Destroy sets off comes back to this
  // element's handlers.
  adHandlers_.clear();
  _rewardedAd->Destroy();
  _rewardedAd.reset();
}

void Element::OnLoaded(std::shared_ptr<RewardedAd> ad, std::optional<std::string> code,
                       std::optional<std::string> message) {
  if (!ad) {
    VelmoLoggingCollector::LogAdLoadFailure("admob-backfill", "rewarded", _rewardedAdUnitId, code, message);
    // The slot is still Loading while the callback is answered, so a show asked for from inside it
    // starts no second load.
    ScheduleRetry();
    Answer(RewardedAdResult::FailedToLoad);
    return;
  }
  BackfillLog::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
  _rewardedAd = ad;
  adHandlers_ = FullScreenNotices::Register(
      *ad, "RewardedAdElement",
      FullScreenNotices::PostWhileAlive(weak_from_this()),
      {[this] {
         auto response = FullScreenNotices::ResponseOf(_rewardedAd);
         VelmoLoggingCollector::LogAdMobAdShown("admob-backfill", "rewarded", _rewardedAdUnitId,
                                                response ? &*response : nullptr);
       },
       [this] { OnClosed(); },
       [this](const FullScreenNotices::Failure& failure) { OnFailedToShow(failure.code, failure.message, failure.text); },
       [this](const adnetwork::AdValue& value) {
         if (auto parent = _parent.lock())
           parent->ReportPaid(parent->rewardedAdPaid_, Core::VelmoAdType::Rewarded, "rewarded", "Rewarded ad paid",
                              _rewardedAdUnitId, value, FullScreenNotices::ResponseOf(_rewardedAd));
       }});
  // The next failure after a successful load counts as the first again.
  _retryAttemptRewardedAd = 0;
  _rewardedLoadState = LoadState::Loaded;
  auto response = ad->GetResponseInfo();
  VelmoLoggingCollector::LogAdMobAdLoaded("admob-backfill", "rewarded", _rewardedAdUnitId, &response);
  // Raised in a later main-thread turn.
  Post([](RewardedAdElement& self) {
    if (auto parent = self._parent.lock()) parent->rewardedAdLoaded_.RaiseEach(engine::LogSubscriberFailure("RewardedAdLoaded handler failed: "));
  });
}

void Element::ScheduleRetry() {
  // Counted before the delay is worked out, so the first failure asks for the delay of attempt 1.
  ++_retryAttemptRewardedAd;
  AdLoadRetry::Schedule(AdLoadRetry::DelaySeconds(_retryAttemptRewardedAd, kRewardedRetryCap),
                        [weak = weak_from_this()] {
                          auto self = weak.lock();
                          if (!self) return;
                          // Has to come before the request, which would otherwise find the slot
                          // Loading and return. If the request is then turned away by the block
                          // list, the retries end with the slot NotLoaded.
                          self->_rewardedLoadState = LoadState::NotLoaded;
                          self->RequestRewardedAd();
                        });
}

// With a false result the callback is neither kept nor called, so the caller can go on to another
// unit.
bool Element::ShowRewardedAd(const std::function<void(RewardedAdResult)>& callback) {
  _isRewardedAdRewardEarned = false;
  if (_rewardedAdUnitId.empty()) {
    BackfillLog::Info("ShowRewardedAd() --> _rewardedAdUnitId is : " + _rewardedAdUnitId + "!");
    return false;
  }
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    // A missing callback becomes one that does nothing. It is stored before Show, so a notice
    // raised during that call already finds the pending show.
    _rewardedAdCallback = callback ? callback : [](RewardedAdResult) {};
    _showing = true;
    _rewardedAd->Show([weak = weak_from_this()](const adnetwork::Reward& reward) {
      double amount = reward.Amount;
      std::string type = reward.Type;
      if (auto self = weak.lock())
        self->Post([amount, type](RewardedAdElement& element) {
          BackfillLog::Info("Rewarded ad granted a reward: " + Amount(amount) + " " + type);
          element._isRewardedAdRewardEarned = true;
          element.Answer(RewardedAdResult::Rewarded);
        });
    });
    return true;
  }
  // A held ad the SDK no longer allows to show stays Loaded and is passed over.
  RequestRewardedAd();
  return false;
}

void Element::Answer(RewardedAdResult result) {
  // Emptied before it is called, so a show is answered at most once and a callback that starts a
  // new show doesn't lose the new one's callback.
  if (auto callback = std::exchange(_rewardedAdCallback, nullptr)) callback(result);
}

void Element::OnClosed() {
  BackfillLog::Info("HandleRewardedAdClosed() called");
  BackfillLog::Info("Rewarded Close wait for 1 second...");
  // A reward that comes just after the close still counts.
  AdLoadRetry::Schedule(kCloseWaitSeconds, [weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self) return;
    BackfillLog::Info(std::string("Rewarded ad full screen content closed. : ") +
                      (self->_isRewardedAdRewardEarned ? "True" : "False"));
    self->_rewardedLoadState = LoadState::NotLoaded;
    self->_showing = false;
    self->RequestRewardedAd();
    if (!self->_isRewardedAdRewardEarned) self->Answer(RewardedAdResult::Cancelled);
    if (auto parent = self->_parent.lock()) parent->AfterRewardedClosed();
  });
}

void Element::OnFailedToShow(std::optional<std::string> code, std::optional<std::string> message,
                             std::string errorText) {
  BackfillLog::Error("Rewarded ad failed to open full screen content with error : " + errorText);
  VelmoLoggingCollector::LogAdShowFailure("admob-backfill", "rewarded", _rewardedAdUnitId, code, message);
  // Freed before the request, which needs NotLoaded. No wait is needed here, unlike after a close,
  // since the ad never opened.
  _rewardedLoadState = LoadState::NotLoaded;
  _showing = false;
  RequestRewardedAd();
  Answer(RewardedAdResult::FailedToDisplay);
  if (auto parent = _parent.lock()) parent->AfterRewardedFailedToShow();
}

}  // namespace Velmo::AdService::Adapters::AdMob
