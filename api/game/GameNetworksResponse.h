#pragma once
#include <string>

#include "api/client/model/ModelBase.h"
#include "api/game/MediationNetworksResponse.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_GAME_NETWORKS_RESPONSE_MEMBERS(X)                     \
  X(List<MediationNetworksResponse>, Mediations, "mediations", Required) \
  X(List<std::string>, Networks, "networks", Required)

// The answer of the networks endpoint: the mediations of one game with their networks, and all
// network names.
class GameNetworksResponse : public Velmo::Client::ModelBase<GameNetworksResponse> {
 public:
  VELMO_MODEL(GameNetworksResponse, VELMO_GAME_GAME_NETWORKS_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
