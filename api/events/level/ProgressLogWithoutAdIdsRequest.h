#pragma once
#include <cstdint>
#include <optional>

#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BLevelApi::Model {

#define VELMO_LEVEL_PROGRESS_LOG_WITHOUT_AD_IDS_REQUEST_MEMBERS(X)  \
  X(std::int32_t, Level, "level", Optional)                         \
  X(std::optional<LevelTypeEnum>, LevelType, "levelType", Optional) \
  X(std::optional<PlatformEnum>, Platform, "platform", Optional)    \
  X(Text, Network, "network", Optional)                             \
  X(Text, Campaign, "campaign", Optional)                           \
  X(Text, Channel, "channel", Optional)                             \
  X(Text, DeviceId, "deviceId", Optional)                           \
  X(Text, AppVersion, "appVersion", Optional)                       \
  X(Uuid, OfferId, "offerId", Optional)

// The level-progress report for a player whose advertising ids may not be sent, posted to
// "/v2/progress/without-ad-ids": ProgressLogRequest without the vendor advertising id. Its
// enums are types of its own with the same members; level types convert by number.
class ProgressLogWithoutAdIdsRequest : public Velmo::Client::ModelBase<ProgressLogWithoutAdIdsRequest> {
 public:
  enum class LevelTypeEnum { TYPE1 = 0, TYPE2 = 1, TYPE3 = 2, TYPE4 = 3, TYPE5 = 4 };
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<LevelTypeEnum>& DescribeEnum(LevelTypeEnum);
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(ProgressLogWithoutAdIdsRequest, VELMO_LEVEL_PROGRESS_LOG_WITHOUT_AD_IDS_REQUEST_MEMBERS)
};

}  // namespace Velmo::BLevelApi::Model
