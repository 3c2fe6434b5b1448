/*
 * Defines the listed message model and its own type table, which has the same four rows as
 * Message's and has to be changed along with it.
 */
#include "api/team/MessageDto.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<MessageDto::TypeEnum>& DescribeEnum(MessageDto::TypeEnum) {
  using enum MessageDto::TypeEnum;
  static const Velmo::Client::EnumTable<MessageDto::TypeEnum> table(
      "TypeEnum", {{TEXT, "TEXT"}, {SYSTEM, "SYSTEM"}, {ACTION, "ACTION"}, {ADMINACTION, "ADMIN_ACTION"}});
  return table;
}

VELMO_MODEL_DEFINITION(MessageDto, VELMO_GAME_MESSAGE_DTO_MEMBERS)

}  // namespace Velmo::BGameApi::Model
