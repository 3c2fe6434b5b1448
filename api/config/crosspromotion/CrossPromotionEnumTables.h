#pragma once
#include "api/client/model/EnumTable.h"

namespace Velmo::BCrossPromotionApi::Model {

// CrossPromotion and CrossPromotionInfo each nest a status enum of their own type with these
// members and wire names.
template <class E>
const Velmo::Client::EnumTable<E>& StatusTable() {
  static const Velmo::Client::EnumTable<E> table(
      "StatusEnum",
      {{E::PENDING, "PENDING"}, {E::LAUNCHED, "LAUNCHED"}, {E::REWARDED, "REWARDED"}, {E::DEFAULT, "DEFAULT"}});
  return table;
}

// CrossPromotionInfo and User each nest a platform enum of their own type.
template <class E>
const Velmo::Client::EnumTable<E>& PlatformTable() {
  static const Velmo::Client::EnumTable<E> table("PlatformEnum", {{E::IOS, "IOS"}, {E::ANDROID, "ANDROID"}});
  return table;
}

}  // namespace Velmo::BCrossPromotionApi::Model
