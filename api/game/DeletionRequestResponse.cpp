/*
 * Defines the deletion answer, whose only member is a required id.
 */
#include "api/game/DeletionRequestResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(DeletionRequestResponse, VELMO_GAME_DELETION_REQUEST_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
