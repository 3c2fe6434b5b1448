#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_NETWORK_RESPONSE_MEMBERS(X) \
  X(Text, Name, "name", Required)              \
  X(Text, Key, "key", Required)                \
  X(bool, Active, "active", Required)

// One ad network of a mediation; every member is required.
class NetworkResponse : public Velmo::Client::ModelBase<NetworkResponse> {
 public:
  VELMO_MODEL(NetworkResponse, VELMO_GAME_NETWORK_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
