#pragma once
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace Velmo::Utilities {

// The runtime's logger: one process-wide level gates every line, and each accepted line names
// the runtime, the calling source file and member. Callable from any thread.
class VelmoLogger {
 public:
  enum class LogLevel : int32_t { NotImplemented = 0, None = 1, Error = 2, Warning = 3, Info = 4, Debug = 5 };

  static constexpr std::string_view PrefixLog = "VelmoSdk";

  // Where the level in force is read, at every line; the configuration hands its own when the
  // program starts. Without a source, or when it gives NotImplemented, the level is Error.
  using LevelSource = LogLevel (*)();
  static void SetLevelSource(LevelSource source);

  // The configured level; unset (NotImplemented) means Error.
  static LogLevel CurrentLevel();
  // The enumerator's name, as "Debug".
  static const char* LevelName(LogLevel level);

  // The caller and file come from the call site.
  static void Log(std::string_view message, std::source_location site = std::source_location::current());
  static void LogWarning(std::string_view message, std::source_location site = std::source_location::current());
  static void LogError(std::string_view message, std::source_location site = std::source_location::current());

  // "[HH:mm:ss] [VelmoSdk] (File.Caller) :: message", local time, file reduced to its bare name.
  static std::string Format(std::string_view message, std::string_view caller, std::string_view file);
};

}  // namespace Velmo::Utilities
