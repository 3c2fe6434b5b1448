#pragma once
#include <cstdint>
#include <optional>

#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BLevelApi::Model {

#define VELMO_LEVEL_PROGRESS_LOG_REQUEST_MEMBERS(X)                 \
  X(std::int32_t, Level, "level", Optional)                         \
  X(std::optional<LevelTypeEnum>, LevelType, "levelType", Optional) \
  X(std::optional<PlatformEnum>, Platform, "platform", Optional)    \
  X(Text, Network, "network", Optional)                             \
  X(Text, Campaign, "campaign", Optional)                           \
  X(Text, Channel, "channel", Optional)                             \
  X(Text, DeviceId, "deviceId", Optional)                           \
  X(Text, VendorAdId, "vendorAdId", Optional)                       \
  X(Text, AppVersion, "appVersion", Optional)                       \
  X(Uuid, OfferId, "offerId", Optional)

// One level-progress report with the vendor advertising id, posted to "/v2/progress". Nothing
// is required: members holding their type's default (an unset enum, level 0, a null text, the
// all-zero offer id) are left out of the body, whose enums come first (levelType, platform,
// level, network, ...).
class ProgressLogRequest : public Velmo::Client::ModelBase<ProgressLogRequest> {
 public:
  enum class LevelTypeEnum { TYPE1 = 0, TYPE2 = 1, TYPE3 = 2, TYPE4 = 3, TYPE5 = 4 };
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<LevelTypeEnum>& DescribeEnum(LevelTypeEnum);
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(ProgressLogRequest, VELMO_LEVEL_PROGRESS_LOG_REQUEST_MEMBERS)
};

}  // namespace Velmo::BLevelApi::Model
