#pragma once
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// What a subscription ends itself through: the list it was added to.
class SubscriptionSource {
 public:
  virtual ~SubscriptionSource() = default;
  virtual void Unsubscribe(uint64_t id) = 0;
};
}  // namespace detail

// A subscriber that ends with its owner: the handle unsubscribes when it is destroyed or reset.
// Keep it as a member of the object whose handler it is, so the handler can never run after that
// object has gone. It holds its list weakly, so it may outlive the list. Move-only.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SubscriptionSource> source, uint64_t id) : source_(std::move(source)), id_(id) {}
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Unsubscribes now (any thread); the handle is empty afterwards.
  void Reset();
  // Gives up ownership: the subscriber stays for the list's whole life (or until removed by
  // the id returned here).
  uint64_t Release();

  uint64_t Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::weak_ptr<detail::SubscriptionSource> source_;
  uint64_t id_ = 0;
};

}  // namespace engine
