/*
 * Decides whether the exchanges in flight count as external work for the main loop. Every change,
 * from the transport or from the peer, is made under mutex_ and ends in UpdateLocked, which works
 * the answer out afresh and begins or ends one mark shared by all exchanges. Begin's id ties the
 * later calls to their exchange, and an exchange that is not parked keeps the mark until End.
 */
#include "platform/http/HttpActivity.h"

#include "platform/engine/MainLoop.h"

namespace http {

HttpActivity& HttpActivity::Instance() {
  static HttpActivity activity;
  return activity;
}

std::uint64_t HttpActivity::Begin() {
  std::lock_guard lock(mutex_);
  std::uint64_t id = nextId_++;
  exchanges_.emplace_back(id, Exchange{});
  UpdateLocked();
  return id;
}

void HttpActivity::SetLocalPort(std::uint64_t exchange, int port) {
  std::lock_guard lock(mutex_);
  if (Exchange* found = Find(exchange)) found->port = port;
  UpdateLocked();
}

void HttpActivity::MarkFinishing(std::uint64_t exchange) {
  std::lock_guard lock(mutex_);
  if (Exchange* found = Find(exchange)) found->finishing = true;
  UpdateLocked();
}

void HttpActivity::End(std::uint64_t exchange) {
  std::lock_guard lock(mutex_);
  std::erase_if(exchanges_, [exchange](const auto& entry) { return entry.first == exchange; });
  UpdateLocked();
}

HttpActivity::Exchange* HttpActivity::Find(std::uint64_t exchange) {
  for (auto& [id, entry] : exchanges_)
    if (id == exchange) return &entry;
  return nullptr;
}

void HttpActivity::PeerHolds(int clientPort) {
  std::lock_guard lock(mutex_);
  heldPorts_.insert(clientPort);
  UpdateLocked();
}

void HttpActivity::PeerReleases(int clientPort) {
  std::lock_guard lock(mutex_);
  // Erases a single entry: a port held twice stays held until its second release, whereas erasing
  // by value would drop both.
  if (auto it = heldPorts_.find(clientPort); it != heldPorts_.end()) heldPorts_.erase(it);
  UpdateLocked();
}

void HttpActivity::UpdateLocked() {
  // A mark on a loop that is gone (an engine restart) is dropped, not ended.
  if (markedLoop_ != nullptr && (markedAnchor_.expired() || engine::MainLoop::TryCurrent() != markedLoop_)) {
    markedLoop_ = nullptr;
    markedAnchor_.reset();
  }
  bool needed = false;
  for (const auto& [id, exchange] : exchanges_) {
    // Port 0 means not known yet, so the exchange counts as running. With exchanges on 5001 and
    // 5002 and only 5001 held, the mark stays; holding 5002 too ends it, and MarkFinishing on
    // either brings it back.
    bool parked = exchange.port != 0 && heldPorts_.count(exchange.port) > 0;
    if (exchange.finishing || !parked) {
      needed = true;
      break;
    }
  }
  if (needed && markedLoop_ == nullptr) {
    // Without a current loop nothing is marked, and the next change tries again.
    if (auto* loop = engine::MainLoop::TryCurrent()) {
      loop->BeginExternalWork();
      markedLoop_ = loop;
      markedAnchor_ = loop->Anchor();
    }
  } else if (!needed && markedLoop_ != nullptr) {
    markedLoop_->EndExternalWork();
    markedLoop_ = nullptr;
    markedAnchor_.reset();
  }
}

}  // namespace http
