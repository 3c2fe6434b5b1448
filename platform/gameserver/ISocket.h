#pragma once
#include <string>

#include "platform/engine/Task.h"
#include "platform/gameserver/Session.h"

namespace gameserver {

// The real-time socket to the game server.
class ISocket {
 public:
  virtual ~ISocket() = default;
  // Upgrades to a socket for the session. Fails with WebSocketException: InvalidHttpResponseCode
  // when the server refuses the upgrade, ConnectTimeout when nothing answers within the time-out.
  virtual engine::Task<void> ConnectAsync(SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                          std::string langTag) = 0;
  virtual engine::Task<void> CloseAsync() = 0;
  virtual bool IsConnected() const = 0;
};

}  // namespace gameserver
