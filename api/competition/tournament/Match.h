/*
 * Declares the match model, whose one member list feeds both the class here and the definitions in
 * the source file.
 */
#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/competition/tournament/DateRange.h"

namespace Velmo::BTournamentApi::Model {

// The DateRange type is written with its full namespace because the member beside it has the same
// name.
#define VELMO_TOURNAMENT_MATCH_MEMBERS(X)         \
  X(Uuid, Id, "id", Required)                     \
  X(Text, Name, "name", Required)                 \
  X(StatusEnum, Status, "status", Required)       \
  X(std::shared_ptr<Velmo::BTournamentApi::Model::DateRange>, DateRange, "dateRange", Required)

// One match of a tournament.
class Match : public Velmo::Client::ModelBase<Match> {
 public:
  enum class StatusEnum { PENDING = 0, STARTED = 1, FINISHED = 2 };
  friend const Velmo::Client::EnumTable<StatusEnum>& DescribeEnum(StatusEnum);

  VELMO_MODEL(Match, VELMO_TOURNAMENT_MATCH_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
