#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/FirebaseService/RemoteConfig/Core/NeftaRemoteConfig.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigEntry.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigParameter.h"

namespace sudoku {

// The game's remote-configuration keys. Their registration list joins the runtime's registry,
// after the runtime's own keys, when this module is loaded.
class RemoteConfigData {
 public:
  template <class T>
  using Parameter = Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigParameter<T>;

  static const Parameter<bool> IsCloudXActive;
  static const Parameter<Velmo::FirebaseService::RemoteConfig::Core::NeftaRemoteConfig> NeftaConfig;
  static const Parameter<std::int32_t> TestIntValue;
  static const Parameter<std::string> TestStringValue;
  static const Parameter<bool> TestBoolValue;

  // The registration list, in declaration order.
  static std::vector<Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigEntry> Declarations();
  // The id of this module's registration.
  static int RegistrationId();
};

}  // namespace sudoku
