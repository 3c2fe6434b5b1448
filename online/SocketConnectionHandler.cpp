/*
 * Runs a repeating check that starts connection attempts and lets callers share the one in
 * progress. An attempt obtains a session from the controller, then opens the socket with it; its
 * outcome decides whether the next one signs in afresh. Init must come first, with the
 * controller's Client already set.
 */
#include "online/SocketConnectionHandler.h"

#include "online/NakamaController.h"
#include "platform/gameserver/WebSocketException.h"

namespace sudoku {

void SocketConnectionHandler::Init(NakamaController& nakamaController, float connectivityCheckPeriod) {
  // Held as a plain pointer, so the controller must outlive this object's attempts.
  nakamaController_ = &nakamaController;
  socket_ = nakamaController.Client->NewSocket(false);
  connectivityCheckPeriod_ = connectivityCheckPeriod;
  // The check repeats for the life of the process; it never keeps the loop from idling.
  checkConnectionCoroutine_ = StartCoroutine(CheckConnection(), engine::Activity::Background);
}

engine::Routine SocketConnectionHandler::CheckConnection() {
  for (;;) {
    // The task can be dropped because the attempt reports through checkConnectionTask_.
    if (!isPaused_ && !socket_->IsConnected()) static_cast<void>(ConnectAsync());
    co_yield engine::WaitForSeconds{CheckPeriodSeconds};
  }
}

engine::Task<bool> SocketConnectionHandler::ConnectAsync() {
  if (checkConnectionTask_ && !checkConnectionTask_->IsCompleted()) return checkConnectionTask_->GetTask();
  auto attempt = std::make_shared<engine::TaskCompletionSource<bool>>();
  // Stored before the attempt is spawned, so a call made while it runs joins it.
  checkConnectionTask_ = attempt;
  engine::SpawnWith<bool>(TryToConnectAsync(), [attempt](std::exception_ptr error, std::optional<bool> connected) {
    if (error)
      attempt->TrySetException(error);
    else
      attempt->TrySetResult(*connected);
  });
  return attempt->GetTask();
}

engine::Task<bool> SocketConnectionHandler::TryToConnectAsync() {
  if (socket_->IsConnected()) co_return true;
  try {
    auto session = co_await nakamaController_->GetSessionAsync(shouldReauthenticate_);
    co_await socket_->ConnectAsync(session, false, ConnectTimeoutSeconds, "en");
    // A pause may arrive during either await; the fresh connection is then closed and
    // shouldReauthenticate_ stays as it was.
    if (isPaused_) {
      co_await socket_->CloseAsync();
      co_return false;
    }
    shouldReauthenticate_ = false;
    co_return true;
  } catch (const gameserver::WebSocketException& e) {
    // A refused upgrade means the server no longer takes the session: sign in afresh next time.
    if (e.ErrorKind() == gameserver::WebSocketException::Error::InvalidHttpResponseCode) shouldReauthenticate_ = true;
  } catch (...) {
  }
  co_return false;
}

engine::Task<void> SocketConnectionHandler::SafeCloseAsync() {
  // The local copy keeps the socket alive across the await; before Init it is null and nothing
  // happens.
  auto socket = socket_;
  if (socket && socket->IsConnected()) co_await socket->CloseAsync();
}

void SocketConnectionHandler::OnApplicationQuit() {
  if (socket_) engine::Spawn(socket_->CloseAsync(), "SocketConnectionHandler.Close");
}

}  // namespace sudoku
