/*
 * Defines the help request model and the name tables of its two enums, one for the status and one
 * for the kind of help.
 */
#include "api/team/HelpRequestDto.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<HelpRequestDto::StatusEnum>& DescribeEnum(HelpRequestDto::StatusEnum) {
  using enum HelpRequestDto::StatusEnum;
  // Static, so the table is built on the first call and the returned reference stays valid
  // afterwards.
  static const Velmo::Client::EnumTable<HelpRequestDto::StatusEnum> table(
      "StatusEnum", {{ACTIVE, "ACTIVE"}, {COMPLETED, "COMPLETED"}, {EXPIRED, "EXPIRED"}});
  return table;
}

const Velmo::Client::EnumTable<HelpRequestDto::TypeEnum>& DescribeEnum(HelpRequestDto::TypeEnum) {
  using enum HelpRequestDto::TypeEnum;
  static const Velmo::Client::EnumTable<HelpRequestDto::TypeEnum> table("TypeEnum", {{LIFE, "LIFE"}, {BOOST, "BOOST"}});
  return table;
}

VELMO_MODEL_DEFINITION(HelpRequestDto, VELMO_GAME_HELP_REQUEST_DTO_MEMBERS)

}  // namespace Velmo::BGameApi::Model
