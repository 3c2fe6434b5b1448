/*
 * Models an inventory item with its owner, team, game, kind and status, all marked Required. The
 * status separates available items from used ones.
 */
#pragma once

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_INVENTORY_RESPONSE_MEMBERS(X) \
  X(Uuid, Id, "id", Required)                    \
  X(DateTime, CreatedAt, "createdAt", Required)  \
  X(Uuid, UserId, "userId", Required)            \
  X(Uuid, TeamId, "teamId", Required)            \
  X(Uuid, GameId, "gameId", Required)            \
  X(TypeEnum, Type, "type", Required)            \
  X(StatusEnum, Status, "status", Required)

// One item in the calling user's help inventory; its id is what using the item takes.
class InventoryResponse : public Velmo::Client::ModelBase<InventoryResponse> {
 public:
  // Has the same values as HelpRequestDto's TypeEnum but is a separate type, so comparing the two
  // needs a conversion, and a new kind of help has to be added to both.
  enum class TypeEnum { LIFE = 0, BOOST = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);
  enum class StatusEnum { AVAILABLE = 0, USED = 1 };
  friend const Velmo::Client::EnumTable<StatusEnum>& DescribeEnum(StatusEnum);

  VELMO_MODEL(InventoryResponse, VELMO_GAME_INVENTORY_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
