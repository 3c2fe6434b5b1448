/*
 * Carries the device, game version and platform details for opening a session, including the two
 * ids that the variant without advertising ids leaves out. Callers fill it through the constructor
 * or the public fields.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// Opens a QA event-log session with advertising ids.
class SessionCreateRequest : public Velmo::Client::ModelBase<SessionCreateRequest> {
 public:
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  // Every argument has a default, and an omitted platform becomes IOS, so Android callers must
  // pass it. Idfv and vendorId are neighbours of the same type: swapping them still compiles.
  explicit SessionCreateRequest(Velmo::Client::Text deviceId = {},
                                Velmo::Client::Map deviceInfo = {},
                                Velmo::Client::Text idfv = {},
                                Velmo::Client::Text vendorId = {},
                                std::int32_t gameVersionCode = 0,
                                Velmo::Client::Text gameVersionName = {},
                                PlatformEnum platform = PlatformEnum::IOS);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit SessionCreateRequest(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text DeviceId;
  Velmo::Client::Map DeviceInfo;
  Velmo::Client::Text Idfv;
  Velmo::Client::Text VendorId;
  std::int32_t GameVersionCode{0};
  Velmo::Client::Text GameVersionName;
  PlatformEnum Platform{PlatformEnum::IOS};

  static const Velmo::Client::ModelDescription<SessionCreateRequest>& Describe();
};

}  // namespace Velmo::BGameApi::Model
