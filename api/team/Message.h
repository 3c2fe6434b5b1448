/*
 * Models a chat message that holds its room as a nested record behind a shared pointer.
 */
#pragma once
#include <memory>

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"
#include "api/team/Room.h"

namespace Velmo::BGameApi::Model {

// The id, sender and data are marked Optional, so code must cope with a message that has no
// sender. MessageDto differs in two ways: it marks the id Required and has no room.
#define VELMO_GAME_MESSAGE_MEMBERS(X)                     \
  X(Uuid, Id, "id", Optional)                             \
  X(DateTime, CreatedAt, "createdAt", Required)           \
  X(std::shared_ptr<Model::Room>, Room, "room", Required) \
  X(Uuid, SenderId, "senderId", Optional)                 \
  X(Text, Content, "content", Required)                   \
  X(TypeEnum, Type, "type", Required)                     \
  X(Map, Data, "data", Optional)

// A stored chat message with its room; the data map holds any JSON values.
class Message : public Velmo::Client::ModelBase<Message> {
 public:
  enum class TypeEnum { TEXT = 0, SYSTEM = 1, ACTION = 2, ADMINACTION = 3 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  VELMO_MODEL(Message, VELMO_GAME_MESSAGE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
