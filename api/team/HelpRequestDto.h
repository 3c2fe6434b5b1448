/*
 * Models a help request with its owner, its creation and cooldown times, the amounts asked for and
 * received, its status and its kind. Nothing here ties the received amount to the status, so read
 * the status to tell an active request from a completed or expired one.
 */
#pragma once
#include <cstdint>

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_HELP_REQUEST_DTO_MEMBERS(X)    \
  X(Uuid, Id, "id", Required)                     \
  X(Uuid, UserId, "userId", Required)             \
  X(DateTime, CreatedAt, "createdAt", Required)   \
  X(DateTime, CooldownAt, "cooldownAt", Required) \
  X(std::int32_t, Amount, "amount", Required)     \
  X(std::int32_t, Received, "received", Required) \
  X(StatusEnum, Status, "status", Required)       \
  X(TypeEnum, Type, "type", Required)

// One open help request of a team member: the amount of lives or boosts asked for and received.
class HelpRequestDto : public Velmo::Client::ModelBase<HelpRequestDto> {
 public:
  enum class StatusEnum { ACTIVE = 0, COMPLETED = 1, EXPIRED = 2 };
  friend const Velmo::Client::EnumTable<StatusEnum>& DescribeEnum(StatusEnum);
  enum class TypeEnum { LIFE = 0, BOOST = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  // Must follow both enums, since the member rows name StatusEnum and TypeEnum without a
  // qualifier.
  VELMO_MODEL(HelpRequestDto, VELMO_GAME_HELP_REQUEST_DTO_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
