#include "api/game/SessionCreateWithoutAdIdsRequest.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<SessionCreateWithoutAdIdsRequest::PlatformEnum>& DescribeEnum(SessionCreateWithoutAdIdsRequest::PlatformEnum) {
  using enum SessionCreateWithoutAdIdsRequest::PlatformEnum;
  static const Velmo::Client::EnumTable<SessionCreateWithoutAdIdsRequest::PlatformEnum> table("PlatformEnum", {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

SessionCreateWithoutAdIdsRequest::SessionCreateWithoutAdIdsRequest(Velmo::Client::Text deviceId,
                                                                   Velmo::Client::Map deviceInfo,
                                                                   std::int32_t gameVersionCode,
                                                                   Velmo::Client::Text gameVersionName,
                                                                   PlatformEnum platform)
    : DeviceId(std::move(deviceId)),
      DeviceInfo(std::move(deviceInfo)),
      GameVersionCode(gameVersionCode),
      GameVersionName(std::move(gameVersionName)),
      Platform(platform) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<SessionCreateWithoutAdIdsRequest>& SessionCreateWithoutAdIdsRequest::Describe() {
  static const auto description = Velmo::Client::ModelDescription<SessionCreateWithoutAdIdsRequest>("SessionCreateWithoutAdIdsRequest")
      .Required("deviceId", &SessionCreateWithoutAdIdsRequest::DeviceId)
      .Required("deviceInfo", &SessionCreateWithoutAdIdsRequest::DeviceInfo)
      .Required("gameVersionCode", &SessionCreateWithoutAdIdsRequest::GameVersionCode)
      .Required("gameVersionName", &SessionCreateWithoutAdIdsRequest::GameVersionName)
      .Required("platform", &SessionCreateWithoutAdIdsRequest::Platform);
  return description;
}

}  // namespace Velmo::BGameApi::Model
