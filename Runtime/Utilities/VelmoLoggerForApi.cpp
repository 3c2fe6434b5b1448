/*
 * Maps each severity of the interface onto the engine log's own call, so setting VelmoLogger to
 * None does not silence these messages.
 */
#include "Runtime/Utilities/VelmoLoggerForApi.h"

#include "platform/engine/EngineLog.h"

namespace Velmo::Utilities {

void VelmoLoggerForApi::Log(std::string_view message) { engine::EngineLog::Info(message); }
void VelmoLoggerForApi::LogWarning(std::string_view message) { engine::EngineLog::Warning(message); }
void VelmoLoggerForApi::LogError(std::string_view message) { engine::EngineLog::Error(message); }

}  // namespace Velmo::Utilities
