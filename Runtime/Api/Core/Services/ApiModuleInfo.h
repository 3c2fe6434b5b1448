#pragma once
#include <string>

#include "Runtime/Core/IVersionedModule.h"

namespace Velmo::Api::Core::Services {

// The version descriptor of the back-end module.
class ApiModuleInfo final : public Velmo::Core::Versioning::IVersionedModule {
 public:
  std::string ModuleName() const override;
  std::string ModuleVersion() const override;
  std::string ApiBasePath() const override;
};

}  // namespace Velmo::Api::Core::Services
