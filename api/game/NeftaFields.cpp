/*
 * Defines NeftaFields; only its enabled flag is required, the ids are optional.
 */
#include "api/game/NeftaFields.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(NeftaFields, VELMO_GAME_NEFTA_FIELDS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
