/*
 * Declares the room record that RoomRestControllerApi's GetRoom yields, built from one member list
 * shared with the source file.
 */
#pragma once

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_ROOM_DTO_MEMBERS(X)    \
  X(Uuid, Id, "id", Required)             \
  X(Text, Name, "name", Required)         \
  X(Text, PhotoUrl, "photoUrl", Required) \
  X(TypeEnum, Type, "type", Required)     \
  X(DateTime, CreatedAt, "createdAt", Required)

// A chat room as reading one returns it.
class RoomDto : public Velmo::Client::ModelBase<RoomDto> {
 public:
  // PRIVATE is 0, so a value-initialized TypeEnum reads as a private room, not as unset.
  enum class TypeEnum { PRIVATE = 0, GROUP = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  VELMO_MODEL(RoomDto, VELMO_GAME_ROOM_DTO_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
