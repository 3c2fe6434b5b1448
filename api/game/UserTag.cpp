/*
 * Expands the user tag's member list into its definitions.
 */
#include "api/game/UserTag.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(UserTag, VELMO_GAME_USER_TAG_MEMBERS)

}  // namespace Velmo::BGameApi::Model
