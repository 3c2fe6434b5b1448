/*
 * Passes log lines to stderr and to registered sinks. The sinks, their ids and the echo flag sit
 * in one process-wide state behind a mutex. Lines of every type go through Write, which copies the
 * sinks under the lock and calls them after releasing it.
 */
#include "platform/engine/EngineLog.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, EngineLog::Sink>> sinks;
  int nextId = 1;
  bool echo = true;
};

LogState& State() {
  // Built on first use, so logging also works from static initialisers in other source files.
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Info: return "Info";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "?";
}

void EngineLog::Write(LogType type, std::string_view text, std::string_view stackTrace) {
  LogLine line{type, std::string(text), std::string(stackTrace)};
  std::vector<Sink> sinks;
  bool echo;
  {
    std::lock_guard lock(State().mutex);
    // With copies, a sink may log, add or remove sinks; one removed meanwhile may still get this
    // line.
    for (auto& [id, sink] : State().sinks) sinks.push_back(sink);
    echo = State().echo;
  }
  if (echo) std::fprintf(stderr, "[%s] %s\n", ToString(type), line.text.c_str());
  for (auto& sink : sinks) sink(line);
}

void EngineLog::Info(std::string_view text) { Write(LogType::Info, text); }
void EngineLog::Warning(std::string_view text) { Write(LogType::Warning, text); }
void EngineLog::Error(std::string_view text) { Write(LogType::Error, text); }
void EngineLog::Exception(const std::exception& error) {
  // A trace is added only when the error is also a StackTraceCarrier; otherwise it is empty.
  const auto* carrier = dynamic_cast<const StackTraceCarrier*>(&error);
  Write(LogType::Exception, error.what(), carrier ? carrier->StackTrace() : std::string());
}

void EngineLog::Exception(std::exception_ptr error) {
  try {
    // Rethrowing is how the object behind the pointer is reached; a null pointer logs nothing.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Exception(e);
  } catch (...) {
    Write(LogType::Exception, "unknown exception");
  }
}

int EngineLog::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int id = State().nextId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

void EngineLog::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  std::erase_if(State().sinks, [id](auto& entry) { return entry.first == id; });
}

void EngineLog::SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

}  // namespace engine
