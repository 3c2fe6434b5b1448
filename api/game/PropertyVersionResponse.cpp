/*
 * Supplies the text tables for the three enums of the property response and the definitions behind
 * its member list. The DescribeEnum overloads differ only in parameter type: the argument picks
 * the table and its value is never read.
 */
#include "api/game/PropertyVersionResponse.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<PropertyVersionResponse::PlatformEnum>& DescribeEnum(
    PropertyVersionResponse::PlatformEnum) {
  using enum PropertyVersionResponse::PlatformEnum;
  // Built once and returned by reference, so it must stay static.
  static const Velmo::Client::EnumTable<PropertyVersionResponse::PlatformEnum> table(
      "PropertyVersionResponse::PlatformEnum", {{BOTH, "BOTH"}, {ANDROID, "ANDROID"}, {IOS, "IOS"}});
  return table;
}

const Velmo::Client::EnumTable<PropertyVersionResponse::SupportedPlatformsEnum>& DescribeEnum(
    PropertyVersionResponse::SupportedPlatformsEnum) {
  using enum PropertyVersionResponse::SupportedPlatformsEnum;
  // Has no BOTH entry, unlike the table for PlatformEnum.
  static const Velmo::Client::EnumTable<PropertyVersionResponse::SupportedPlatformsEnum> table(
      "PropertyVersionResponse::SupportedPlatformsEnum", {{ANDROID, "ANDROID"}, {IOS, "IOS"}});
  return table;
}

const Velmo::Client::EnumTable<PropertyVersionResponse::ValueTypeEnum>& DescribeEnum(
    PropertyVersionResponse::ValueTypeEnum) {
  using enum PropertyVersionResponse::ValueTypeEnum;
  // The text need not equal the enumerator: STRINGLIST pairs with "STRING_LIST". A new enumerator
  // needs its own row here.
  static const Velmo::Client::EnumTable<PropertyVersionResponse::ValueTypeEnum> table(
      "PropertyVersionResponse::ValueTypeEnum", {{VERSION, "VERSION"},
                                                 {INTEGER, "INTEGER"},
                                                 {STRING, "STRING"},
                                                 {BOOLEAN, "BOOLEAN"},
                                                 {STRINGLIST, "STRING_LIST"}});
  return table;
}

VELMO_MODEL_DEFINITION(PropertyVersionResponse, VELMO_GAME_PROPERTY_VERSION_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
