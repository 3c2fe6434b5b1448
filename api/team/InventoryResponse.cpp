/*
 * Defines the inventory item model and the name tables of its kind and status enums. The two
 * DescribeEnum overloads differ only in the enum they take; the argument selects the table and its
 * value is not used.
 */
#include "api/team/InventoryResponse.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<InventoryResponse::TypeEnum>& DescribeEnum(InventoryResponse::TypeEnum) {
  using enum InventoryResponse::TypeEnum;
  static const Velmo::Client::EnumTable<InventoryResponse::TypeEnum> table("TypeEnum",
                                                                           {{LIFE, "LIFE"}, {BOOST, "BOOST"}});
  return table;
}

// An enumerator added to StatusEnum needs a row here too, or the table has no name for it.
const Velmo::Client::EnumTable<InventoryResponse::StatusEnum>& DescribeEnum(InventoryResponse::StatusEnum) {
  using enum InventoryResponse::StatusEnum;
  static const Velmo::Client::EnumTable<InventoryResponse::StatusEnum> table(
      "StatusEnum", {{AVAILABLE, "AVAILABLE"}, {USED, "USED"}});
  return table;
}

VELMO_MODEL_DEFINITION(InventoryResponse, VELMO_GAME_INVENTORY_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
