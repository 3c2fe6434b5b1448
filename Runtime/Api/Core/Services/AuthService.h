#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Runtime/AdjustService/IAttributionFetcher.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Core::Services {

// The login step: registers the device (or confirms its stored token) through the back-end
// session and announces the confirmed login once. The services test IsAuthenticated before
// every request.
class AuthService {
 public:
  // The fetcher is read when the login runs: its owner sets it after making the service.
  explicit AuthService(const std::shared_ptr<IAttributionFetcher>& attributionFetcher)
      : attributionFetcher_(attributionFetcher) {}

  // Reads and deletes the migration key (logging the session out), builds the registration
  // request from the attribution fetcher and runs the session's retrying
  // authentication. A failure of any step fails the task.
  engine::Task<void> AuthenticateAsync();

  // False until the first confirmed login; never set back.
  bool IsAuthenticated() const { return isAuthenticated_; }

  // Once authenticated, a new handler runs at once and is not stored (nor is an empty one).
  // Otherwise it is stored and runs, in order, when the login is confirmed. Gives the id that
  // removes it (0 when nothing was stored). Main thread only.
  uint64_t AddAuthenticated(std::function<void()> handler);
  void RemoveAuthenticated(uint64_t id);

  // The session's callback for a confirmed login: sets the flag and runs the stored handlers.
  // A handler that throws passes its error on to the session.
  void OnAuthenticated();

 private:
  const std::shared_ptr<IAttributionFetcher>& attributionFetcher_;
  bool isAuthenticated_ = false;
  uint64_t nextId_ = 1;
  std::vector<std::pair<uint64_t, std::function<void()>>> authenticated_;
};

}  // namespace Velmo::Api::Core::Services
