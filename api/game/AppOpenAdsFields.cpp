/*
 * Expands the single ad unit entry into AppOpenAdsFields' definitions.
 */
#include "api/game/AppOpenAdsFields.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(AppOpenAdsFields, VELMO_GAME_APP_OPEN_ADS_FIELDS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
