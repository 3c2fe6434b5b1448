/*
 * Supplies the tables that tie Leaderboard's two enums to their wire texts, and expands the
 * model's definitions. The unnamed argument of DescribeEnum only selects the overload; each table
 * is built on the first call and shared afterwards.
 */
#include "api/competition/leaderboard/Leaderboard.h"

namespace Velmo::BLeaderboardApi::Model {

const Velmo::Client::EnumTable<Leaderboard::TypeEnum>& DescribeEnum(Leaderboard::TypeEnum) {
  using enum Leaderboard::TypeEnum;
  // ALLTIME travels as "ALL_TIME", so the enumerator's name cannot serve as its wire text.
  static const Velmo::Client::EnumTable<Leaderboard::TypeEnum> table("TypeEnum",
                                                                     {{ALLTIME, "ALL_TIME"}, {MONTHLY, "MONTHLY"}});
  return table;
}

const Velmo::Client::EnumTable<Leaderboard::RegionEnum>& DescribeEnum(Leaderboard::RegionEnum) {
  static const auto table =
      Velmo::Client::EnumTable<Leaderboard::RegionEnum>::Numbered("RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

VELMO_MODEL_DEFINITION(Leaderboard, VELMO_LEADERBOARD_LEADERBOARD_MEMBERS)

}  // namespace Velmo::BLeaderboardApi::Model
