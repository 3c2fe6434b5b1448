/*
 * Describes the user record and maps its region and platform enums to wire names.
 */
#include "api/config/crosspromotion/User.h"

#include "api/config/crosspromotion/CrossPromotionEnumTables.h"

namespace Velmo::BCrossPromotionApi::Model {

// The enumerators and these texts come from two separate shared lists, which must keep the same
// order because pairing is by position from 0.
const Velmo::Client::EnumTable<User::RegionEnum>& DescribeEnum(User::RegionEnum) {
  static const auto table =
      Velmo::Client::EnumTable<User::RegionEnum>::Numbered("RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

const Velmo::Client::EnumTable<User::PlatformEnum>& DescribeEnum(User::PlatformEnum) {
  return PlatformTable<User::PlatformEnum>();
}

VELMO_MODEL_DESCRIPTION(User, VELMO_CROSS_PROMOTION_USER_MEMBERS, .DecodesThroughConstructor())

}  // namespace Velmo::BCrossPromotionApi::Model
