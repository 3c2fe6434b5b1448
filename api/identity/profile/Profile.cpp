/*
 * Supplies the wire texts of the profile's three enums and expands its model code. Each
 * DescribeEnum overload is picked by its enum type and returns a table built on first use.
 */
#include "api/identity/profile/Profile.h"

namespace Velmo::BProfileApi::Model {

const Velmo::Client::EnumTable<Profile::GenderEnum>& DescribeEnum(Profile::GenderEnum) {
  using enum Profile::GenderEnum;
  static const Velmo::Client::EnumTable<Profile::GenderEnum> table(
      "GenderEnum", {{MALE, "MALE"}, {FEMALE, "FEMALE"}, {UNKNOWN, "UNKNOWN"}});
  return table;
}

const Velmo::Client::EnumTable<Profile::RegionEnum>& DescribeEnum(Profile::RegionEnum) {
  // The texts come as a plain list numbered from 0, the value of AE, so the order of
  // kRegionWireTexts has to match the order of RegionEnum.
  static const auto table = Velmo::Client::EnumTable<Profile::RegionEnum>::Numbered(
      "RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

const Velmo::Client::EnumTable<Profile::PlatformEnum>& DescribeEnum(Profile::PlatformEnum) {
  using enum Profile::PlatformEnum;
  static const Velmo::Client::EnumTable<Profile::PlatformEnum> table("PlatformEnum",
                                                                     {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

VELMO_MODEL_DEFINITION(Profile, VELMO_PROFILE_PROFILE_MEMBERS)

}  // namespace Velmo::BProfileApi::Model
