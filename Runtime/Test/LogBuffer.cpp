/*
 * Guards a queue of shared record pointers with one mutex, so producers on several threads can add
 * while a consumer takes the whole content in one step.
 */
#include "Runtime/Test/LogBuffer.h"

#include "Runtime/Test/RemoteConfigSnapshotMessage.h"

namespace Velmo::Test {

void LogBuffer::AddMessage(LogRecord message) {
  if (!message) return;
  const bool snapshot = dynamic_cast<const RemoteConfigSnapshotMessage*>(message.get()) != nullptr;
  std::lock_guard lock(_lockObject);
  // Snapshots count towards the size: at 2000 held, an ordinary record is dropped, but a snapshot
  // makes it 2001.
  if (_sessionMessages.size() < MaxMessages || snapshot) _sessionMessages.push_back(std::move(message));
}

std::vector<LogRecord> LogBuffer::GetAndClearSessionMessages() {
  std::lock_guard lock(_lockObject);
  std::vector<LogRecord> messages(std::make_move_iterator(_sessionMessages.begin()),
                                  std::make_move_iterator(_sessionMessages.end()));
  _sessionMessages.clear();
  return messages;
}

void LogBuffer::Clear() {
  std::lock_guard lock(_lockObject);
  _sessionMessages.clear();
}

std::size_t LogBuffer::Count() const {
  std::lock_guard lock(_lockObject);
  return _sessionMessages.size();
}

}  // namespace Velmo::Test
