/*
 * Expands the waterfall's member list into the model's definitions.
 */
#include "api/game/Waterfall3Fields.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(Waterfall3Fields, VELMO_GAME_WATERFALL3_FIELDS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
