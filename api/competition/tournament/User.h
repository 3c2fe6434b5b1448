#pragma once
#include <memory>
#include <optional>

#include "api/client/model/EnumTable.h"
#include "api/client/model/ModelBase.h"
#include "api/competition/tournament/Profile.h"

namespace Velmo::BTournamentApi::Model {

#define VELMO_TOURNAMENT_USER_MEMBERS(X)                          \
  X(Uuid, Id, "id", Required)                                     \
  X(Text, Username, "username", Required)                         \
  X(Text, DeviceId, "deviceId", Required)                         \
  X(Text, VendorAdId, "vendorAdId", Required)                     \
  X(std::optional<PlatformEnum>, Platform, "platform", Optional)  \
  X(RegionEnum, Region, "region", Required)                       \
  X(Text, Game, "game", Required)                                 \
  X(std::shared_ptr<Velmo::BTournamentApi::Model::Profile>, Profile, "profile", Required) \
  X(Map, GameData, "gameData", Required)

// A player as the tournament service knows them: device, game, region, profile and the game's
// own data. The platform is the one member that may be missing.
class User : public Velmo::Client::ModelBase<User> {
 public:
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  VELMO_MODEL(User, VELMO_TOURNAMENT_USER_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
