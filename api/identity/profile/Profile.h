/*
 * Declares the full profile through one member list, which the class and its source file both
 * expand. The enums are nested in the class and come before VELMO_MODEL, since the list uses them
 * as member types.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"
#include "api/identity/profile/ProfileData.h"

namespace Velmo::BProfileApi::Model {

#define VELMO_PROFILE_PROFILE_MEMBERS(X)                        \
  X(Text, DisplayName, "displayName", Required)                 \
  X(Text, AvatarIconUrl, "avatarIconUrl", Required)             \
  X(GenderEnum, Gender, "gender", Required)                     \
  X(std::int32_t, Age, "age", Required)                         \
  X(RegionEnum, Region, "region", Required)                     \
  X(PlatformEnum, Platform, "platform", Required)               \
  X(std::int32_t, AvatarIconIndex, "avatarIconIndex", Required) \
  X(std::int32_t, BackgroundIndex, "backgroundIndex", Required) \
  X(std::int32_t, FrameIndex, "frameIndex", Required)           \
  X(ProfileData, Data, "data", Required)

// The caller's own profile as the profile service keeps it.
class Profile : public Velmo::Client::ModelBase<Profile> {
 public:
  enum class GenderEnum { MALE = 0, FEMALE = 1, UNKNOWN = 2 };
  friend const Velmo::Client::EnumTable<GenderEnum>& DescribeEnum(GenderEnum);

  // Values are the members' positions; WORLDWIDE travels as "WORLD_WIDE".
  enum class RegionEnum {
    // With no initializers AE is 0, DE is 10 and OTHER is 48. The order is not strictly
    // alphabetical (BE before BD, PL before PK), so sorting the list, or inserting into it without
    // the same change in the wire texts, would pair regions with the wrong text.
    AE, AR, AT, AU, BE, BD, BR, CA, CH, CN, DE, DK, EG, ES, FI, FR, GB, HK, ID, IN, IS, IT, JP, KR, KZ,
    // UK is a separate enumerator from GB above, with its own value.
    LATAM, LU, MX, MY, NA, NG, NL, NO, PL, PK, QA, RU, SA, SE, SG, TH, TR, UK, US, VN, WORLDWIDE, EMEA,
    APAC, OTHER,
  };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(Profile, VELMO_PROFILE_PROFILE_MEMBERS)
};

}  // namespace Velmo::BProfileApi::Model
