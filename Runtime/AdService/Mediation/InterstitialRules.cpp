/*
 * Gates interstitials by the game's getters and a time-based cooldown, names the first rule that
 * blocks one, and passes AdMob revenue on to Adjust.
 */
#include "Runtime/AdService/Mediation/InterstitialRules.h"

#include "platform/attribution/Adjust.h"
#include "platform/engine/MainLoop.h"

namespace Velmo::AdService::Mediation {

void InterstitialRules::SetGetters(BoolGetter shouldLoad, BoolGetter shouldShow, IntervalGetter showInterval) {
  _shouldLoadGetter = std::move(shouldLoad);
  _shouldShowGetter = std::move(shouldShow);
  _showIntervalGetter = std::move(showInterval);
}

double InterstitialRules::Now() { return engine::MainLoop::Current().RealtimeSinceStartup(); }

bool InterstitialRules::AllowedByGame() const {
  if (_shouldLoadGetter && !_shouldLoadGetter()) return false;
  return !_shouldShowGetter || _shouldShowGetter();
}

bool InterstitialRules::CooldownOver() const {
  // An interval of 0 or no getter turns the cooldown off, and a last shown time of 0 means none
  // was shown yet. With an interval of 30 and a show at 100, 129 still blocks and 130 passes.
  if (!_showIntervalGetter || _showIntervalGetter() == 0) return true;
  if (_lastShownTime == 0) return true;
  return Now() - _lastShownTime >= _showIntervalGetter();
}

void InterstitialRules::StartCooldown() { _lastShownTime = Now(); }

std::optional<std::string> InterstitialRules::BlockReason(const std::function<bool()>& isLoaded) const {
  if (!AllowedByGame()) return "game_rule";
  if (!CooldownOver()) return "cooldown";
  if (!isLoaded()) return "not_loaded";
  return std::nullopt;
}

void TrackAdMobAdRevenue(const adnetwork::AdValue& adValue) {
  attribution::AdjustAdRevenue revenue("admob_sdk");
  // The value arrives in millionths of the currency unit: 2500000 becomes 2.5.
  revenue.SetRevenue(static_cast<double>(adValue.value) / 1000000.0, adValue.currencyCode.value_or(""));
  attribution::Adjust::TrackAdRevenue(revenue);
}

}  // namespace Velmo::AdService::Mediation
