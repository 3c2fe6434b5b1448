#pragma once
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/gameserver/ISocket.h"

namespace sudoku {

class NakamaController;

// Keeps the real-time socket open while online play runs: every 2 s, unless paused, a connection
// attempt starts when the socket is not connected. Each attempt first asks the controller for a
// session, signing in when there is none, so the keeper is also the background retry of a failed
// sign-in. One attempt at a time; failures are absorbed silently. A persistent scene object, idle
// until Init.
class SocketConnectionHandler final : public engine::Behaviour {
 public:
  static constexpr float CheckPeriodSeconds = 2.0f;
  static constexpr int ConnectTimeoutSeconds = 30;

  void Init(NakamaController& nakamaController, float connectivityCheckPeriod);
  // The current attempt while one is pending, otherwise a new one; true when connected at its end.
  engine::Task<bool> ConnectAsync();
  engine::Task<void> SafeCloseAsync();

  const std::shared_ptr<gameserver::ISocket>& Socket() const { return socket_; }
  bool IsPaused() const { return isPaused_; }
  void SetIsPaused(bool paused) { isPaused_ = paused; }
  float ConnectivityCheckPeriod() const { return connectivityCheckPeriod_; }

  void OnApplicationQuit() override;

 private:
  engine::Routine CheckConnection();
  engine::Task<bool> TryToConnectAsync();

  std::shared_ptr<gameserver::ISocket> socket_;
  bool isPaused_ = false;
  NakamaController* nakamaController_ = nullptr;
  float connectivityCheckPeriod_ = 0;
  engine::RoutineHandle checkConnectionCoroutine_;
  std::shared_ptr<engine::TaskCompletionSource<bool>> checkConnectionTask_;
  bool shouldReauthenticate_ = false;
};

}  // namespace sudoku
