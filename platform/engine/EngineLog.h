#pragma once
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/StackTraceCarrier.h"

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogLine {
  LogType type;
  std::string text;
  // Where the line was written from, as the failure reported it; empty when nothing says.
  std::string stackTrace;
};

// The engine's log. Every line goes to every sink, on the thread that wrote it and with no lock
// of the log held, so a sink may write to the log itself; the default sink prints to stderr.
// Callable from any thread.
class EngineLog {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(const std::exception& error);
  static void Exception(std::exception_ptr error);
  static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Whether lines are also printed to stderr (the app does, tests usually don't).
  static void SetEcho(bool echo);
};

const char* ToString(LogType type);

}  // namespace engine
