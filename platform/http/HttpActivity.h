#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace engine {
class MainLoop;
class LoopAnchor;
}  // namespace engine

namespace http {

// Keeps the main loop's external-work mark while an exchange in flight may still post back, so
// that virtual time does not jump past a quick answer. An exchange whose peer is known to hold
// it on purpose (a test server parking a request, identified by the client's local port) does
// not hold time back until it is released or cancelled. Thread-safe; process-wide.
class HttpActivity {
 public:
  static HttpActivity& Instance();

  // The transport's side.
  std::uint64_t Begin();
  void SetLocalPort(std::uint64_t exchange, int port);
  // The exchange is ending (cancelled): it posts back soon whatever the peer does.
  void MarkFinishing(std::uint64_t exchange);
  void End(std::uint64_t exchange);

  // The peer's side: it holds, or no longer holds, the exchange from this client port.
  void PeerHolds(int clientPort);
  void PeerReleases(int clientPort);

 private:
  struct Exchange {
    int port = 0;
    bool finishing = false;
  };
  void UpdateLocked();
  // The exchange's record, or null once it has ended.
  Exchange* Find(std::uint64_t exchange);

  std::mutex mutex_;
  std::uint64_t nextId_ = 1;
  // Few exchanges run at once: a list kept in start order, whose room is reused.
  std::vector<std::pair<std::uint64_t, Exchange>> exchanges_;
  std::multiset<int> heldPorts_;
  engine::MainLoop* markedLoop_ = nullptr;
  std::weak_ptr<engine::LoopAnchor> markedAnchor_;
};

}  // namespace http
