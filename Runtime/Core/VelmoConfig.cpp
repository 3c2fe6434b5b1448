#include "Runtime/Core/VelmoConfig.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/engine/Application.h"

namespace Velmo::Core::Config {
namespace {

std::vector<VelmoConfig::LogLevelResolver> DefaultResolvers() { return {&VelmoConfig::ResolveDevelopmentBuildLogLevel}; }

// The resolver list is touched on the main thread only; the instance may be first reached from
// a callback thread, hence the lock around its creation.
std::vector<VelmoConfig::LogLevelResolver>& Resolvers() {
  static std::vector<VelmoConfig::LogLevelResolver> resolvers = DefaultResolvers();
  return resolvers;
}

std::mutex g_instanceMutex;
std::atomic<VelmoConfig*> g_instance{nullptr};

// The logger sits below the configuration, so the configuration hands it the level in force
// (making the instance on first use, as every other reader does).
[[maybe_unused]] const bool g_levelSourceSet = [] {
  Utilities::VelmoLogger::SetLevelSource([] { return VelmoConfig::Instance().VelmoLoggerLogLevel(); });
  return true;
}();

}  // namespace

VelmoConfig::VelmoConfig() {
  logLevel_.store(ResolveLogLevelFromPolicy(), std::memory_order_relaxed);
  isInitialized_ = true;
}

VelmoConfig& VelmoConfig::Instance() {
  if (VelmoConfig* ready = g_instance.load(std::memory_order_acquire)) return *ready;
  std::lock_guard lock(g_instanceMutex);
  if (!g_instance.load(std::memory_order_relaxed)) {
    Resolvers();  // the policy exists before the first instance consults it
    g_instance.store(new VelmoConfig(), std::memory_order_release);
  }
  return *g_instance.load(std::memory_order_relaxed);
}

void VelmoConfig::Apply(const IVelmoConfig* provider) {
  if (!provider) throw std::invalid_argument("provider");
  gameId_ = provider->GameId();
  adjustAppToken_ = provider->AdjustAppToken();
  adjustEnvironment_ = provider->AdjustEnvironment();
  logLevel_.store(ResolveLogLevelFromPolicy(), std::memory_order_relaxed);
  isInitialized_ = true;
}

void VelmoConfig::RegisterLogLevelResolver(LogLevelResolver resolver, bool prepend) {
  if (!resolver) return;
  auto& resolvers = Resolvers();
  if (prepend)
    resolvers.insert(resolvers.begin(), std::move(resolver));
  else
    resolvers.push_back(std::move(resolver));
}

VelmoConfig::LogLevel VelmoConfig::ResolveLogLevelFromPolicy() {
  for (auto& resolver : Resolvers())
    if (auto level = resolver()) return *level;
  return LogLevel::Error;
}

std::optional<VelmoConfig::LogLevel> VelmoConfig::ResolveDevelopmentBuildLogLevel() {
  if (engine::Application::Facts().isDevelopmentBuild) return LogLevel::Debug;
  return std::nullopt;
}

void VelmoConfig::ResetForTesting() {
  std::lock_guard lock(g_instanceMutex);
  delete g_instance.exchange(nullptr);
  Resolvers() = DefaultResolvers();
}

std::vector<Utilities::ReadableProperty> VelmoConfig::ReadableProperties() const {
  using Utilities::PropertyValue;
  auto flag = [](bool value) { return PropertyValue(std::string(value ? "True" : "False")); };
  return {
      {"IsInitialized", [this, flag] { return flag(IsInitialized()); }},
      {"GameId", [this] { return PropertyValue(GameId()); }},
      {"AdjustEnvironment",
       [this] {
         return PropertyValue(std::string(AdjustEnvironment() == Config::AdjustEnvironment::Sandbox ? "Sandbox" : "Production"));
       }},
      {"VelmoLoggerLogLevel", [this] { return PropertyValue(Utilities::VelmoLogger::LevelName(VelmoLoggerLogLevel())); }},
  };
}

}  // namespace Velmo::Core::Config
