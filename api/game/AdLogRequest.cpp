/*
 * Expands the member list of AdLogRequest into the model's out-of-line definitions.
 */
#include "api/game/AdLogRequest.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(AdLogRequest, VELMO_GAME_AD_LOG_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
