#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Core/IVelmoConfig.h"
#include "Runtime/Utilities/ReadableProperty.h"
#include "Runtime/Utilities/VelmoLogger.h"

namespace Velmo::Core::Config {

// The runtime's process-wide configuration. The start-up applies the game's settings once,
// before any service starts; everyone else only reads. The logger level is not stored by the
// game but decided by a policy of resolvers (development builds log everything, release builds
// errors only).
class VelmoConfig final : public IVelmoConfig {
 public:
  using LogLevel = Utilities::VelmoLogger::LogLevel;
  // Gives a level, or nothing to leave the decision to the next resolver.
  using LogLevelResolver = std::function<std::optional<LogLevel>()>;

  // Made on first use, with the construction defaults and the policy's level.
  static VelmoConfig& Instance();

  // Copies the provider's values in and consults the policy again. Throws
  // std::invalid_argument("provider") for a null provider, changing nothing.
  void Apply(const IVelmoConfig* provider);

  // Adds a resolver at the end of the policy, or at its front with prepend. A null resolver is
  // ignored. The level in force changes at the next Apply.
  static void RegisterLogLevelResolver(LogLevelResolver resolver, bool prepend = false);
  // The first level a resolver gives, in list order; Error when none gives one.
  static LogLevel ResolveLogLevelFromPolicy();
  // Debug in a development build, nothing otherwise.
  static std::optional<LogLevel> ResolveDevelopmentBuildLogLevel();

  bool IsInitialized() const { return isInitialized_; }
  std::string GameId() const override { return gameId_; }
  std::string AdjustAppToken() const override { return adjustAppToken_; }
  Config::AdjustEnvironment AdjustEnvironment() const override { return adjustEnvironment_; }
  // Read from any thread.
  LogLevel VelmoLoggerLogLevel() const { return logLevel_.load(std::memory_order_relaxed); }

  // The readable properties in declaration order, for the settings dump. The attribution app
  // token is left out, as any key or token must be: a property added later is out of the dump
  // until it is listed here.
  std::vector<Utilities::ReadableProperty> ReadableProperties() const;

  // Drops the instance and the registered resolvers, as in a fresh process.
  static void ResetForTesting();

 private:
  VelmoConfig();

  bool isInitialized_ = false;
  std::string gameId_;
  std::string adjustAppToken_;
  Config::AdjustEnvironment adjustEnvironment_ = Config::AdjustEnvironment::Production;
  std::atomic<LogLevel> logLevel_{LogLevel::Error};
};

}  // namespace Velmo::Core::Config
