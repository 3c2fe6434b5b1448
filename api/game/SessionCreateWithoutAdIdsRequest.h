#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// Opens a QA event-log session when advertising ids may not be sent.
class SessionCreateWithoutAdIdsRequest : public Velmo::Client::ModelBase<SessionCreateWithoutAdIdsRequest> {
 public:
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit SessionCreateWithoutAdIdsRequest(Velmo::Client::Text deviceId = {},
                                            Velmo::Client::Map deviceInfo = {},
                                            std::int32_t gameVersionCode = 0,
                                            Velmo::Client::Text gameVersionName = {},
                                            PlatformEnum platform = PlatformEnum::IOS);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit SessionCreateWithoutAdIdsRequest(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text DeviceId;
  Velmo::Client::Map DeviceInfo;
  std::int32_t GameVersionCode{0};
  Velmo::Client::Text GameVersionName;
  PlatformEnum Platform{PlatformEnum::IOS};

  static const Velmo::Client::ModelDescription<SessionCreateWithoutAdIdsRequest>& Describe();
};

}  // namespace Velmo::BGameApi::Model
