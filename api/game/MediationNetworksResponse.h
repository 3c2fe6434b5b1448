/*
 * Models the middle level of the networks answer, between the game and the single network.
 */
#pragma once
#include "api/client/model/ModelBase.h"
#include "api/game/NetworkResponse.h"

namespace Velmo::BGameApi::Model {

// "networks" holds NetworkResponse objects here, while the same key in GameNetworksResponse holds
// plain strings.
#define VELMO_GAME_MEDIATION_NETWORKS_RESPONSE_MEMBERS(X)  \
  X(Text, Mediation, "mediation", Required)                \
  X(Text, MediationKey, "mediationKey", Required)          \
  X(Text, Group, "group", Required)                        \
  X(List<NetworkResponse>, Networks, "networks", Required)

// One mediation with its networks; every member is required.
class MediationNetworksResponse : public Velmo::Client::ModelBase<MediationNetworksResponse> {
 public:
  VELMO_MODEL(MediationNetworksResponse, VELMO_GAME_MEDIATION_NETWORKS_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
