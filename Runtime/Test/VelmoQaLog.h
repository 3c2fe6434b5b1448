#pragma once
#include <optional>
#include <string>

#include "Runtime/Test/LogValue.h"

namespace Velmo::Test {

// The game's own QA logging: a game event with a severity, a message and data, sent as a QA
// record of category "game" while QA logging is on. The record gets a copy of the data, so the
// game may change its map afterwards. Any thread.
class VelmoQaLog {
 public:
  static constexpr const char* Category = "game";

  static void Log(const std::string& eventName, const std::string& message,
                  const std::optional<LogValueMap>& data = std::nullopt);
  static void Warning(const std::string& eventName, const std::string& message,
                      const std::optional<LogValueMap>& data = std::nullopt);
  static void Error(const std::string& eventName, const std::string& message,
                    const std::optional<LogValueMap>& data = std::nullopt);
  // Any severity text; nothing for an empty event name.
  static void Send(const std::string& eventName, const std::string& severity, const std::string& message,
                   const std::optional<LogValueMap>& data = std::nullopt);
};

}  // namespace Velmo::Test
