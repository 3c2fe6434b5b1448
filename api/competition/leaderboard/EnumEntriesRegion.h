#pragma once

#include "api/client/model/ModelBase.h"

namespace Velmo::BLeaderboardApi::Model {

#define VELMO_LEADERBOARD_ENUM_ENTRIES_REGION_MEMBERS(X)

// A schema of the service without members; no operation sends or returns it. Its JSON is {}.
class EnumEntriesRegion : public Velmo::Client::ModelBase<EnumEntriesRegion> {
 public:
  VELMO_MODEL(EnumEntriesRegion, VELMO_LEADERBOARD_ENUM_ENTRIES_REGION_MEMBERS)
};

}  // namespace Velmo::BLeaderboardApi::Model
