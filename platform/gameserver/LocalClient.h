/*
 * Declares a game client that reaches an in-process server by address instead of over a network.
 * The request methods all funnel into the private template Call, which applies the timeout and
 * retry settings held here. No server pointer is stored, so a client may be created before its
 * server and may outlive it.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/gameserver/IClient.h"
#include "platform/gameserver/LocalGameServer.h"

namespace gameserver {

// The client of a LocalGameServer at an address. Each call is recorded by the server, waits the
// scripted latency on the loop's real-time timers and completes on the main loop; a failure the
// script marks transient is retried by the retry configuration.
class LocalClient final : public IClient, public std::enable_shared_from_this<LocalClient> {
 public:
  // Only stores its arguments; whether a server listens at the address is found out at each call.
  LocalClient(std::string scheme, std::string host, int port, std::string serverKey);

  // With create false, an unknown id fails with status 404 instead of making an account. A
  // username is used only when an account is made.
  engine::Task<SessionPtr> AuthenticateCustomAsync(std::string id, std::optional<std::string> username, bool create,
                                                   SessionVars vars) override;
  engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, std::optional<std::string> username, bool create,
                                                   SessionVars vars) override;
  // Fails with status 409 when another account holds the id.
  engine::Task<void> LinkCustomAsync(SessionPtr session, std::string id) override;
  engine::Task<void> UnlinkDeviceAsync(SessionPtr session, std::string id) override;
  // An absent value leaves that field of the account unchanged.
  engine::Task<void> UpdateAccountAsync(SessionPtr session, std::optional<std::string> username,
                                        std::optional<std::string> displayName, std::optional<std::string> avatarUrl,
                                        std::optional<std::string> langTag, std::optional<std::string> location,
                                        std::optional<std::string> timezone) override;
  engine::Task<ApiAccount> GetAccountAsync(SessionPtr session) override;
  engine::Task<ApiRpc> RpcAsync(SessionPtr session, std::string id, std::optional<std::string> payload) override;
  engine::Task<ApiLeaderboardRecord> WriteLeaderboardRecordAsync(SessionPtr session, std::string leaderboardId,
                                                                 int64_t score, int64_t subscore, std::string metadata,
                                                                 ApiOverrideOperator op) override;
  engine::Task<ApiLeaderboardRecordList> ListLeaderboardRecordsAsync(SessionPtr session, std::string leaderboardId,
                                                                     std::vector<std::string> ownerIds,
                                                                     std::optional<int64_t> expiry, int limit,
                                                                     std::string cursor) override;
  std::shared_ptr<ISocket> NewSocket(bool useMainThread) override;

  // Takes effect for calls started afterwards; a running call keeps the settings it copied at its
  // start.
  void SetGlobalRetryConfiguration(RetryConfiguration retry) override { retry_ = std::move(retry); }
  const RetryConfiguration& GlobalRetryConfiguration() const override { return retry_; }
  // Limits the wait of a single attempt, so a call with retries can last longer than this in
  // total.
  void SetTimeout(engine::Duration timeout) override { timeout_ = timeout; }
  engine::Duration Timeout() const override { return timeout_; }

  const std::string& Scheme() const { return scheme_; }
  const std::string& Host() const { return host_; }
  int Port() const { return port_; }

 private:
  // One request: recorded, answered after its latency, retried while the failure is transient.
  template <class T>
  engine::Task<T> Call(CallKind kind, nlohmann::json args, std::function<T(LocalGameServer&)> work);

  // Only the host, together with the port, selects the server; the scheme takes no part in the
  // lookup.
  std::string scheme_, host_;
  int port_;
  // Compared by the server on authentication only; later calls rely on the session's token.
  std::string serverKey_;
  RetryConfiguration retry_;
  engine::Duration timeout_ = DefaultTimeout;
};

}  // namespace gameserver
