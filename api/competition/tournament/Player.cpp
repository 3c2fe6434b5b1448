/*
 * Defines the Player model and the table pairing its statuses with their wire names.
 */
#include "api/competition/tournament/Player.h"

namespace Velmo::BTournamentApi::Model {

// The unnamed parameter only selects the overload; its value is not read.
const Velmo::Client::EnumTable<Player::StatusEnum>& DescribeEnum(Player::StatusEnum) {
  using enum Player::StatusEnum;
  static const Velmo::Client::EnumTable<Player::StatusEnum> table("StatusEnum", {{ACTIVE, "ACTIVE"}, {LEFT, "LEFT"}});
  return table;
}

VELMO_MODEL_DEFINITION(Player, VELMO_TOURNAMENT_PLAYER_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
