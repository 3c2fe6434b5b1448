#pragma once
#include <map>
#include <optional>
#include <string>

namespace scripted {

// The calls a stand-in was told to fail, by kind, with the message to throw. Not locked: the
// stand-in calls it under its own lock.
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
  void ThrowIfSet(Kind kind) const {
    if (auto failure = failures_.find(kind); failure != failures_.end()) throw Exception(failure->second);
  }
  void Clear() { failures_.clear(); }

 private:
  std::map<Kind, std::string> failures_;
};

}  // namespace scripted
