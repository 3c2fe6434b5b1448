/*
 * Models one element of the list that the mediation-configs endpoint returns, with its providers
 * as plain strings.
 */
#pragma once
#include <string>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The id is the only Optional member, so identify a configuration by "key" when it is absent.
#define VELMO_GAME_MEDIATION_CONFIG_RESPONSE_MEMBERS(X)  \
  X(Uuid, Id, "id", Optional)                            \
  X(Text, Key, "key", Required)                          \
  X(Text, Name, "name", Required)                        \
  X(List<std::string>, Providers, "providers", Required)

// One ad-mediation configuration of the game service.
class MediationConfigResponse : public Velmo::Client::ModelBase<MediationConfigResponse> {
 public:
  VELMO_MODEL(MediationConfigResponse, VELMO_GAME_MEDIATION_CONFIG_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
