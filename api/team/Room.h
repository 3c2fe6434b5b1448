/*
 * Declares the stored form of a chat room; RoomDto has the same fields without tenantId and with a
 * required id.
 */
#pragma once

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_ROOM_MEMBERS(X)              \
  X(Uuid, Id, "id", Optional)                   \
  X(DateTime, CreatedAt, "createdAt", Required) \
  X(Uuid, TenantId, "tenantId", Required)       \
  X(TypeEnum, Type, "type", Required)           \
  X(Text, Name, "name", Required)               \
  X(Text, PhotoUrl, "photoUrl", Required)

// A chat room as a stored message carries it.
class Room : public Velmo::Client::ModelBase<Room> {
 public:
  // A separate type from RoomDto::TypeEnum despite the same members, so moving a value between the
  // two needs a cast.
  enum class TypeEnum { PRIVATE = 0, GROUP = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  VELMO_MODEL(Room, VELMO_GAME_ROOM_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
