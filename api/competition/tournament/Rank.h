#pragma once
#include <cstdint>
#include <memory>

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"
#include "api/competition/tournament/User.h"

namespace Velmo::BTournamentApi::Model {

#define VELMO_TOURNAMENT_RANK_MEMBERS(X)                                         \
  X(std::int32_t, VarRank, "rank", Required, .property = "VarRank")              \
  X(std::int64_t, Score, "score", Required)                                      \
  X(DateTime, CreatedAt, "createdAt", Required)                                  \
  X(DateTime, UpdatedAt, "updatedAt", Required)                                  \
  X(std::shared_ptr<Velmo::BTournamentApi::Model::User>, User, "user", Required)

// One row of a match's standings. The position travels as "rank"; the member is VarRank so it
// does not take the class's own name.
class Rank : public Velmo::Client::ModelBase<Rank> {
 public:
  VELMO_MODEL(Rank, VELMO_TOURNAMENT_RANK_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
