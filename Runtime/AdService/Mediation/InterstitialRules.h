#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "platform/adnetwork/AdValue.h"

namespace Velmo::AdService::Mediation {

// The game's interstitial rules shared by the strategies: the load getter is asked before the
// show getter, and a cooldown on real time runs from the last shown interstitial. Main thread.
class InterstitialRules {
 public:
  using BoolGetter = Core::AbstractAdMediation::BoolGetter;
  using IntervalGetter = Core::AbstractAdMediation::IntervalGetter;

  void SetGetters(BoolGetter shouldLoad, BoolGetter shouldShow, IntervalGetter showInterval);
  const BoolGetter& ShouldLoadGetter() const { return _shouldLoadGetter; }

  bool AllowedByGame() const;
  bool CooldownOver() const;
  bool ShouldShow() const { return AllowedByGame() && CooldownOver(); }
  // The cooldown starts now.
  void StartCooldown();
  // The first rule that blocks; loading is asked last, and only when the rules pass.
  std::optional<std::string> BlockReason(const std::function<bool()>& isLoaded) const;

 private:
  static double Now();

  BoolGetter _shouldLoadGetter, _shouldShowGetter;
  IntervalGetter _showIntervalGetter;
  double _lastShownTime = 0;
};

// Reports an AdMob paid event to attribution; throws what the attribution SDK throws.
void TrackAdMobAdRevenue(const adnetwork::AdValue& adValue);

}  // namespace Velmo::AdService::Mediation
