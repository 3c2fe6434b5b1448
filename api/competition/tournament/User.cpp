/*
 * Defines the User model and the wire names of its platform and region enums.
 */
#include "api/competition/tournament/User.h"

namespace Velmo::BTournamentApi::Model {

const Velmo::Client::EnumTable<User::PlatformEnum>& DescribeEnum(User::PlatformEnum) {
  using enum User::PlatformEnum;
  static const Velmo::Client::EnumTable<User::PlatformEnum> table("PlatformEnum", {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

const Velmo::Client::EnumTable<User::RegionEnum>& DescribeEnum(User::RegionEnum) {
  // Takes the same region texts as Tournament's table, numbered from 0, so a change to them
  // affects both models.
  static const auto table =
      Velmo::Client::EnumTable<User::RegionEnum>::Numbered("RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

VELMO_MODEL_DEFINITION(User, VELMO_TOURNAMENT_USER_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
