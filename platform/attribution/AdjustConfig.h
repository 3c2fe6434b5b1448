/*
 * Holds the settings the SDK is started with, as plain values with defaults; Adjust::InitSdk
 * stores a copy that StartedConfig gives back.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/attribution/AdjustAttribution.h"

namespace attribution {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// The start configuration of the SDK, kept as given.
struct AdjustConfig {
  using AttributionChanged = std::function<void(std::optional<AdjustAttribution>)>;

  std::string appToken;
  AdjustEnvironment environment = AdjustEnvironment::Production;
  bool allowSuppressLogLevel = false;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
  bool sendInBackground = false;
  bool preinstallTracking = false;
  bool firstSessionDelay = false;
  // May be empty; Adjust::RaiseAttributionChanged checks it before calling, and may pass nullopt.
  AttributionChanged attributionChanged;
};

}  // namespace attribution
