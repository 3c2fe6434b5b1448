/*
 * Answers the module queries with fixed strings compiled into the binary, and keeps no state.
 */
#include "Runtime/Api/Core/Services/ApiModuleInfo.h"

namespace Velmo::Api::Core::Services {

std::string ApiModuleInfo::ModuleName() const { return "Api"; }
std::string ApiModuleInfo::ModuleVersion() const { return "25.11.0"; }
std::string ApiModuleInfo::ApiBasePath() const { return ""; }

}  // namespace Velmo::Api::Core::Services
