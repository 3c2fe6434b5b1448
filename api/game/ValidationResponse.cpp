/*
 * Expands the validation response's member list into its definitions.
 */
#include "api/game/ValidationResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(ValidationResponse, VELMO_GAME_VALIDATION_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
