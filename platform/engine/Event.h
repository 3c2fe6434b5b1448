#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/EngineLog.h"

namespace engine {

// A subscriber list: (un)subscribing is safe from any thread and during a raise; a raise calls
// the subscribers present when it began, in subscription order.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Id Subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    Id id = nextId_++;
    handlers_.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
    return id;
  }
  void Unsubscribe(Id id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](auto& entry) { return entry.first == id; });
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  size_t Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

  // Calls each subscriber; an exception stops the raise and reaches the caller.
  void Raise(Args... args) const {
    for (auto& handler : Snapshot()) (*handler)(args...);
  }
  // Calls each subscriber; one that throws is logged with the prefix and skipped.
  void RaiseLogged(const std::string& logPrefix, Args... args) const {
    for (auto& handler : Snapshot()) {
      try {
        (*handler)(args...);
      } catch (const std::exception& e) {
        EngineLog::Error(logPrefix + e.what());
      } catch (...) {
        EngineLog::Error(logPrefix + "unknown exception");
      }
    }
  }

 private:
  std::vector<std::shared_ptr<Handler>> Snapshot() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Handler>> out;
    for (auto& entry : handlers_) out.push_back(entry.second);
    return out;
  }
  mutable std::mutex mutex_;
  std::vector<std::pair<Id, std::shared_ptr<Handler>>> handlers_;
  Id nextId_ = 1;
};

}  // namespace engine
