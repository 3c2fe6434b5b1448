/*
 * Supplies the shared card with the game's controller and ties its visibility to the ad manager's
 * rule.
 */
#include "integration/CrossPromo/CrossPromoScript.h"

#include "integration/Ads/AdManagerInitializer.h"
#include "integration/CrossPromo/CrossPromoController.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {

CrossPromoControllerCore* CrossPromoScript::Controller() const { return CrossPromoController::Instance(); }

// Without an ad manager instance the static rule decides, so the card gets an answer either way.
bool CrossPromoScript::MayShow() const {
  auto* ads = sudoku::AdManagerInitializer::instance();
  return ads ? ads->ShouldShowAds() : sudoku::AdManagerInitializer::AdsAllowed();
}

}  // namespace VelmoStudio::VelmoLibs::CrossPromo
