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

#include "platform/engine/Subscription.h"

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

  SubscriberList() : state_(std::make_shared<State>()) {}
  SubscriberList(const SubscriberList&) = delete;
  SubscriberList& operator=(const SubscriberList&) = delete;

  // The subscriber stays while the returned handle lives (Release() keeps it for good and gives
  // its id for Remove). An empty handler is ignored and gives an empty handle. Without a label
  // the callable's type name is used.
  Subscription Add(Handler handler, std::string label = {}) {
    if (!handler) return {};
    if (label.empty()) label = CallableName(handler.target_type());
    auto entry = std::make_shared<const Subscriber>(
        Subscriber{state_->nextId.fetch_add(1), std::move(label), std::move(handler)});
    state_->Replace([&entry](List& list) { list.push_back(entry); });
    return Subscription(std::weak_ptr<State>(state_), entry->id);
  }
  void Remove(Id id) { state_->Unsubscribe(id); }
  void Clear() { state_->list.store(std::make_shared<const List>()); }
  size_t Count() const { return state_->list.load()->size(); }

  // Calls every subscriber in subscription order; one that throws is reported (when a report is
  // given) and the next runs.
  void RaiseEach(const FailureReport& report, Args... args) const {
    auto list = state_->list.load();
    for (const auto& subscriber : *list) {
      try {
        subscriber->handler(args...);
      } catch (...) {
        if (report) report(subscriber->label, ExceptionMessage(std::current_exception()));
      }
    }
  }

 private:
  // Shared with the handles, which reach it weakly.
  struct State final : detail::SubscriptionSource {
    std::atomic<std::shared_ptr<const List>> list{std::make_shared<const List>()};
    std::atomic<Id> nextId{1};

    void Unsubscribe(Id id) override {
      Replace([id](List& l) { std::erase_if(l, [id](const auto& s) { return s->id == id; }); });
    }
    template <class Change>
    void Replace(const Change& change) {
      auto current = list.load();
      for (;;) {
        auto next = std::make_shared<List>(*current);
        change(*next);
        std::shared_ptr<const List> desired = std::move(next);
        if (list.compare_exchange_weak(current, desired)) return;
      }
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
