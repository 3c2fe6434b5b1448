/*
 * Turns client calls into direct calls on an in-process game server found by host and port. A
 * request method packs its arguments twice: as JSON for the server's record, and as copies in a
 * lambda that does the work on the server. Call takes both, has the server record the attempt and
 * choose an answer, waits that answer out under the timeout, then retries, throws or runs the
 * lambda. The work therefore sees the server's state at answer time, not at send time.
 */
#include "platform/gameserver/LocalClient.h"

#include <sstream>

#include "platform/engine/WithTimeout.h"

#include "platform/gameserver/ApiResponseException.h"
#include "platform/gameserver/NetworkException.h"
#include "platform/gameserver/LocalSocket.h"

namespace gameserver {
namespace {

// An absent value is recorded as JSON null, so a reader of the recorded calls can tell it from an
// empty string.
nlohmann::json Optional(const std::optional<std::string>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// Gives an empty id for a null session instead of throwing, because the arguments are built before
// Call runs and a call without a session must still be recorded. The refusal comes later, from
// Require inside the work.
std::string UserOf(const SessionPtr& session) { return session ? session->UserId() : ""; }

// A call without a session is refused as the server refuses a missing token.
const Session& Require(const SessionPtr& session) {
  // Thrown from within the work lambda, so the 401 arrives after the latency like the server's own
  // refusals.
  if (!session) throw ApiResponseException(401, "Auth token invalid");
  return *session;
}

// Waits the latency on the loop; a zero latency still answers on a later turn of the loop.
engine::Task<void> Wait(engine::Duration latency, engine::CancellationToken stop = {}) {
  if (latency > engine::Duration::zero())
    co_await engine::DelayRealtime(latency, stop);
  else
    co_await engine::ResumeOnMainLoop{};
}

// An answer that never comes: the wait ends only when the caller gives up on it.
engine::Task<void> Never(engine::CancellationToken stop) {
  // Shared between this coroutine and the cancel callback, so the source stays alive for whichever
  // of them uses it last.
  auto never = std::make_shared<engine::CompletionSource>();
  // Cancelling ends the wait with an exception, not a normal return; a normal return would let
  // Call go on and run the work as if an answer had come. The registration is held in a local for
  // as long as the wait lasts.
  auto registration = stop.Register([never] { never->TrySetException(std::make_exception_ptr(
                                                  engine::OperationCanceledException("no answer"))); });
  co_await *never;
}

// The wait for one answer: its latency, then nothing more, or no answer at all.
engine::Task<void> AwaitAnswer(ScriptedAnswer answer, engine::CancellationToken stop) {
  co_await Wait(answer.latency, stop);
  // A Fail answer returns normally here, just as a real one does. Call looks at the kind itself
  // once the wait is over.
  if (answer.kind == ScriptedAnswer::Kind::NoAnswer) co_await Never(stop);
}

// The start of that wait for WithTimeout, which hands it the token it cancels on giving up.
struct AnswerWait {
  // Held by value and copied again into AwaitAnswer, so the suspended wait doesn't depend on this
  // object's lifetime.
  ScriptedAnswer answer;
  engine::Task<void> operator()(engine::CancellationToken stop) const { return AwaitAnswer(answer, std::move(stop)); }
};

// How a call that waited too long for its answer ends.
engine::TimeoutOptions TimedOut(CallKind kind, engine::Duration timeout) {
  // The error is a factory that captures kind and timeout by value, since it may run long after
  // this function has returned.
  engine::TimeoutOptions options;
  options.base = engine::TimeBase::Real;
  options.error = [kind, timeout] {
    // Going through whole milliseconds keeps fractions of a second in the text: 1500 ms prints as
    // 1.5, where a cast to seconds would print 1.
    const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count() / 1000.0;
    std::ostringstream text;
    text << "The game server did not answer " << ToString(kind) << " within " << seconds << " s.";
    return std::make_exception_ptr(engine::TimeoutException(text.str()));
  };
  return options;
}

// The void form of a call. The lambdas that do a call's work live in plain functions: g++ 12
// mis-copies parameters captured by lambdas inside coroutines.
engine::Task<void> Discard(engine::Task<bool> call) { co_await std::move(call); }

}  // namespace

std::shared_ptr<IClient> CreateClient(std::string scheme, std::string host, int port, std::string serverKey) {
  return std::make_shared<LocalClient>(std::move(scheme), std::move(host), port, std::move(serverKey));
}

LocalClient::LocalClient(std::string scheme, std::string host, int port, std::string serverKey)
    : scheme_(std::move(scheme)), host_(std::move(host)), port_(port), serverKey_(std::move(serverKey)) {}

// The template body lives in this source file, so a use of Call from another source file would not
// link. Calls without a result use T = bool and pass through Discard.
template <class T>
engine::Task<T> LocalClient::Call(CallKind kind, nlohmann::json args, std::function<T(LocalGameServer&)> work) {
  // Settings are copied before the first suspension and no member is read afterwards. A change of
  // timeout or retry configuration during a call affects later calls only, and the loop doesn't
  // need the client to outlive its waits.
  auto retry = retry_;
  auto host = host_;
  auto port = port_;
  auto timeout = timeout_;
  for (int attempt = 0;; ++attempt) {
    auto* server = LocalGameServer::At(host, port);
    if (!server) {
      // Yields once so that the refusal also arrives on a later turn of the loop. Nothing is
      // recorded in this case, and no retry is made.
      co_await Wait({});
      throw NetworkException("Connection refused: nothing listens at " + host + ":" + std::to_string(port));
    }
    // Passes a copy of args because a retry sends them again. A retry is a new record on the
    // server and takes the next scripted answer.
    auto answer = server->Receive(kind, args);
    // The timeout covers one attempt; the delay between attempts is outside it. Giving up throws
    // out of the loop, so a timed-out call is not retried and its work never runs.
    co_await engine::WithTimeout(AnswerWait{answer}, timeout, TimedOut(kind, timeout));
    if (answer.kind == ScriptedAnswer::Kind::Fail) {
      // With maxRetries 2, attempts 0 and 1 are retried and a third transient failure falls
      // through to the throws below.
      if (answer.transient && attempt < retry.maxRetries) {
        if (retry.listener) retry.listener(attempt + 1);
        // The delay doubles with each retry: baseDelay, then 2 and 4 times baseDelay for attempts
        // 0, 1 and 2. The listener has already been told the retry number, counted from 1.
        co_await engine::DelayRealtime(retry.baseDelay * (1 << attempt));
        continue;
      }
      // Status 0 stands for a dropped line, so it surfaces as a network error rather than as a
      // response with a status.
      if (answer.status == 0) throw NetworkException("The connection to the server was lost.");
      throw ApiResponseException(answer.status, "Scripted failure");
    }
    // Looked up again because the server may have been destroyed during the wait, which would
    // leave the earlier pointer dangling.
    server = LocalGameServer::At(host, port);
    if (!server) throw NetworkException("The connection to the server was lost.");
    co_return work(*server);
  }
}

engine::Task<SessionPtr> LocalClient::AuthenticateCustomAsync(std::string id, std::optional<std::string> username,
                                                              bool create, SessionVars vars) {
  nlohmann::json args = {{"id", id}, {"username", Optional(username)}, {"create", create}, {"vars", vars}};
  // Copying the key to a local makes the lambda capture the string; naming serverKey_ inside it
  // would capture this instead. The key is left out of the recorded arguments.
  auto key = serverKey_;
  return Call<SessionPtr>(CallKind::AuthenticateCustom, std::move(args), [=](LocalGameServer& s) {
    return s.Authenticate(CallKind::AuthenticateCustom, key, id, username, create, vars);
  });
}

engine::Task<SessionPtr> LocalClient::AuthenticateDeviceAsync(std::string id, std::optional<std::string> username,
                                                              bool create, SessionVars vars) {
  nlohmann::json args = {{"id", id}, {"username", Optional(username)}, {"create", create}, {"vars", vars}};
  auto key = serverKey_;
  // The kind passed to Authenticate makes it look the id up among device ids instead of custom
  // ids.
  return Call<SessionPtr>(CallKind::AuthenticateDevice, std::move(args), [=](LocalGameServer& s) {
    return s.Authenticate(CallKind::AuthenticateDevice, key, id, username, create, vars);
  });
}

engine::Task<void> LocalClient::LinkCustomAsync(SessionPtr session, std::string id) {
  nlohmann::json args = {{"user", UserOf(session)}, {"id", id}};
  return Discard(Call<bool>(CallKind::LinkCustom, std::move(args), [=](LocalGameServer& s) {
    // Require runs here, on the server's turn, so a null session is recorded before it is refused.
    s.LinkCustom(Require(session), id);
    return true;
  }));
}

engine::Task<void> LocalClient::UnlinkDeviceAsync(SessionPtr session, std::string id) {
  nlohmann::json args = {{"user", UserOf(session)}, {"id", id}};
  return Discard(Call<bool>(CallKind::UnlinkDevice, std::move(args), [=](LocalGameServer& s) {
    s.UnlinkDevice(Require(session), id);
    return true;
  }));
}

engine::Task<void> LocalClient::UpdateAccountAsync(SessionPtr session, std::optional<std::string> username,
                                                   std::optional<std::string> displayName,
                                                   std::optional<std::string> avatarUrl,
                                                   std::optional<std::string> langTag,
                                                   std::optional<std::string> location,
                                                   std::optional<std::string> timezone) {
  nlohmann::json args = {{"user", UserOf(session)},        {"username", Optional(username)},
                         {"displayName", Optional(displayName)}, {"avatarUrl", Optional(avatarUrl)},
                         {"langTag", Optional(langTag)},         {"location", Optional(location)},
                         {"timezone", Optional(timezone)}};
  return Discard(Call<bool>(CallKind::UpdateAccount, std::move(args), [=](LocalGameServer& s) {
    // The optionals are passed on as they are, because the server treats an absent field and an
    // empty one differently.
    s.UpdateAccount(Require(session), username, displayName, avatarUrl, langTag, location, timezone);
    return true;
  }));
}

engine::Task<ApiAccount> LocalClient::GetAccountAsync(SessionPtr session) {
  return Call<ApiAccount>(CallKind::GetAccount, {{"user", UserOf(session)}},
                          [=](LocalGameServer& s) { return s.GetAccount(Require(session)); });
}

engine::Task<ApiRpc> LocalClient::RpcAsync(SessionPtr session, std::string id, std::optional<std::string> payload) {
  return Call<ApiRpc>(CallKind::Rpc, {{"user", UserOf(session)}, {"id", id}, {"payload", Optional(payload)}},
                      [=](LocalGameServer& s) { return s.Rpc(Require(session), id, payload); });
}

engine::Task<ApiLeaderboardRecord> LocalClient::WriteLeaderboardRecordAsync(SessionPtr session,
                                                                            std::string leaderboardId, int64_t score,
                                                                            int64_t subscore, std::string metadata,
                                                                            ApiOverrideOperator op) {
  // The operator is recorded as its enum number, so a check on recorded calls must compare
  // integers.
  nlohmann::json args = {{"user", UserOf(session)}, {"leaderboard", leaderboardId}, {"score", score},
                         {"subscore", subscore},      {"metadata", metadata},         {"operator", int(op)}};
  return Call<ApiLeaderboardRecord>(CallKind::WriteRecord, std::move(args), [=](LocalGameServer& s) {
    return s.WriteRecord(Require(session), leaderboardId, score, subscore, metadata, op);
  });
}

engine::Task<ApiLeaderboardRecordList> LocalClient::ListLeaderboardRecordsAsync(SessionPtr session,
                                                                                std::string leaderboardId,
                                                                                std::vector<std::string> ownerIds,
                                                                                std::optional<int64_t> expiry,
                                                                                int limit, std::string cursor) {
  nlohmann::json args = {{"user", UserOf(session)},
                         {"leaderboard", leaderboardId},
                         {"ownerIds", ownerIds},
                         {"expiry", expiry ? nlohmann::json(*expiry) : nlohmann::json(nullptr)},
                         {"limit", limit},
                         {"cursor", cursor}};
  // The limit goes through unchecked; the server refuses a value outside its range, after the call
  // was recorded and its latency waited.
  return Call<ApiLeaderboardRecordList>(CallKind::ListRecords, std::move(args), [=](LocalGameServer& s) {
    return s.ListRecords(Require(session), leaderboardId, ownerIds, limit);
  });
}

// The flag has no effect here. The socket gets only the address, not a server pointer.
std::shared_ptr<ISocket> LocalClient::NewSocket(bool) { return std::make_shared<LocalSocket>(host_, port_); }

}  // namespace gameserver
