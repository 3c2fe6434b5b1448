#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"
#include "api/config/crosspromotion/Profile.h"

namespace Velmo::BCrossPromotionApi::Model {

#define VELMO_CROSS_PROMOTION_USER_MEMBERS(X)                                                   \
  X(Uuid, Id, "id", Required)                                                                   \
  X(Text, Username, "username", Required)                                                       \
  X(Text, DeviceId, "deviceId", Required)                                                       \
  X(Text, VendorAdId, "vendorAdId", Required)                                                   \
  X(RegionEnum, Region, "region", Required)                                                     \
  X(std::optional<PlatformEnum>, Platform, "platform", Optional)                                \
  X(Text, Game, "game", Required)                                                               \
  X(std::shared_ptr<::Velmo::BCrossPromotionApi::Model::Profile>, Profile, "profile", Required) \
  X(Map, GameData, "gameData", Required)                                                        \
  X(std::int32_t, Shard, "shard", Required)

// A user of the cross-promotion service. Its game is the game's text, not a Game record; the
// platform is left out of the body while it holds no value. Decoded through the full
// constructor, so a null or absent text, profile or game data fails the decode.
class User : public Velmo::Client::ModelBase<User> {
 public:
  enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL_WITH_PARAMETERLESS_CONSTRUCTOR(User, VELMO_CROSS_PROMOTION_USER_MEMBERS)
};

}  // namespace Velmo::BCrossPromotionApi::Model
