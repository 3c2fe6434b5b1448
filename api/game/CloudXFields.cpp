/*
 * Expands the app key and three ad unit ids into CloudXFields' definitions.
 */
#include "api/game/CloudXFields.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(CloudXFields, VELMO_GAME_CLOUD_XFIELDS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
