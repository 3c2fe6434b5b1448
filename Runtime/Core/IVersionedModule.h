#pragma once
#include <string>

namespace Velmo::Core::Versioning {

// Describes one module of the runtime for version reports.
class IVersionedModule {
 public:
  virtual ~IVersionedModule() = default;
  virtual std::string ModuleName() const = 0;
  virtual std::string ModuleVersion() const = 0;
  virtual std::string ApiBasePath() const = 0;
};

}  // namespace Velmo::Core::Versioning
