/*
 * Defines the mediation model, including its nested list of networks.
 */
#include "api/game/MediationNetworksResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(MediationNetworksResponse, VELMO_GAME_MEDIATION_NETWORKS_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
