#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/FirebaseService/AnyValue.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/AdRevenueEventConfig.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/FirebaseDefaultValue.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigEntry.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigParameter.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

// The runtime's remote-configuration keys, and the registry of every declared key of the app.
// Each module declares its parameters as statics and lists them in a registration list; the
// runtime's list comes first, then the lists other modules (the game's) registered, in the order
// they registered. The registry is walked afresh at every call.
class RemoteConfigData {
 public:
  using Declarations = std::function<std::vector<RemoteConfigEntry>()>;

  static const RemoteConfigParameter<bool> IsUserPropertySet;
  static const RemoteConfigParameter<std::string> AdBlockDeviceListJson;
  static const RemoteConfigParameter<std::string> AdBlockRamListJson;
  static const RemoteConfigParameter<Core::AdRevenueEventConfig> AdRevenueEventConfig;
  static const RemoteConfigParameter<bool> AppOpenAdEnabled;
  static const RemoteConfigParameter<bool> AppOpenAdOnStartEnabled;
  static const RemoteConfigParameter<bool> AppOpenAdOnResumeEnabled;
  static const RemoteConfigParameter<std::int32_t> AppOpenAdOnStartShowIntervalInHours;
  static const RemoteConfigParameter<std::int32_t> AppOpenAdOnResumeShowIntervalInSeconds;
  static const RemoteConfigParameter<std::int32_t> AppOpenAdSafeExitIntervalInSeconds;
  static const RemoteConfigParameter<bool> PrivacyDeleteAccountEnabled;

  // Values that callers computed from the configuration; no caller in the app yet.
  static std::map<std::string, AnyValue> CachedValues;

  // The runtime's own registration list, in declaration order.
  static std::vector<RemoteConfigEntry> RuntimeDeclarations();
  // Adds a module's list after those registered before; gives an id for UnregisterModule.
  static int RegisterModule(std::string moduleName, Declarations declarations);
  static void UnregisterModule(int id);

  // Every declaration: the runtime's first, then the other modules'. A module whose list fails
  // is skipped with a warning.
  static std::vector<RemoteConfigEntry> GetParameterProperties();
  // Key -> default in the SDK's form; the first declaration of a key wins, a null default is
  // left out.
  static std::map<std::string, FirebaseDefaultValue> GetDefaultValues();
  // Key -> current value (asked of the SDK); a later declaration of a key replaces an earlier.
  static std::map<std::string, AnyValue> GetAllParameters();
  static void ClearCache();

  // Comma-separated lists: the pieces that parse as decimal 32-bit integers, in order.
  static std::vector<std::int32_t> ParseIntList(std::optional<std::string_view> text);
  // The non-blank pieces, trimmed, in order.
  static std::vector<std::string> ParseStringList(std::optional<std::string_view> text);
};

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
