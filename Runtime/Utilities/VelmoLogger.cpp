/*
 * Turns a message and its call site into one log line and hands it to the engine log if the level
 * in force allows. The three log methods differ only in the gate and engine log type they pass to
 * Write, which asks CurrentLevel first and calls Format only for accepted lines. The level source
 * is the one piece of shared mutable state, kept in an atomic so it can be replaced while other
 * threads log.
 */
#include "Runtime/Utilities/VelmoLogger.h"

#include <atomic>
#include <cstdio>

#include "Runtime/Utilities/CallSite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/LocalTime.h"
#include "platform/engine/SteadyClock.h"

namespace Velmo::Utilities {
namespace {

// Constant-initialized, so a source set while other objects start up is never overwritten.
constinit std::atomic<VelmoLogger::LevelSource> g_levelSource{nullptr};

engine::LocalTime LocalNow() {
  if (engine::Engine::IsRunning()) return engine::ToLocalTime(engine::Engine::Current().clock());
  // Before the engine boots or after it has shut down, the machine's own clock tells the time.
  static const engine::SteadyClock machineClock;
  return engine::ToLocalTime(machineClock);
}

// Formats and writes the line only when the level in force lets it through.
void Write(VelmoLogger::LogLevel gate, engine::LogType type, std::string_view message,
           const std::source_location& site) {
  // Levels compare by number: at Warning (3) an Info line (4) is dropped, and at None (1) even an
  // Error line (2) is.
  if (VelmoLogger::CurrentLevel() < gate) return;
  engine::EngineLog::Write(type, VelmoLogger::Format(message, CallSite::MemberName(site.function_name()),
                                                     site.file_name()));
}

}  // namespace

// A null source brings back the default level, Error.
void VelmoLogger::SetLevelSource(LevelSource source) { g_levelSource.store(source); }

const char* VelmoLogger::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::NotImplemented: return "NotImplemented";
    case LogLevel::None: return "None";
    case LogLevel::Error: return "Error";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Info: return "Info";
    case LogLevel::Debug: return "Debug";
  }
  // Reached only by a value cast from a number outside the enumerators.
  return "Unknown";
}

VelmoLogger::LogLevel VelmoLogger::CurrentLevel() {
  // Loaded once, so the null test and the call use the same pointer. The source runs on the
  // logging thread and must not log through this class, or it would call itself without end.
  LevelSource source = g_levelSource.load();
  LogLevel level = source ? source() : LogLevel::NotImplemented;
  return level == LogLevel::NotImplemented ? LogLevel::Error : level;
}

void VelmoLogger::Log(std::string_view message, std::source_location site) {
  Write(LogLevel::Info, engine::LogType::Info, message, site);
}

void VelmoLogger::LogWarning(std::string_view message, std::source_location site) {
  Write(LogLevel::Warning, engine::LogType::Warning, message, site);
}

void VelmoLogger::LogError(std::string_view message, std::source_location site) {
  Write(LogLevel::Error, engine::LogType::Error, message, site);
}

std::string VelmoLogger::Format(std::string_view message, std::string_view caller, std::string_view file) {
  engine::LocalTime now = LocalNow();
  // The time takes 8 characters and a terminator; snprintf cuts off anything beyond the buffer.
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  std::string line;
  std::string_view fileName = CallSite::FileName(file);
  // The 32 covers the fixed parts, which are 29 characters: 8 for the time, 8 for the prefix and
  // 13 for brackets and separators.
  line.reserve(message.size() + caller.size() + fileName.size() + 32);
  line.append("[").append(time).append("] [").append(PrefixLog).append("] (");
  line.append(fileName).append(".").append(caller).append(") :: ").append(message);
  return line;
}

}  // namespace Velmo::Utilities
