/*
 * Holds the parameter template's two non-template helpers: one asks the JSON client defaults for
 * the null-member rule at each call, the other logs a failed read with its key and full error
 * text.
 */
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigParameter.h"

#include "Runtime/Utilities/ErrorText.h"
#include "api/client/model/JsonSettings.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

bool OmitNullMembersByDefault() { return Client::JsonDefaults::OmitNullMembers(); }

void LogReadFailure(const std::string& key, const std::exception_ptr& error) {
  engine::EngineLog::Error("Failed to get Remote Config value for key '" + key +
                           "': " + Utilities::ErrorText::Full(error));
}

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
