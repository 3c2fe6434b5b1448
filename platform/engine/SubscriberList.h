#pragma once
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// The readable name of a callable's type, for log lines about a failing subscriber.
std::string CallableName(const std::type_info& type);
// The message of a caught exception ("unknown exception" for one that is not a std::exception).
std::string ExceptionMessage(const std::exception_ptr& error);
// A failure report that writes the prefix and the failure's message to the engine's error log.
std::function<void(const std::string& label, const std::string& message)> LogSubscriberFailure(std::string prefix);

// Labelled subscribers held in an immutable list that is replaced whole on every change: adding
// and removing read the list, copy it with the change and compare-and-swap it in (retrying on a
// conflict), so they are safe from any thread and never wait for a raise; a raise walks the list
// that was current when it began.
template <class... Args>
class SubscriberList {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;
  struct Subscriber {
    Id id;
    std::string label;  // who subscribed, as "Type.Method"; used in failure lines
    Handler handler;
  };
  using List = std::vector<std::shared_ptr<const Subscriber>>;
  // Told about a subscriber that threw: its label and the failure's message.
  using FailureReport = std::function<void(const std::string& label, const std::string& message)>;

  SubscriberList() : list_(std::make_shared<const List>()) {}
  SubscriberList(const SubscriberList&) = delete;
  SubscriberList& operator=(const SubscriberList&) = delete;

  // An empty handler is ignored and gives id 0. Without a label the callable's type name is used.
  Id Add(Handler handler, std::string label = {}) {
    if (!handler) return 0;
    if (label.empty()) label = CallableName(handler.target_type());
    auto entry = std::make_shared<const Subscriber>(Subscriber{nextId_.fetch_add(1), std::move(label), std::move(handler)});
    Replace([&entry](List& list) { list.push_back(entry); });
    return entry->id;
  }
  void Remove(Id id) {
    Replace([id](List& list) { std::erase_if(list, [id](const auto& s) { return s->id == id; }); });
  }
  void Clear() { list_.store(std::make_shared<const List>()); }
  size_t Count() const { return list_.load()->size(); }

  // Calls every subscriber in subscription order; one that throws is reported (when a report is
  // given) and the next runs.
  void RaiseEach(const FailureReport& report, Args... args) const {
    auto list = list_.load();
    for (const auto& subscriber : *list) {
      try {
        subscriber->handler(args...);
      } catch (...) {
        if (report) report(subscriber->label, ExceptionMessage(std::current_exception()));
      }
    }
  }

 private:
  template <class Change>
  void Replace(const Change& change) {
    auto current = list_.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      change(*next);
      std::shared_ptr<const List> desired = std::move(next);
      if (list_.compare_exchange_weak(current, desired)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> list_;
  std::atomic<Id> nextId_{1};
};

}  // namespace engine
