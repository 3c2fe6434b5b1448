#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Adapters/AdMob/AdMobBackfillAdAdapter.h"
#include "platform/adnetwork/RewardedAd.h"

namespace Velmo::AdService::Adapters::AdMob {

// One unit of the backfill adapter's rewarded waterfall: its own load slot, retry count, held ad
// and pending show. Raises the adapter's rewarded events. Main thread; notices are handed over
// like the adapter's and end with the element.
class AdMobBackfillAdAdapter::RewardedAdElement : public std::enable_shared_from_this<RewardedAdElement> {
 public:
  void InitRewardedElement(const std::shared_ptr<AdMobBackfillAdAdapter>& parent, std::string rewardedAdUnitId,
                           int rewardedIndex);
  // A held ad the SDK allows to show.
  bool IsRewardedAdReady() const;
  // Starts a load when the slot is NotLoaded.
  void RequestRewardedAd();
  // True when this unit shows; otherwise asks for a load and gives false.
  bool ShowRewardedAd(const std::function<void(RewardedAdResult)>& callback);
  // A show of this unit is pending or its ad is still up (answered at the reward or not).
  bool HasPendingShow() const { return _showing || bool(_rewardedAdCallback); }
  LoadState RewardedLoadState() const { return _rewardedLoadState; }
  const std::string& AdUnitId() const { return _rewardedAdUnitId; }

 private:
  void Post(std::function<void(RewardedAdElement&)> action);
  void StartLoad();
  void DestroyRewardedAd();
  void OnLoaded(std::shared_ptr<adnetwork::RewardedAd> ad, std::optional<std::string> code,
                std::optional<std::string> message);
  void ScheduleRetry();
  void OnClosed();
  void OnFailedToShow(std::optional<std::string> code, std::optional<std::string> message, std::string errorText);
  void Answer(RewardedAdResult result);

  std::weak_ptr<AdMobBackfillAdAdapter> _parent;
  std::string _rewardedAdUnitId;
  int _rewardedIndex = 0;
  std::shared_ptr<adnetwork::RewardedAd> _rewardedAd;
  std::function<void(RewardedAdResult)> _rewardedAdCallback;
  int _retryAttemptRewardedAd = 0;
  bool _isRewardedAdRewardEarned = false;
  bool _showing = false;
  LoadState _rewardedLoadState = LoadState::NotLoaded;
  std::vector<engine::Subscription> adHandlers_;
};

}  // namespace Velmo::AdService::Adapters::AdMob
