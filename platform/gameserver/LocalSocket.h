#pragma once
#include <string>

#include "platform/gameserver/ISocket.h"

namespace gameserver {

// A socket to the LocalGameServer at an address; the server may refuse the upgrade with a status.
class LocalSocket final : public ISocket {
 public:
  LocalSocket(std::string host, int port) : host_(std::move(host)), port_(port) {}
  engine::Task<void> ConnectAsync(SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                  std::string langTag) override;
  engine::Task<void> CloseAsync() override;
  bool IsConnected() const override;

 private:
  std::string host_;
  int port_;
  std::string userId_;
  bool connected_ = false;
};

}  // namespace gameserver
