#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/gameserver/LocalGameServer.h"

namespace sudoku {

// The game server the app runs in process on this machine: the in-process server at the test
// settings' address, seeded with a few other players on the global leaderboard, with the weekly
// tournament's procedures answered from a competition of the current week (UTC, Monday to
// Sunday 20:00, results until the next Monday).
class LocalOnlineServer {
 public:
  static constexpr const char* TournamentId = "weekly";

  explicit LocalOnlineServer(bool seedPlayers = true);
  gameserver::LocalGameServer& Server() { return *server_; }

 private:
  struct Entry {
    int64_t score = 0;
    std::string metadata;
  };
  std::string Status(const std::string& userId) const;
  std::string Join(const std::string& userId);
  std::string PostScore(const std::string& userId, const std::string& payload);
  void Publish();
  void Seed();

  std::unique_ptr<gameserver::LocalGameServer> server_;
  std::map<std::string, Entry> weekly_;  // by owner id
};

}  // namespace sudoku
