/*
 * Checks the keeper that holds the game-server socket open in the background. From the end of the
 * sign-in it looks every two seconds, and it starts an attempt unless it is connected, paused or
 * still waiting for one. An attempt uses the stored session, or signs in first when there is none
 * or the server refused it. The tests count connects and authentications at chosen moments, so
 * their waits are set just before or after a period or time-out, and a change to either interval
 * shifts what the counts mean.
 */
#include "tests/support/OnlineFixture.h"

using namespace std::chrono_literals;

namespace online_test {
namespace {

class SocketKeeperTest : public OnlineFixture {
 protected:
  // The engine time at which the sign-in ended and started the keeper.
  engine::Duration SignedInAt() { return server_->Calls(CallKind::GetAccount).back().at; }
  std::vector<double> ConnectTimes() {
    std::vector<double> out;
    for (auto& c : server_->Calls(CallKind::SocketConnect)) out.push_back(std::chrono::duration<double>(c.at).count());
    return out;
  }
};

TEST_F(SocketKeeperTest, TheFirstAttemptComesTwoSecondsAfterTheStart) {
  SignIn();
  auto started = std::chrono::duration<double>(SignedInAt()).count();
  EXPECT_EQ(server_->Count(CallKind::SocketConnect), 0u) << "the check at Init finds the keeper paused";
  // Past the first check at 2 s but short of the second at 4 s.
  RunFor(3s);
  auto times = ConnectTimes();
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times[0] - started, 2.0, 0.05);
  EXPECT_TRUE(Controller().Socket()->IsConnected());
  auto connect = server_->Calls(CallKind::SocketConnect)[0].args;
  EXPECT_EQ(connect["appearOnline"], false);
  EXPECT_EQ(connect["connectTimeout"], 30);
  EXPECT_EQ(connect["langTag"], "en");
  RunFor(10s);
  EXPECT_EQ(server_->Count(CallKind::SocketConnect), 1u) << "a connected socket needs no attempt";
  EXPECT_TRUE(RunUntilIdle()) << "the repeating check does not keep the loop busy";
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 1u) << "the attempt reused the session";
}

// The connect starts at 2 s and takes 5 s. The checks at 4 s and 6 s find it pending and start
// nothing, and both explicit calls answer true without a second request.
TEST_F(SocketKeeperTest, OneAttemptAtATime) {
  server_->SetLatency(CallKind::SocketConnect, 5s);
  SignIn();
  RunFor(2100ms);
  ASSERT_EQ(server_->Count(CallKind::SocketConnect), 1u);
  auto first = Keeper().ConnectAsync();
  auto second = Keeper().ConnectAsync();
  RunFor(4s);  // two more checks pass while the attempt is pending
  EXPECT_EQ(server_->Count(CallKind::SocketConnect), 1u);
  EXPECT_TRUE(engine::RunToCompletion(std::move(first), 10s));
  EXPECT_TRUE(engine::RunToCompletion(std::move(second), 10s));
  EXPECT_EQ(server_->Count(CallKind::SocketConnect), 1u);
}

// The connect goes out at 2 s and would land at 3 s, but the pause comes at 2.5 s. The connection
// that still arrives is closed at once, which is the one SocketClose counted.
TEST_F(SocketKeeperTest, APausedKeeperStartsNothingAndDropsAConnectionThatLandsAfterThePause) {
  server_->SetLatency(CallKind::SocketConnect, 1s);
  SignIn();
  RunFor(2500ms);
  ASSERT_EQ(server_->Count(CallKind::SocketConnect), 1u);
  Controller().SetIsSocketAutoConnectPaused(true);
  RunFor(1s);
  EXPECT_FALSE(Controller().Socket()->IsConnected());
  EXPECT_EQ(server_->Count(CallKind::SocketClose), 1u);
  RunFor(10s);
  EXPECT_EQ(server_->Count(CallKind::SocketConnect), 1u);
  EXPECT_FALSE(engine::RunToCompletion(Keeper().ConnectAsync(), 10s)) << "an attempt while paused closes again";
}

// A 401 on the upgrade means that the server no longer accepts the session, so trying it again
// would fail in the same way. The attempt at 4 s therefore signs in first, which gives the second
// authentication.
TEST_F(SocketKeeperTest, ARefusedUpgradeSignsInAfreshOnTheNextAttempt) {
  server_->Script(CallKind::SocketConnect, ScriptedAnswer::Fail(401));
  SignIn();
  RunFor(2100ms);
  ASSERT_EQ(server_->Count(CallKind::SocketConnect), 1u);
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 1u);
  RunFor(2s);
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 2u) << "the next attempt drops the session";
  EXPECT_TRUE(Controller().Socket()->IsConnected());
  // Closes the socket by hand to force one more attempt, and shows that the refusal was dealt with
  // once and not remembered for good.
  engine::RunToCompletion(Keeper().SafeCloseAsync(), 10s);
  RunFor(2s);
  EXPECT_TRUE(Controller().Socket()->IsConnected());
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 2u) << "later attempts reuse the session again";
}

TEST_F(SocketKeeperTest, AFailingSignInIsRetriedEveryTwoSecondsWithoutALogLine) {
  server_->Script(CallKind::AuthenticateCustom, ScriptedAnswer::Fail(500), 1000);
  SaveProfile();
  Launch();
  AllowAnalytics();
  Settle();  // the sign-in fails
  EXPECT_TRUE(log_.Contains("Nakama login failed, retrying in the background: ApiResponseException"));
  log_.Clear();
  RunFor(20s);
  auto auth = server_->Calls(CallKind::AuthenticateCustom);
  // One from the sign-in itself, then ten from the keeper in 20 s at one every two seconds.
  ASSERT_EQ(auth.size(), 11u);
  // Starts at 2, because the gap between the sign-in's own call and the keeper's first one is not
  // a keeper period.
  for (size_t i = 2; i < auth.size(); ++i)
    EXPECT_NEAR(std::chrono::duration<double>(auth[i].at - auth[i - 1].at).count(), 2.0, 0.05);
  // The streamed text is evaluated only if the check fails, which means that the list has an
  // entry, so front() does not read an empty list.
  EXPECT_TRUE(log_.Texts().empty()) << log_.Texts().front();
  EXPECT_FALSE(Controller().IsInitialized());
}

TEST_F(SocketKeeperTest, AConnectThatIsNeverAnsweredFailsAfterItsTimeOut) {
  server_->Script(CallKind::SocketConnect, ScriptedAnswer::Silent());
  SignIn();
  RunFor(2100ms);
  auto attempt = Keeper().ConnectAsync();
  // The connect began at 2 s and gives up at 32 s. At 31.1 s it is still the only one, and the
  // waiting call then gets its false within the 2 s allowed.
  RunFor(29s);
  EXPECT_EQ(server_->Count(CallKind::SocketConnect), 1u) << "no second attempt while the first waits";
  EXPECT_FALSE(engine::RunToCompletion(std::move(attempt), 2s));
  RunFor(2s);
  EXPECT_TRUE(Controller().Socket()->IsConnected()) << "the next check tries again";
}

}  // namespace
}  // namespace online_test
