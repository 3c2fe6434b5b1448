/*
 * Gives each record its identifier and UTC time on construction, plus default texts that record
 * types override where they need their own.
 */
#include "Runtime/Test/LogMessage.h"

#include "Runtime/Test/Ulid.h"
#include "platform/engine/Engine.h"

namespace Velmo::Test {

LogMessage::LogMessage() : Id(Ulid::NewId()), LogTime(engine::Engine::UtcNow()) {}

std::string LogMessage::Category() const { return "SDK"; }
std::string LogMessage::Severity() const { return "INFO"; }
std::string LogMessage::Description() const { return LogType; }

}  // namespace Velmo::Test
