/*
 * Defines the mediation configuration model from its four-entry member list.
 */
#include "api/game/MediationConfigResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(MediationConfigResponse, VELMO_GAME_MEDIATION_CONFIG_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
