/*
 * Expands the member list of AdMobBackfillFields into the model's out-of-line definitions.
 */
#include "api/game/AdMobBackfillFields.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(AdMobBackfillFields, VELMO_GAME_AD_MOB_BACKFILL_FIELDS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
