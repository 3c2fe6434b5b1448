#pragma once
#include "api/client/model/EnumTable.h"

namespace Velmo::BConfigApi::Model {

// BuildInfo, LibraryVersion and ProfilerLog each nest a platform enum of their own type with
// these members and wire names.
template <class E>
const Velmo::Client::EnumTable<E>& PlatformTable() {
  static const Velmo::Client::EnumTable<E> table("PlatformEnum",
                                                 {{E::IOS, "IOS"}, {E::ANDROID, "ANDROID"}, {E::BOTH, "BOTH"}});
  return table;
}

}  // namespace Velmo::BConfigApi::Model
