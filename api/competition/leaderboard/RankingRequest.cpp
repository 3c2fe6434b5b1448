/*
 * Supplies the region table for RankingRequest, built once on first use from the shared
 * kRegionWireTexts, and expands the model's definitions.
 */
#include "api/competition/leaderboard/RankingRequest.h"

namespace Velmo::BLeaderboardApi::Model {

const Velmo::Client::EnumTable<RankingRequest::RegionEnum>& DescribeEnum(RankingRequest::RegionEnum) {
  static const auto table =
      Velmo::Client::EnumTable<RankingRequest::RegionEnum>::Numbered("RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

VELMO_MODEL_DEFINITION(RankingRequest, VELMO_LEADERBOARD_RANKING_REQUEST_MEMBERS)

}  // namespace Velmo::BLeaderboardApi::Model
