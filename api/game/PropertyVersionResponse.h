/*
 * Describes one configurable property: its value type, permitted values, platforms and version
 * rule. The member list names the nested enums without qualification, so it has to be expanded
 * inside the class, after they are declared.
 */
#pragma once
#include <memory>
#include <string>

#include "api/client/model/ModelBase.h"
#include "api/game/VersionRuleResponse.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_PROPERTY_VERSION_RESPONSE_MEMBERS(X)                               \
  X(Text, Key, "key", Required)                                                       \
  X(Text, Name, "name", Required)                                                     \
  X(ValueTypeEnum, ValueType, "valueType", Required)                                  \
  X(List<std::string>, AllowedValues, "allowedValues", Required)                      \
  X(List<SupportedPlatformsEnum>, SupportedPlatforms, "supportedPlatforms", Required) \
  X(PlatformEnum, Platform, "platform", Required)                                     \
  X(std::shared_ptr<VersionRuleResponse>, Versions, "versions", Required)             \
  X(bool, Deprecated, "deprecated", Required)

// The rule of one configurable property.
class PropertyVersionResponse : public Velmo::Client::ModelBase<PropertyVersionResponse> {
 public:
  enum class ValueTypeEnum { VERSION = 0, INTEGER = 1, STRING = 2, BOOLEAN = 3, STRINGLIST = 4 };
  // As a friend of the enclosing class, this is found by argument-dependent lookup from a
  // ValueTypeEnum value, without naming the class.
  friend const Velmo::Client::EnumTable<ValueTypeEnum>& DescribeEnum(ValueTypeEnum);
  // Numbered from 1: no member is 0.
  enum class SupportedPlatformsEnum { ANDROID = 1, IOS = 2 };
  friend const Velmo::Client::EnumTable<SupportedPlatformsEnum>& DescribeEnum(SupportedPlatformsEnum);
  // ANDROID and IOS have the same numbers as in SupportedPlatformsEnum, but the types are separate
  // and BOTH exists only here.
  enum class PlatformEnum { BOTH = 0, ANDROID = 1, IOS = 2 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(PropertyVersionResponse, VELMO_GAME_PROPERTY_VERSION_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
