#pragma once
#include <cstdint>

#include "api/client/model/EnumTable.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BLeaderboardApi::Model {

#define VELMO_LEADERBOARD_RANKING_REQUEST_MEMBERS(X)        \
  X(RegionEnum, Region, "region", Required)                 \
  X(Text, Period, "period", Optional)                       \
  X(std::int32_t, ReferenceRank, "referenceRank", Required) \
  X(std::int32_t, Threshold, "threshold", Required)         \
  X(std::int32_t, Size, "size", Required)

// The query of the three ranking operations: which board (region and period), around which rank
// and how many rows.
class RankingRequest : public Velmo::Client::ModelBase<RankingRequest> {
 public:
  enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  VELMO_MODEL(RankingRequest, VELMO_LEADERBOARD_RANKING_REQUEST_MEMBERS)
};

}  // namespace Velmo::BLeaderboardApi::Model
