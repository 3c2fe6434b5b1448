#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BLevelApi::Model {

// One level-progress report with the vendor advertising id, posted to "/v2/progress". Nothing
// is required: members holding their type's default (an unset enum, level 0, a null text, the
// all-zero offer id) are left out of the body.
class ProgressLogRequest : public Velmo::Client::ModelBase<ProgressLogRequest> {
 public:
  enum class LevelTypeEnum { TYPE1 = 0, TYPE2 = 1, TYPE3 = 2, TYPE4 = 3, TYPE5 = 4 };
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<LevelTypeEnum>& DescribeEnum(LevelTypeEnum);
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  // The parameter order (level first) is not the member order of the body.
  explicit ProgressLogRequest(std::int32_t level = 0, std::optional<LevelTypeEnum> levelType = std::nullopt,
                              std::optional<PlatformEnum> platform = std::nullopt,
                              Velmo::Client::Text network = std::nullopt, Velmo::Client::Text campaign = std::nullopt,
                              Velmo::Client::Text channel = std::nullopt, Velmo::Client::Text deviceId = std::nullopt,
                              Velmo::Client::Text vendorAdId = std::nullopt,
                              Velmo::Client::Text appVersion = std::nullopt, Velmo::Client::Uuid offerId = {});

  std::int32_t Level = 0;
  std::optional<LevelTypeEnum> LevelType;
  std::optional<PlatformEnum> Platform;
  Velmo::Client::Text Network;
  Velmo::Client::Text Campaign;
  Velmo::Client::Text Channel;
  Velmo::Client::Text DeviceId;
  Velmo::Client::Text VendorAdId;
  Velmo::Client::Text AppVersion;
  Velmo::Client::Uuid OfferId;

  static const Velmo::Client::ModelDescription<ProgressLogRequest>& Describe();
};

// The same report for a player whose advertising ids may not be sent, posted to
// "/v2/progress/without-ad-ids": it has no vendor advertising id. Its enums are types of its
// own with the same members; level types convert by number.
class ProgressLogWithoutAdIdsRequest : public Velmo::Client::ModelBase<ProgressLogWithoutAdIdsRequest> {
 public:
  enum class LevelTypeEnum { TYPE1 = 0, TYPE2 = 1, TYPE3 = 2, TYPE4 = 3, TYPE5 = 4 };
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<LevelTypeEnum>& DescribeEnum(LevelTypeEnum);
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit ProgressLogWithoutAdIdsRequest(std::int32_t level = 0, std::optional<LevelTypeEnum> levelType = std::nullopt,
                                          std::optional<PlatformEnum> platform = std::nullopt,
                                          Velmo::Client::Text network = std::nullopt,
                                          Velmo::Client::Text campaign = std::nullopt,
                                          Velmo::Client::Text channel = std::nullopt,
                                          Velmo::Client::Text deviceId = std::nullopt,
                                          Velmo::Client::Text appVersion = std::nullopt,
                                          Velmo::Client::Uuid offerId = {});

  std::int32_t Level = 0;
  std::optional<LevelTypeEnum> LevelType;
  std::optional<PlatformEnum> Platform;
  Velmo::Client::Text Network;
  Velmo::Client::Text Campaign;
  Velmo::Client::Text Channel;
  Velmo::Client::Text DeviceId;
  Velmo::Client::Text AppVersion;
  Velmo::Client::Uuid OfferId;

  static const Velmo::Client::ModelDescription<ProgressLogWithoutAdIdsRequest>& Describe();
};

}  // namespace Velmo::BLevelApi::Model
