/*
 * Defines the stored message model and the table naming its types, where ADMINACTION is paired
 * with "ADMIN_ACTION" and the rest match their enumerators.
 */
#include "api/team/Message.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<Message::TypeEnum>& DescribeEnum(Message::TypeEnum) {
  using enum Message::TypeEnum;
  static const Velmo::Client::EnumTable<Message::TypeEnum> table(
      "TypeEnum", {{TEXT, "TEXT"}, {SYSTEM, "SYSTEM"}, {ACTION, "ACTION"}, {ADMINACTION, "ADMIN_ACTION"}});
  return table;
}

VELMO_MODEL_DEFINITION(Message, VELMO_GAME_MESSAGE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
