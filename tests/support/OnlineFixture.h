#pragma once
#include <memory>
#include <set>
#include <string>

#include "online/NakamaController.h"
#include "online/SocketConnectionHandler.h"
#include "platform/gameserver/LocalGameServer.h"
#include "tests/support/EngineFixture.h"

namespace online_test {

using gameserver::CallKind;
using gameserver::LocalGameServer;
using gameserver::ScriptedAnswer;
using sudoku::NakamaController;
using sudoku::SocketConnectionHandler;

constexpr char kDeviceId[] = "legacy-device-5a1b2c";

// A booted engine with the game server of the test settings running in process, the consent
// state fresh, and helpers for what a launch does. At the end of every test the captured log is
// checked for the install's ids, session tokens and the server key.
class OnlineFixture : public testing_support::EngineFixture {
 protected:
  OnlineFixture();
  ~OnlineFixture() override;
  void TearDown() override;

  // Replaces the server by a fresh one at the test settings' address.
  void NewServer();
  // The profile the avatar window saves.
  void SaveProfile(const std::string& nickname = "Solver7", int avatar = 3);
  // The consent form's answer on the device, published as the consent manager does.
  void AllowAnalytics();
  void RefuseAnalytics();
  // The persistent objects of a launch: the socket keeper and then the controller.
  NakamaController& Launch(bool isProduction = false);
  // A player with a profile whose consent allows analytics, signed in.
  void SignIn();
  // Quits and starts again on the same data folder (the server keeps running).
  void Relaunch();
  // Runs the loop long enough for answers without latency, but short of the keeper's next check.
  void Settle() { RunFor(std::chrono::milliseconds(200)); }

  NakamaController& Controller() { return *NakamaController::Instance(); }
  SocketConnectionHandler& Keeper() { return *keeper_.lock(); }
  std::string CustomId();
  const LocalGameServer::Account* OwnAccount();
  // Remembers a secret that must never reach a log line.
  void Secret(const std::string& text) {
    if (!text.empty()) secrets_.insert(text);
  }

  std::unique_ptr<LocalGameServer> server_;
  std::weak_ptr<SocketConnectionHandler> keeper_;

 private:
  void ResetStatics();
  // Remembers the ids and tokens the server saw, to look for them in the log.
  void TearDownServer();
  void WriteConsent(const std::string& purposes);
  std::set<std::string> secrets_;
};

}  // namespace online_test
