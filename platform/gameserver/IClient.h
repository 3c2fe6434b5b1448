#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/gameserver/ApiTypes.h"
#include "platform/gameserver/ISocket.h"
#include "platform/gameserver/Session.h"

namespace gameserver {

// The game-server client: authentication, account, remote procedures, leaderboards and the
// socket. Every call completes on the main loop; a failed call throws ApiResponseException (the
// server's status), NetworkException, or engine::TimeoutException when no answer came in time.
class IClient {
 public:
  virtual ~IClient() = default;

  virtual engine::Task<SessionPtr> AuthenticateCustomAsync(std::string id, std::optional<std::string> username,
                                                           bool create, SessionVars vars) = 0;
  virtual engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, std::optional<std::string> username,
                                                           bool create, SessionVars vars) = 0;
  virtual engine::Task<void> LinkCustomAsync(SessionPtr session, std::string id) = 0;
  virtual engine::Task<void> UnlinkDeviceAsync(SessionPtr session, std::string id) = 0;
  // Fields given as nullopt stay unchanged.
  virtual engine::Task<void> UpdateAccountAsync(SessionPtr session, std::optional<std::string> username,
                                                std::optional<std::string> displayName,
                                                std::optional<std::string> avatarUrl,
                                                std::optional<std::string> langTag,
                                                std::optional<std::string> location,
                                                std::optional<std::string> timezone) = 0;
  virtual engine::Task<ApiAccount> GetAccountAsync(SessionPtr session) = 0;
  virtual engine::Task<ApiRpc> RpcAsync(SessionPtr session, std::string id, std::optional<std::string> payload) = 0;
  virtual engine::Task<ApiLeaderboardRecord> WriteLeaderboardRecordAsync(SessionPtr session, std::string leaderboardId,
                                                                         int64_t score, int64_t subscore,
                                                                         std::string metadata,
                                                                         ApiOverrideOperator op) = 0;
  virtual engine::Task<ApiLeaderboardRecordList> ListLeaderboardRecordsAsync(SessionPtr session,
                                                                             std::string leaderboardId,
                                                                             std::vector<std::string> ownerIds,
                                                                             std::optional<int64_t> expiry, int limit,
                                                                             std::string cursor) = 0;
  // A socket on this client's server; its callbacks run on the client's threads unless dispatched.
  virtual std::shared_ptr<ISocket> NewSocket(bool useMainThread) = 0;

  virtual void SetGlobalRetryConfiguration(RetryConfiguration retry) = 0;
  virtual const RetryConfiguration& GlobalRetryConfiguration() const = 0;

  // How long each request waits for its answer, on the engine's real-time clock, before it fails
  // with engine::TimeoutException. A server that never answers must not hold a caller for ever.
  static constexpr engine::Duration DefaultTimeout = std::chrono::seconds(15);
  virtual void SetTimeout(engine::Duration timeout) = 0;
  virtual engine::Duration Timeout() const = 0;
};

// A client of the server at scheme://host:port presenting serverKey. In this build it reaches the
// in-process LocalGameServer listening at that address.
std::shared_ptr<IClient> CreateClient(std::string scheme, std::string host, int port, std::string serverKey);

}  // namespace gameserver
