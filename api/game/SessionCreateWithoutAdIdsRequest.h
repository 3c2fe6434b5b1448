/*
 * Opens a session with the same data as SessionCreateRequest minus Idfv and VendorId; keep such
 * ids out of the list.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_SESSION_CREATE_WITHOUT_AD_IDS_REQUEST_MEMBERS(X) \
  X(Text, DeviceId, "deviceId", Required)                           \
  X(Map, DeviceInfo, "deviceInfo", Required)                        \
  X(std::int32_t, GameVersionCode, "gameVersionCode", Required)     \
  X(Text, GameVersionName, "gameVersionName", Required)             \
  X(PlatformEnum, Platform, "platform", Required)

// Opens a QA event-log session when advertising ids may not be sent.
class SessionCreateWithoutAdIdsRequest : public Velmo::Client::ModelBase<SessionCreateWithoutAdIdsRequest> {
 public:
  // Don't cast between platform enums by number: IOS is 0 here, which is BOTH in
  // PropertyVersionResponse::PlatformEnum, where IOS is 2.
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(SessionCreateWithoutAdIdsRequest, VELMO_GAME_SESSION_CREATE_WITHOUT_AD_IDS_REQUEST_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
