/*
 * Runs a real client against the in-process game server and checks accounts, sessions, retries,
 * time-outs, leaderboards and sockets. A test scripts how the server answers a kind of call, makes
 * the call through the client and checks the result, the status or the time that passed. Calls
 * without a script get the server's normal behaviour, which works on the accounts and boards
 * created earlier in the same test.
 */
#include "platform/engine/TimeoutException.h"
#include "platform/gameserver/ApiResponseException.h"
#include "platform/gameserver/NetworkException.h"
#include "platform/gameserver/WebSocketException.h"
#include "platform/gameserver/IClient.h"
#include "platform/gameserver/LocalGameServer.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using namespace gameserver;

namespace {

class LocalGameServerTest : public testing_support::EngineFixture {
 protected:
  // The server is declared before the client, so it is created first and destroyed last. Both use
  // the same address, port and key, and sessions last two hours.
  LocalGameServer server_{{"127.0.0.1", 7399, "key-of-the-test", std::chrono::hours(2)}};
  std::shared_ptr<IClient> client_ = CreateClient("http", "127.0.0.1", 7399, "key-of-the-test");

  // Drives the engine until the task ends. The one-hour bound leaves ample room for the waits in
  // these tests, the longest of which is 30 s.
  template <class T>
  T Run(engine::Task<T> task) { return engine::RunToCompletion(std::move(task), 1h); }
  void Run(engine::Task<void> task) { engine::RunToCompletion(std::move(task), 1h); }
  SessionPtr SignIn(const std::string& id) { return Run(client_->AuthenticateCustomAsync(id, std::nullopt, true, {})); }
  // Turns a refused call into its status code and gives 0 when nothing was thrown. Other exception
  // types pass through and fail the test.
  int64_t StatusOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const ApiResponseException& e) {
      return e.StatusCode();
    }
    return 0;
  }
};

TEST_F(LocalGameServerTest, AccountsAreFoundByTheirIdsAndRefusedWithTheServersStatuses) {
  auto first = SignIn("custom-one");
  EXPECT_TRUE(first->Created());
  // Created() is true only for the sign-in that made the account. Later ones find the same user by
  // the id.
  EXPECT_FALSE(SignIn("custom-one")->Created());
  EXPECT_EQ(SignIn("custom-one")->UserId(), first->UserId());
  // The account exists, so the 401 can only come from the key.
  auto wrongKey = CreateClient("http", "127.0.0.1", 7399, "another key");
  EXPECT_EQ(StatusOf([&] { Run(wrongKey->AuthenticateCustomAsync("custom-one", std::nullopt, true, {})); }), 401);
  // With the create argument false, an unknown device id is answered with 404 instead of a new
  // account.
  EXPECT_EQ(StatusOf([&] { Run(client_->AuthenticateDeviceAsync("unknown", std::nullopt, false, {})); }), 404);
  auto second = SignIn("custom-two");
  // The id already belongs to the first account, so linking it to the second is a conflict.
  EXPECT_EQ(StatusOf([&] { Run(client_->LinkCustomAsync(second, "custom-one")); }), 409);
  EXPECT_EQ(StatusOf([&] { Run(client_->UnlinkDeviceAsync(second, "never-linked")); }), 404);
  EXPECT_EQ(StatusOf([&] { Run(client_->RpcAsync(second, "no_such_rpc", std::nullopt)); }), 404);
  // None of the refused calls may have left an account behind, so there are just the two signed in
  // above.
  EXPECT_EQ(server_.AccountCount(), 2u);
}

TEST_F(LocalGameServerTest, SessionsExpireOnTheUtcClockAndDieWithTheirAccount) {
  auto session = SignIn("custom-one");
  EXPECT_FALSE(session->IsExpired());
  // A session can be rebuilt from its token alone. Text that is not a token gives a null pointer
  // and no exception.
  auto restored = Session::Restore(session->AuthToken());
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->UserId(), session->UserId());
  EXPECT_EQ(Session::Restore("not a token"), nullptr);
  // Moving the UTC clock by the two-hour lifetime is enough: the client sees the session as
  // expired, and the server refuses it with 401.
  Clock().SetUtc(Clock().UtcNow() + 2h);
  EXPECT_TRUE(session->IsExpired());
  EXPECT_EQ(StatusOf([&] { Run(client_->GetAccountAsync(session)); }), 401);

  // The old session can no longer make calls, so a new one is needed to delete the account.
  auto fresh = SignIn("custom-one");
  Run(client_->RpcAsync(fresh, "delete_account", std::nullopt));
  EXPECT_EQ(server_.FindByCustomId("custom-one"), nullptr);
  // This session has time left, but its account is gone, and the server answers with the same 401.
  EXPECT_EQ(StatusOf([&] { Run(client_->GetAccountAsync(fresh)); }), 401);
}

TEST_F(LocalGameServerTest, TransientFailuresAreRetriedByTheRetryConfiguration) {
  client_->SetGlobalRetryConfiguration({500ms, 3, nullptr});
  // Two transient failures are queued, so the third try succeeds. The waits start at the
  // configured 500 ms and double, which gives gaps of 500 ms and 1000 ms.
  server_.Script(CallKind::AuthenticateCustom, ScriptedAnswer::Fail(503, true), 2);
  SignIn("custom-one");
  auto calls = server_.Calls(CallKind::AuthenticateCustom);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].at - calls[0].at, 500ms);
  EXPECT_EQ(calls[2].at - calls[1].at, 1000ms);

  server_.ClearCalls();
  // Four failures use up the first try and all three retries, so the last 503 reaches the caller.
  server_.Script(CallKind::AuthenticateCustom, ScriptedAnswer::Fail(503, true), 4);
  EXPECT_EQ(StatusOf([&] { SignIn("custom-one"); }), 503);
  EXPECT_EQ(server_.Count(CallKind::AuthenticateCustom), 4u) << "one try and three retries";

  server_.ClearCalls();
  server_.Script(CallKind::AuthenticateCustom, ScriptedAnswer::Fail(500));
  EXPECT_EQ(StatusOf([&] { SignIn("custom-one"); }), 500);
  EXPECT_EQ(server_.Count(CallKind::AuthenticateCustom), 1u) << "a failure not marked transient is final";
}

TEST_F(LocalGameServerTest, LatencyAndAnAddressWithoutServer) {
  server_.Script(CallKind::AuthenticateCustom, ScriptedAnswer::After(3s));
  auto started = Loop().RealtimeSinceStartup();
  SignIn("custom-one");
  EXPECT_NEAR(Loop().RealtimeSinceStartup() - started, 3.0, 0.02);

  // Nothing listens on port 1. Without a server there is no status code, and so the failure is a
  // NetworkException and not an ApiResponseException.
  auto nowhere = CreateClient("http", "127.0.0.1", 1, "key-of-the-test");
  EXPECT_THROW(Run(nowhere->AuthenticateCustomAsync("x", std::nullopt, true, {})), NetworkException);
}

TEST_F(LocalGameServerTest, ACallWithoutAnswerFailsAfterTheClientsTimeOut) {
  EXPECT_EQ(client_->Timeout(), 15s);
  // Signing in comes before the scripts, which concern GetAccount alone, so each case starts from
  // a valid session.
  auto session = SignIn("custom-one");
  struct Case {
    const char* name;
    engine::Duration timeout;
    ScriptedAnswer answer;
    bool timesOut;
  } cases[] = {
      {"silent, default", 15s, ScriptedAnswer::Silent(), true},
      {"silent, shorter", 4s, ScriptedAnswer::Silent(), true},
      {"slower than the time-out", 4s, ScriptedAnswer::After(5s), true},
      {"just in time", 4s, ScriptedAnswer::After(3900ms), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client_->SetTimeout(c.timeout);
    server_.Script(CallKind::GetAccount, c.answer);
    std::exception_ptr failure;
    bool ended = false;
    auto started = Loop().RealtimeSinceStartup();
    // The call is spawned, not run to completion, so that the test can look at it shortly before
    // and shortly after the limit.
    engine::SpawnWith<ApiAccount>(client_->GetAccountAsync(session),
                                  [&](std::exception_ptr error, std::optional<ApiAccount>) {
                                    failure = error;
                                    ended = true;
                                  });
    // The two runs stop 10 ms before and 10 ms after the limit. With 4 s that is 3.99 s and 4.01
    // s: the answer due at 3.9 s is already in at the first stop, while the silent and the 5 s
    // cases end only by the second.
    RunFor(c.timeout - 10ms);
    EXPECT_EQ(ended, !c.timesOut);
    RunFor(20ms);
    ASSERT_TRUE(ended);
    EXPECT_EQ(bool(failure), c.timesOut);
    if (c.timesOut) {
      EXPECT_THROW(std::rethrow_exception(failure), engine::TimeoutException);
      EXPECT_NEAR(Loop().RealtimeSinceStartup() - started, std::chrono::duration<double>(c.timeout).count(), 0.02);
    }
  }
  // The server answers again once it is no longer silent.
  EXPECT_EQ(Run(client_->GetAccountAsync(session)).User.Id, server_.FindByCustomId("custom-one")->userId);
}

TEST_F(LocalGameServerTest, LeaderboardsRankByScoreWithTheirOwnOperator) {
  // The weekly board keeps each owner's best score. The "global" board is used without being
  // created here, and it adds scores up.
  server_.CreateLeaderboard("weekly", ApiOverrideOperator::Best);
  auto a = SignIn("custom-a"), b = SignIn("custom-b");
  // User a writes 10 and then 25, user b writes 30. That makes 35 against 30 on the global board,
  // where a leads, and 25 against 30 on the weekly one, where b leads. NoOverride leaves each
  // board to its own operator.
  for (auto [session, score] : {std::pair{a, 10}, {b, 30}, {a, 25}}) {
    Run(client_->WriteLeaderboardRecordAsync(session, "global", score, 0, "{}", ApiOverrideOperator::NoOverride));
    Run(client_->WriteLeaderboardRecordAsync(session, "weekly", score, 0, "{}", ApiOverrideOperator::NoOverride));
  }
  auto global = Run(client_->ListLeaderboardRecordsAsync(a, "global", {}, std::nullopt, 100, ""));
  ASSERT_EQ(global.Records.size(), 2u);
  EXPECT_EQ(global.Records[0].OwnerId, a->UserId());
  EXPECT_EQ(global.Records[0].Score, "35") << "the global board adds";
  EXPECT_EQ(global.Records[1].Rank, "2");
  // The limit of 1 leaves only the leader b in Records. Owners asked for by id come back
  // separately in OwnerRecords, so a appears there with rank 2 although the page does not reach
  // it.
  auto weekly = Run(client_->ListLeaderboardRecordsAsync(a, "weekly", {a->UserId()}, std::nullopt, 1, ""));
  ASSERT_EQ(weekly.Records.size(), 1u);
  EXPECT_EQ(weekly.Records[0].OwnerId, b->UserId());
  ASSERT_EQ(weekly.OwnerRecords.size(), 1u);
  EXPECT_EQ(weekly.OwnerRecords[0].Score, "25") << "the best score stays";
  EXPECT_EQ(weekly.OwnerRecords[0].Rank, "2");
  // Metadata has to be a JSON object: "{}" was accepted above, and an array is refused.
  EXPECT_EQ(StatusOf([&] { Run(client_->WriteLeaderboardRecordAsync(a, "global", 1, 0, "[]", ApiOverrideOperator::Set)); }),
            400);
  // A limit of 100 was accepted above and 101 is refused, so 100 is the largest page.
  EXPECT_EQ(StatusOf([&] { Run(client_->ListLeaderboardRecordsAsync(a, "global", {}, std::nullopt, 101, "")); }), 400);
}

TEST_F(LocalGameServerTest, SocketUpgradesCanBeRefusedOrLeftUnanswered) {
  auto session = SignIn("custom-one");
  auto socket = client_->NewSocket(false);
  // A refused upgrade arrives as a WebSocketException that carries both the kind of error and the
  // HTTP status, not as an ApiResponseException.
  server_.Script(CallKind::SocketConnect, ScriptedAnswer::Fail(502));
  try {
    Run(socket->ConnectAsync(session, false, 30, "en"));
    FAIL();
  } catch (const WebSocketException& e) {
    EXPECT_EQ(e.ErrorKind(), WebSocketException::Error::InvalidHttpResponseCode);
    EXPECT_EQ(e.HttpStatus(), 502);
  }
  server_.Script(CallKind::SocketConnect, ScriptedAnswer::Silent());
  auto started = Loop().RealtimeSinceStartup();
  // The 30 given to ConnectAsync is the limit in seconds for an unanswered upgrade. It applies
  // here instead of the client's default of 15 s.
  EXPECT_THROW(Run(socket->ConnectAsync(session, false, 30, "en")), WebSocketException);
  EXPECT_NEAR(Loop().RealtimeSinceStartup() - started, 30.0, 0.02);
  // Each script served one attempt, so this one gets a normal answer. The same socket object can
  // connect after two failures.
  Run(socket->ConnectAsync(session, false, 30, "en"));
  EXPECT_TRUE(socket->IsConnected());
  // The account is deleted through the client and not through the socket, so the disconnect has to
  // come from the server's side.
  Run(client_->RpcAsync(session, "delete_account", std::nullopt));
  EXPECT_FALSE(socket->IsConnected()) << "the server closes the socket of a deleted account";
}

}  // namespace
