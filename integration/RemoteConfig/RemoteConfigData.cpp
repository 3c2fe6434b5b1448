/*
 * Defines the integration module's remote-configuration parameters and enters them in the
 * runtime's registry. Each parameter is built from a key and a value of its own type. The registry
 * receives the address of Declarations, not a finished list, and through it reaches the
 * parameters. Statics in one source file are initialised in the order they are defined, so the
 * parameters must stay above the registration.
 */
#include "integration/RemoteConfig/RemoteConfigData.h"

#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigKeys.h"

namespace sudoku {

using Velmo::FirebaseService::RemoteConfig::Core::NeftaRemoteConfig;
using Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigEntry;
using Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigKeys;
using RuntimeRegistry = Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigData;

const RemoteConfigData::Parameter<bool> RemoteConfigData::IsCloudXActive(RemoteConfigKeys::IsCloudXActive, false,
                                                                         false);
const RemoteConfigData::Parameter<NeftaRemoteConfig> RemoteConfigData::NeftaConfig(RemoteConfigKeys::NeftaConfigJson,
                                                                                   NeftaRemoteConfig(), false);
const RemoteConfigData::Parameter<std::int32_t> RemoteConfigData::TestIntValue("test_int", -1, false);
const RemoteConfigData::Parameter<std::string> RemoteConfigData::TestStringValue("test_string",
                                                                                 "test default from local", false);
const RemoteConfigData::Parameter<bool> RemoteConfigData::TestBoolValue("test_bool", false, false);

// Builds a new list on each call. Every entry pairs the member's own name with the parameter, and
// that name can differ from the key: "TestIntValue" stands beside the key "test_int".
std::vector<RemoteConfigEntry> RemoteConfigData::Declarations() {
  return {
      {"IsCloudXActive", IsCloudXActive}, {"NeftaConfig", NeftaConfig},         {"TestIntValue", TestIntValue},
      {"TestStringValue", TestStringValue}, {"TestBoolValue", TestBoolValue},
  };
}

namespace {
// Registered while the module's statics are made, which is before the app's start-up runs.
const int registration = RuntimeRegistry::RegisterModule("integration", &RemoteConfigData::Declarations);
}  // namespace

int RemoteConfigData::RegistrationId() { return registration; }

}  // namespace sudoku
