#pragma once
#include <string>

#include "Runtime/Core/IVersionedModule.h"

namespace Velmo {

// The attribution module's entry in version reports.
class AdjustModuleInfo final : public Core::Versioning::IVersionedModule {
 public:
  std::string ModuleName() const override { return "Adjust"; }
  std::string ModuleVersion() const override { return "25.11.0"; }
  std::string ApiBasePath() const override { return ""; }
};

}  // namespace Velmo
