/*
 * Declares the player model, which ties a User to a Match through shared pointers and adds a score
 * and a status.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/competition/tournament/Match.h"
#include "api/competition/tournament/User.h"

namespace Velmo::BTournamentApi::Model {

// The User and Match types carry their full namespace because the members beside them take the
// same names.
#define VELMO_TOURNAMENT_PLAYER_MEMBERS(X)                                         \
  X(Uuid, Id, "id", Required)                                                      \
  X(std::int64_t, Score, "score", Required)                                        \
  X(std::shared_ptr<Velmo::BTournamentApi::Model::User>, User, "user", Required)   \
  X(std::shared_ptr<Velmo::BTournamentApi::Model::Match>, Match, "match", Required) \
  X(StatusEnum, Status, "status", Required)

// A user's place in one match: the score so far and whether they are still in.
class Player : public Velmo::Client::ModelBase<Player> {
 public:
  // A separate type from Match::StatusEnum, so each has its own DescribeEnum overload.
  enum class StatusEnum { ACTIVE = 0, LEFT = 1 };
  friend const Velmo::Client::EnumTable<StatusEnum>& DescribeEnum(StatusEnum);

  VELMO_MODEL(Player, VELMO_TOURNAMENT_PLAYER_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
