/*
 * Hands out the versioned-module list, a function-local static constructed empty and shared by its
 * callers.
 */
#include "Runtime/Core/VelmoVersions.h"

namespace Velmo::Core::Versioning {

const std::vector<std::shared_ptr<const IVersionedModule>>& VelmoVersions::Modules() {
  static const std::vector<std::shared_ptr<const IVersionedModule>> modules;
  return modules;
}

}  // namespace Velmo::Core::Versioning
