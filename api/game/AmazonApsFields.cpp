/*
 * Expands the app id and three slot ids into AmazonApsFields' definitions.
 */
#include "api/game/AmazonApsFields.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(AmazonApsFields, VELMO_GAME_AMAZON_APS_FIELDS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
