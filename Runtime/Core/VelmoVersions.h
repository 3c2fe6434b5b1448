#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Runtime/Core/IVersionedModule.h"

namespace Velmo::Core::Versioning {

// The runtime's version and the modules that describe themselves.
class VelmoVersions {
 public:
  static constexpr std::string_view SdkVersion = "4.2.2";
  // Empty: no module registers itself.
  static const std::vector<std::shared_ptr<const IVersionedModule>>& Modules();
};

}  // namespace Velmo::Core::Versioning
