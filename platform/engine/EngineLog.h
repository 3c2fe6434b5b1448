#pragma once
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogLine {
  LogType type;
  std::string text;
};

// The engine's log. Every line goes to every sink; the default sink prints to stderr.
// Callable from any thread.
class EngineLog {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(const std::exception& error);
  static void Exception(std::exception_ptr error);
  static void Write(LogType type, std::string_view text);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Whether lines are also printed to stderr (the app does, tests usually don't).
  static void SetEcho(bool echo);
};

const char* ToString(LogType type);

}  // namespace engine
