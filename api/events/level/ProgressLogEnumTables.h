#pragma once
#include "api/client/model/EnumTable.h"

namespace Velmo::BLevelApi::Model {

// Both progress records carry enums of their own types with the same members and wire names.
template <class E>
const Velmo::Client::EnumTable<E>& LevelTypeTable() {
  static const Velmo::Client::EnumTable<E> table(
      "LevelTypeEnum",
      {{E::TYPE1, "TYPE_1"}, {E::TYPE2, "TYPE_2"}, {E::TYPE3, "TYPE_3"}, {E::TYPE4, "TYPE_4"}, {E::TYPE5, "TYPE_5"}});
  return table;
}

template <class E>
const Velmo::Client::EnumTable<E>& PlatformTable() {
  static const Velmo::Client::EnumTable<E> table("PlatformEnum", {{E::IOS, "IOS"}, {E::ANDROID, "ANDROID"}});
  return table;
}

}  // namespace Velmo::BLevelApi::Model
