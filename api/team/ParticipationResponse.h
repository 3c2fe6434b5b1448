/*
 * Declares a join-request record from one member list, which the class body and the source file
 * both expand, so a field is added in one place.
 */
#pragma once

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_PARTICIPATION_RESPONSE_MEMBERS(X) \
  X(Uuid, Id, "id", Optional)                        \
  X(Uuid, UserId, "userId", Required)                \
  X(StatusEnum, Status, "status", Required)          \
  X(DateTime, CreatedAt, "createdAt", Required)

// A user's request to join a team, with its state.
class ParticipationResponse : public Velmo::Client::ModelBase<ParticipationResponse> {
 public:
  enum class StatusEnum { PENDING = 0, APPROVED = 1, REJECTED = 2, BANNED = 3, LEFT = 4, CANCELED = 5 };
  // A friend, so argument-dependent lookup finds this overload from a StatusEnum value, though the
  // enum is nested.
  friend const Velmo::Client::EnumTable<StatusEnum>& DescribeEnum(StatusEnum);

  VELMO_MODEL(ParticipationResponse, VELMO_GAME_PARTICIPATION_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
