/*
 * Defines GoogleMobileAdsSettings from its two optional app ids.
 */
#include "api/game/GoogleMobileAdsSettings.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(GoogleMobileAdsSettings, VELMO_GAME_GOOGLE_MOBILE_ADS_SETTINGS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
