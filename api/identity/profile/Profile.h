#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"
#include "api/identity/profile/ProfileData.h"

namespace Velmo::BProfileApi::Model {

// The caller's own profile as the profile service keeps it.
class Profile : public Velmo::Client::ModelBase<Profile> {
 public:
  enum class GenderEnum { MALE = 0, FEMALE = 1, UNKNOWN = 2 };
  friend const Velmo::Client::EnumTable<GenderEnum>& DescribeEnum(GenderEnum);

  // Values are the members' positions; WORLDWIDE travels as "WORLD_WIDE".
  enum class RegionEnum {
    AE, AR, AT, AU, BE, BD, BR, CA, CH, CN, DE, DK, EG, ES, FI, FR, GB, HK, ID, IN, IS, IT, JP, KR, KZ,
    LATAM, LU, MX, MY, NA, NG, NL, NO, PL, PK, QA, RU, SA, SE, SG, TH, TR, UK, US, VN, WORLDWIDE, EMEA,
    APAC, OTHER,
  };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit Profile(Velmo::Client::Text displayName = {}, Velmo::Client::Text avatarIconUrl = {},
                   GenderEnum gender = GenderEnum::MALE, std::int32_t age = 0, RegionEnum region = RegionEnum::AE,
                   PlatformEnum platform = PlatformEnum::IOS, std::int32_t avatarIconIndex = 0,
                   std::int32_t backgroundIndex = 0, std::int32_t frameIndex = 0, ProfileData data = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit Profile(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text DisplayName;
  Velmo::Client::Text AvatarIconUrl;
  GenderEnum Gender{GenderEnum::MALE};
  std::int32_t Age{0};
  RegionEnum Region{RegionEnum::AE};
  PlatformEnum Platform{PlatformEnum::IOS};
  std::int32_t AvatarIconIndex{0};
  std::int32_t BackgroundIndex{0};
  std::int32_t FrameIndex{0};
  ProfileData Data;

  static const Velmo::Client::ModelDescription<Profile>& Describe();
};

}  // namespace Velmo::BProfileApi::Model
