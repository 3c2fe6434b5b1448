#pragma once

#include "api/client/model/EnumTable.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BLeaderboardApi::Model {

#define VELMO_LEADERBOARD_LEADERBOARD_MEMBERS(X) \
  X(Uuid, Id, "id", Required)                    \
  X(Text, Name, "name", Required)                \
  X(TypeEnum, Type, "type", Required)            \
  X(RegionEnum, Region, "region", Required)      \
  X(Text, Period, "period", Optional)

// One board of the leaderboard service: its identity, kind, region and (for a periodic board)
// its period.
class Leaderboard : public Velmo::Client::ModelBase<Leaderboard> {
 public:
  enum class TypeEnum { ALLTIME = 0, MONTHLY = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  VELMO_MODEL(Leaderboard, VELMO_LEADERBOARD_LEADERBOARD_MEMBERS)
};

}  // namespace Velmo::BLeaderboardApi::Model
