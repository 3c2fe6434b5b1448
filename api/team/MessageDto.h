/*
 * Models a chat message without its room, so a caller who needs the room has to keep track of it.
 * The sender and data are marked Optional, the other members Required.
 */
#pragma once

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_MESSAGE_DTO_MEMBERS(X)       \
  X(Uuid, Id, "id", Required)                   \
  X(Uuid, SenderId, "senderId", Optional)       \
  X(TypeEnum, Type, "type", Required)           \
  X(Text, Content, "content", Required)         \
  X(DateTime, CreatedAt, "createdAt", Required) \
  X(Map, Data, "data", Optional)

// A chat message as the message list of a room gives it.
class MessageDto : public Velmo::Client::ModelBase<MessageDto> {
 public:
  // Separate from Message::TypeEnum despite equal values.
  enum class TypeEnum { TEXT = 0, SYSTEM = 1, ACTION = 2, ADMINACTION = 3 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  VELMO_MODEL(MessageDto, VELMO_GAME_MESSAGE_DTO_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
