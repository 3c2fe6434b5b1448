/*
 * Describes the cross-promotion record and gives its two nested enums their wire names, the status
 * through a shared template and the type through a table of its own.
 */
#include "api/config/crosspromotion/CrossPromotion.h"

#include "api/config/crosspromotion/CrossPromotionEnumTables.h"

namespace Velmo::BCrossPromotionApi::Model {

const Velmo::Client::EnumTable<CrossPromotion::StatusEnum>& DescribeEnum(CrossPromotion::StatusEnum) {
  return StatusTable<CrossPromotion::StatusEnum>();
}

const Velmo::Client::EnumTable<CrossPromotion::TypeEnum>& DescribeEnum(CrossPromotion::TypeEnum) {
  using enum CrossPromotion::TypeEnum;
  // The wire text has an underscore that the enumerator lacks: TYPE1 pairs with "TYPE_1".
  static const Velmo::Client::EnumTable<CrossPromotion::TypeEnum> table("TypeEnum",
                                                                        {{TYPE1, "TYPE_1"}, {TYPE2, "TYPE_2"}});
  return table;
}

VELMO_MODEL_DESCRIPTION(CrossPromotion, VELMO_CROSS_PROMOTION_CROSS_PROMOTION_MEMBERS, .DecodesThroughConstructor())

}  // namespace Velmo::BCrossPromotionApi::Model
