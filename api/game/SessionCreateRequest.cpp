#include "api/game/SessionCreateRequest.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<SessionCreateRequest::PlatformEnum>& DescribeEnum(SessionCreateRequest::PlatformEnum) {
  using enum SessionCreateRequest::PlatformEnum;
  static const Velmo::Client::EnumTable<SessionCreateRequest::PlatformEnum> table("PlatformEnum", {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

SessionCreateRequest::SessionCreateRequest(Velmo::Client::Text deviceId,
                                           Velmo::Client::Map deviceInfo,
                                           Velmo::Client::Text idfv,
                                           Velmo::Client::Text vendorId,
                                           std::int32_t gameVersionCode,
                                           Velmo::Client::Text gameVersionName,
                                           PlatformEnum platform)
    : DeviceId(std::move(deviceId)),
      DeviceInfo(std::move(deviceInfo)),
      Idfv(std::move(idfv)),
      VendorId(std::move(vendorId)),
      GameVersionCode(gameVersionCode),
      GameVersionName(std::move(gameVersionName)),
      Platform(platform) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<SessionCreateRequest>& SessionCreateRequest::Describe() {
  static const auto description = Velmo::Client::ModelDescription<SessionCreateRequest>("SessionCreateRequest")
      .Required("deviceId", &SessionCreateRequest::DeviceId)
      .Required("deviceInfo", &SessionCreateRequest::DeviceInfo)
      .Optional("idfv", &SessionCreateRequest::Idfv)
      .Optional("vendorId", &SessionCreateRequest::VendorId)
      .Required("gameVersionCode", &SessionCreateRequest::GameVersionCode)
      .Required("gameVersionName", &SessionCreateRequest::GameVersionName)
      .Required("platform", &SessionCreateRequest::Platform);
  return description;
}

}  // namespace Velmo::BGameApi::Model
