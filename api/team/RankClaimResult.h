#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_RANK_CLAIM_RESULT_MEMBERS(X)       \
  X(std::int32_t, TotalCoins, "totalCoins", Required) \
  X(bool, Success, "success", Required)

// The outcome of claiming a team's rank reward.
class RankClaimResult : public Velmo::Client::ModelBase<RankClaimResult> {
 public:
  VELMO_MODEL(RankClaimResult, VELMO_GAME_RANK_CLAIM_RESULT_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
