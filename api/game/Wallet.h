#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_WALLET_MEMBERS(X) \
  X(Map, Data, "data", Required)

// The user's stored key-value data.
class Wallet : public Velmo::Client::ModelBase<Wallet> {
 public:
  VELMO_MODEL(Wallet, VELMO_GAME_WALLET_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
