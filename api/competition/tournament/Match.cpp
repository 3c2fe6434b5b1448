/*
 * Defines the Match model and the table pairing its statuses with their wire names.
 */
#include "api/competition/tournament/Match.h"

namespace Velmo::BTournamentApi::Model {

const Velmo::Client::EnumTable<Match::StatusEnum>& DescribeEnum(Match::StatusEnum) {
  using enum Match::StatusEnum;
  // Built on the first call and then shared, so the returned reference stays valid.
  static const Velmo::Client::EnumTable<Match::StatusEnum> table(
      "StatusEnum", {{PENDING, "PENDING"}, {STARTED, "STARTED"}, {FINISHED, "FINISHED"}});
  return table;
}

VELMO_MODEL_DEFINITION(Match, VELMO_TOURNAMENT_MATCH_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
