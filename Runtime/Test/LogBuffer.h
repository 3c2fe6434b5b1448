#pragma once
#include <deque>
#include <mutex>
#include <vector>

#include "Runtime/Test/LogMessage.h"

namespace Velmo::Test {

// The records waiting for delivery, first in first out, bounded at `MaxMessages`; snapshot
// records are kept whatever the count. Any thread; each call holds the lock only for the
// queue operation.
class LogBuffer {
 public:
  static constexpr std::size_t MaxMessages = 2000;

  // Null is ignored; past the cap an ordinary record is dropped silently.
  void AddMessage(LogRecord message);
  // Everything, in arrival order; the buffer is empty afterwards.
  std::vector<LogRecord> GetAndClearSessionMessages();
  void Clear();
  std::size_t Count() const;

 private:
  mutable std::mutex _lockObject;
  std::deque<LogRecord> _sessionMessages;
};

}  // namespace Velmo::Test
