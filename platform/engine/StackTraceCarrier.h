#pragma once
#include <string>

namespace engine {

// A failure that knows where it was raised. An exception that carries this hands its trace on
// to the log line that reports it (EngineLog::Exception); any other exception logs an empty one.
class StackTraceCarrier {
 public:
  virtual ~StackTraceCarrier() = default;
  virtual std::string StackTrace() const = 0;
};

}  // namespace engine
