#pragma once
#include <map>
#include <optional>
#include <string>

namespace scripted {

// The calls a stand-in was told to fail, by kind, with the message to throw: every call of a
// kind, or one chosen call of it. Not locked: the stand-in calls it under its own lock.
template <class Kind, class Exception>
class ScriptedFailures {
 public:
  // A message makes the kind fail; none lets it succeed again.
  void Set(Kind kind, std::optional<std::string> message) {
    if (message)
      failures_[kind] = std::move(*message);
    else
      failures_.erase(kind);
  }
  // Only the nth call of the kind from now on fails (1: the next one); those around it succeed.
  void SetOnce(Kind kind, int nth, std::string message) { once_[kind] = {nth, std::move(message)}; }
  // Counts the call towards a chosen failure, then throws when this call is told to fail.
  void ThrowIfSet(Kind kind) {
    if (auto failure = failures_.find(kind); failure != failures_.end()) throw Exception(failure->second);
    if (auto once = once_.find(kind); once != once_.end() && --once->second.remaining <= 0) {
      std::string message = std::move(once->second.message);
      once_.erase(once);
      throw Exception(message);
    }
  }
  void Clear() {
    failures_.clear();
    once_.clear();
  }

 private:
  struct Once {
    int remaining = 1;
    std::string message;
  };
  std::map<Kind, std::string> failures_;
  std::map<Kind, Once> once_;
};

}  // namespace scripted
