/*
 * Plays a socket's connect and close against the server object found at a host and port. A connect
 * asks that server for a scripted answer, waits out its latency, then lets the server check the
 * session before the user id and connected flag are set. No server pointer is kept between calls,
 * and each lookup is tested for null.
 */
#include "platform/gameserver/LocalSocket.h"

#include "platform/gameserver/ApiResponseException.h"
#include "platform/gameserver/WebSocketException.h"
#include "platform/gameserver/LocalGameServer.h"

namespace gameserver {

engine::Task<void> LocalSocket::ConnectAsync(SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                             std::string langTag) {
  auto* server = LocalGameServer::At(host_, port_);
  if (!server) {
    co_await engine::ResumeOnMainLoop{};
    throw WebSocketException(WebSocketException::Error::ConnectTimeout, "Nothing listens at the socket's address.");
  }
  auto answer = server->Receive(CallKind::SocketConnect, {{"user", session ? session->UserId() : ""},
                                                          {"appearOnline", appearOnline},
                                                          {"connectTimeout", connectTimeoutSeconds},
                                                          {"langTag", langTag}});
  engine::Duration timeout = std::chrono::seconds(connectTimeoutSeconds);
  // A latency equal to the timeout is already too late: with 5 seconds allowed, an answer due at 5
  // fails and one due at 4 goes on.
  if (answer.kind == ScriptedAnswer::Kind::NoAnswer || answer.latency >= timeout) {
    co_await engine::DelayRealtime(timeout);
    throw WebSocketException(WebSocketException::Error::ConnectTimeout, "The socket connect timed out.");
  }
  if (answer.latency > engine::Duration::zero())
    co_await engine::DelayRealtime(answer.latency);
  else
    co_await engine::ResumeOnMainLoop{};
  if (answer.kind == ScriptedAnswer::Kind::Fail)
    throw WebSocketException(WebSocketException::Error::InvalidHttpResponseCode, "The server refused the upgrade.",
                             int(answer.status));
  // The server may have gone during the wait, so the earlier pointer can't be used again.
  server = LocalGameServer::At(host_, port_);
  if (!server)
    throw WebSocketException(WebSocketException::Error::ConnectTimeout, "Nothing listens at the socket's address.");
  // A null session and a refused one leave by the same route, as one exception type with the
  // status inside.
  try {
    if (!session) throw ApiResponseException(401, "Auth token invalid");
    server->CheckSocket(*session);
  } catch (const ApiResponseException& refused) {
    throw WebSocketException(WebSocketException::Error::InvalidHttpResponseCode, "The server refused the upgrade.",
                             int(refused.StatusCode()));
  }
  // Set only after every check, so a failed connect leaves the earlier state as it was.
  userId_ = session->UserId();
  connected_ = true;
}

engine::Task<void> LocalSocket::CloseAsync() {
  // The server's answer is ignored, and a missing server doesn't stop the close.
  if (auto* server = LocalGameServer::At(host_, port_)) server->Receive(CallKind::SocketClose, {{"user", userId_}});
  co_await engine::ResumeOnMainLoop{};
  connected_ = false;
}

bool LocalSocket::IsConnected() const {
  // A socket whose account is gone (deleted, or the server stopped) is closed by the server.
  auto* server = LocalGameServer::At(host_, port_);
  return connected_ && server && server->FindUser(userId_);
}

}  // namespace gameserver
