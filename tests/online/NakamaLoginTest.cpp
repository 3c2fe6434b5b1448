/*
 * Follows the game-server account through its life: first launch, sign-in, later launches, the
 * move of an older install's account, withdrawn consent, expired sessions and deletion. A test
 * prepares stored state and scripted server answers, launches the game, publishes a consent
 * decision and lets the loop run. It then compares the server's recorded calls with the
 * preferences, the log and the controller. The order of the first steps matters: a nickname saved
 * before Launch() starts the consent gate at creation, while one saved afterwards needs an
 * explicit start.
 */
#include <regex>

#include "Runtime/Privacy/VelmoPrivacy.h"
#include "apps/AppBootstrap.h"
#include "online/NakamaConsentGate.h"
#include "platform/social/SocialSdk.h"
#include "tests/support/OnlineFixture.h"

using namespace std::chrono_literals;

namespace online_test {
namespace {

class NakamaLoginTest : public OnlineFixture {
 protected:
  // The task is moved into the loop and gets 10 s to end; the returned bool is the task's own
  // answer, so false means "not signed in" and not "ran out of time".
  bool Run(engine::Task<bool> task) { return engine::RunToCompletion(std::move(task), 10s); }
};

// Consent alone must not cause a sign-in. With no nickname stored the gate stays unstarted, so the
// launch leaves just its install marker behind and the server hears nothing.
TEST_F(NakamaLoginTest, FirstLaunchWithoutNicknameMarksTheInstallAndSendsNothing) {
  Launch();
  AllowAnalytics();
  Settle();
  EXPECT_EQ(engine::Prefs().GetInt(NakamaController::PostFixInstallPrefName), 1);
  EXPECT_FALSE(sudoku::NakamaConsentGate::IsStarted());
  EXPECT_TRUE(server_->Calls().empty());
  // DeleteGameDataAsync() hands back the installed hook, and the check is only that one is set.
  // The deletion test below runs it with a second pair of parentheses.
  ASSERT_TRUE(Velmo::VelmoPrivacy::DeleteGameDataAsync()) << "the deletion hook is installed at creation";
}

TEST_F(NakamaLoginTest, SavingAProfileUnderConsentSignsInUnderANewCustomId) {
  Launch();
  AllowAnalytics();
  int ready = 0;
  // Subscribed before the gate starts, because the notification is raised during the sign-in and a
  // later subscriber would miss it.
  auto subscription = Controller().OnInitialized.Add([&] { ++ready; });
  SaveProfile("Solver7", 3);
  // The launch found no nickname and left the gate unstarted, so without this call the saved
  // profile would lead to no sign-in.
  sudoku::NakamaConsentGate::Start();  // what the avatar window does after saving
  Settle();

  auto id = CustomId();
  // regex_match has to cover the whole string, so exactly 32 lower-case hex digits pass. An empty
  // id, which is what CustomId() gives when none is stored, fails.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  auto auth = server_->Calls(CallKind::AuthenticateCustom);
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_EQ(auth[0].args["id"], id);
  // A guest sign-in may create the account. The sign-in that precedes a deletion sends false here
  // instead.
  EXPECT_EQ(auth[0].args["create"], true);
  EXPECT_EQ(auth[0].args["vars"], (nlohmann::json{{"display_name", "Solver7"}}));
  auto* account = OwnAccount();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->displayName, "Solver7");
  EXPECT_EQ(account->avatarUrl, "3");
  EXPECT_EQ(server_->Score("global", account->userId), 0) << "listed at once with a score of 0";
  // The fallback of -1 tells a stored 0 from a missing key: the sign-in must have written the
  // pending score as settled, not merely left it absent.
  EXPECT_EQ(engine::Prefs().GetInt("leaderboardScore", -1), 0);
  ASSERT_TRUE(Controller().ApiAccount.has_value());
  EXPECT_EQ(Controller().ApiAccount->User.Id, account->userId);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(server_->Count(CallKind::AuthenticateDevice), 0u) << "a fresh install has nothing to move";
}

TEST_F(NakamaLoginTest, ALaterLaunchSignsInAgainUnderTheStoredId) {
  SignIn();
  auto id = CustomId();
  Relaunch();
  // Drops the calls of the first sign-in, so that the single authentication expected below belongs
  // to the second launch.
  server_->ClearCalls();
  Launch();
  EXPECT_TRUE(sudoku::NakamaConsentGate::IsStarted()) << "a stored nickname starts the gate at creation";
  EXPECT_FALSE(Controller().LegacyInstallCandidate());
  AllowAnalytics();
  Settle();
  auto auth = server_->Calls(CallKind::AuthenticateCustom);
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_EQ(auth[0].args["id"], id);
  // Still one account: the stored id found the existing one. A newly made id would have raised the
  // count to 2.
  EXPECT_EQ(server_->AccountCount(), 1u);
  EXPECT_TRUE(Controller().IsInitialized());
}

// The move signs in by device id, links the new custom id and only then unlinks the device. In
// this order the account can be reached by at least one id throughout; unlinking first would
// strand it if the link then failed.
TEST_F(NakamaLoginTest, AnOlderInstallMovesItsAccountBeforeSigningIn) {
  auto oldUser = server_->AddDeviceAccount(kDeviceId, "Solver7");
  // Saved before the first launch on purpose. A launch without a nickname marks the install as new
  // at once, as the first test shows, and there would be no candidate for a move.
  SaveProfile();
  Launch();
  EXPECT_TRUE(Controller().LegacyInstallCandidate());
  AllowAnalytics();
  Settle();
  ASSERT_TRUE(Controller().IsInitialized());
  EXPECT_EQ(Controller().CurrentSession()->UserId(), oldUser);
  std::vector<CallKind> kinds;
  for (auto& call : server_->Calls()) kinds.push_back(call.kind);
  // Must stay an ASSERT: the range below reads begin() + 3, which is undefined behaviour on a
  // shorter vector.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(std::vector<CallKind>(kinds.begin(), kinds.begin() + 3),
            (std::vector<CallKind>{CallKind::AuthenticateDevice, CallKind::LinkCustom, CallKind::UnlinkDevice}));
  // The session of the device sign-in is kept in use, so the move needs no second sign-in under
  // the custom id.
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 0u);
  EXPECT_EQ(server_->FindByCustomId(CustomId())->userId, oldUser);
  EXPECT_EQ(server_->FindByDeviceId(kDeviceId), nullptr);
  EXPECT_FALSE(engine::Prefs().HasKey(NakamaController::LegacyDeviceIdPrefName));
  EXPECT_EQ(engine::Prefs().GetInt(NakamaController::PostFixInstallPrefName), 1);
}

// The stored nickname starts the gate, so it hears the refusal. That counts as a withdrawal even
// though nobody was signed in, and the generation reads 1.
TEST_F(NakamaLoginTest, RefusedConsentWithdrawsAndSendsNothing) {
  SaveProfile();
  Launch();
  RefuseAnalytics();
  Settle();
  EXPECT_TRUE(server_->Calls().empty());
  EXPECT_FALSE(Controller().IsInitialized());
  EXPECT_EQ(Controller().ConsentGeneration(), 1);
}

// The request goes out on consent and its answer is due after 1 s. The refusal comes at 0.5 s, and
// by 2 s the answer has landed and must have been dropped, with no session, no profile update and
// no stored id left over.
TEST_F(NakamaLoginTest, AWithdrawalDuringTheAuthenticationKeepsItsSessionOut) {
  server_->SetLatency(CallKind::AuthenticateCustom, 1s);
  SaveProfile();
  Launch();
  AllowAnalytics();
  RunFor(500ms);
  // Proves that the request is already under way. Otherwise the refusal would merely prevent the
  // sign-in and the late answer would go untested.
  ASSERT_EQ(server_->Count(CallKind::AuthenticateCustom), 1u);
  RefuseAnalytics();
  RunFor(1500ms);
  EXPECT_FALSE(Controller().IsInitialized());
  EXPECT_EQ(server_->Count(CallKind::UpdateAccount), 0u);
  EXPECT_FALSE(log_.Contains("Nakama login failed")) << "a withdrawal ends the sign-in silently";
  EXPECT_EQ(CustomId(), "");
  // Covers more than two of the keeper's two-second periods, so a keeper still running would have
  // shown itself with a connect.
  RunFor(5s);
  EXPECT_EQ(server_->Count(CallKind::SocketConnect), 0u) << "no background retry after a withdrawal";
}

// A refusal erases the stored id, so the next consent makes a new one and the server creates a
// second account. The first account stays on the server, where the last line still finds it by its
// old id.
TEST_F(NakamaLoginTest, ConsentRefusedThenAllowedAgainMakesANewAccount) {
  SignIn();
  auto first = CustomId();
  RefuseAnalytics();
  EXPECT_FALSE(Controller().IsInitialized());
  EXPECT_EQ(CustomId(), "");
  AllowAnalytics();
  Settle();
  ASSERT_TRUE(Controller().IsInitialized());
  EXPECT_NE(CustomId(), first);
  EXPECT_EQ(server_->AccountCount(), 2u);
  EXPECT_NE(OwnAccount()->userId, server_->FindByCustomId(first)->userId);
}

// The second call neither waits for the first run nor joins it. At 100 ms the authentication is
// still waiting for its 1 s answer, so the call returns false and sends nothing, and the first run
// then ends normally.
TEST_F(NakamaLoginTest, OverlappingInitializeAnswersFalseAtOnce) {
  server_->SetLatency(CallKind::AuthenticateCustom, 1s);
  SaveProfile();
  Launch();
  AllowAnalytics();  // starts the first run
  RunFor(100ms);
  EXPECT_FALSE(Run(Controller().Initialize()));
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 1u);
  RunFor(2s);
  EXPECT_TRUE(Controller().IsInitialized());
}

TEST_F(NakamaLoginTest, InitializeWithTheKeeperRunningIsTheKeepersAttempt) {
  SignIn();
  // Long enough for the keeper's first attempt, which comes two seconds after the sign-in.
  RunFor(2500ms);
  ASSERT_TRUE(Controller().Socket()->IsConnected());
  server_->ClearCalls();
  EXPECT_TRUE(Run(Controller().Initialize()));
  EXPECT_TRUE(server_->Calls().empty()) << "a connected socket needs no sign-in";
}

// Shows the order inside a sign-in: the session is stored, the leaderboard pass runs, and
// OnInitialized is raised last. The scripted 500 strikes the middle step, so the controller counts
// as initialized while the subscriber hears nothing, even after the keeper has connected.
TEST_F(NakamaLoginTest, AFailingLeaderboardPassKeepsTheSessionAndRetriesInTheBackground) {
  server_->Script(CallKind::WriteRecord, ScriptedAnswer::Fail(500));
  int ready = 0;
  SaveProfile();
  Launch();
  auto subscription = Controller().OnInitialized.Add([&] { ++ready; });
  AllowAnalytics();
  Settle();
  EXPECT_TRUE(Controller().IsInitialized()) << "the session is stored before the pass";
  EXPECT_EQ(ready, 0);
  EXPECT_TRUE(log_.Contains("Nakama login failed, retrying in the background: ApiResponseException"));
  RunFor(2s);
  EXPECT_TRUE(Controller().Socket()->IsConnected());
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 1u) << "the keeper connects with the stored session";
  EXPECT_EQ(ready, 0) << "the notification is not raised again";
}

TEST_F(NakamaLoginTest, ASilentServerTimesOutTheSignInAndTheKeeperSignsInOnceItAnswers) {
  server_->Script(CallKind::AuthenticateCustom, ScriptedAnswer::Silent());
  SaveProfile();
  Launch();
  AllowAnalytics();
  // Stops one second short of the client's limit, to show that the failure is not reported early.
  RunFor(14s);
  EXPECT_FALSE(log_.Contains("Nakama login failed"));
  RunFor(1200ms);  // the client's 15 s, counted from the call
  EXPECT_TRUE(log_.Contains("Nakama login failed, retrying in the background: TimeoutException"));
  EXPECT_FALSE(Controller().IsInitialized());
  // The sign-in failed at about 15 s and the keeper tries about 2 s later, at 17 s. The loop has
  // then run 14 + 1.2 + 2.5 = 17.7 s. The script silenced one call only, so this attempt is
  // answered.
  RunFor(2500ms);
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 2u) << "the keeper signs in again";
  EXPECT_TRUE(Controller().IsInitialized());
  ASSERT_TRUE(Controller().Socket());
  EXPECT_TRUE(Controller().Socket()->IsConnected());
}

// In both cases the 15 s limit applies: not ended at 14 s, ended at 15.1 s. The device forgets the
// account although the server never confirmed the deletion.
TEST_F(NakamaLoginTest, DeletionAgainstASilentServerEndsAfterTheTimeOutAndForgetsTheAccount) {
  struct Case {
    const char* name;
    bool expired;  // with an expired session the deletion signs in first
    CallKind silent;
  } cases[] = {
      {"live session, silent remote call", false, CallKind::Rpc},
      {"expired session, silent sign-in", true, CallKind::AuthenticateCustom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SignIn();
    if (c.expired) Clock().SetUtc(Clock().UtcNow() + 3h);
    // Scripted after SignIn(), which authenticates itself and would otherwise use up the silent
    // answer meant for the deletion.
    server_->Script(c.silent, ScriptedAnswer::Silent());
    log_.Clear();
    bool ended = false;
    // The callback runs however the task ends and ignores the exception, so the flag says only
    // that the deletion is over, not that it succeeded.
    engine::SpawnWith(Controller().DeleteAccountAsync(), [&](std::exception_ptr) { ended = true; });
    RunFor(14s);
    EXPECT_FALSE(ended);
    RunFor(1s + 100ms);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(log_.Contains("Nakama: account not deleted (TimeoutException), left for the server-side purge."));
    EXPECT_EQ(CustomId(), "");
    EXPECT_FALSE(Controller().IsInitialized());
    // After a deletion the running game refuses to sign in again, so the next case needs a new
    // launch.
    Relaunch();
  }
}

// An exception from a subscriber passes through the notification into the sign-in, which reports
// it as its own failure. The session was stored before that step and stays.
TEST_F(NakamaLoginTest, AThrowingReadySubscriberFailsTheSignIn) {
  SaveProfile();
  Launch();
  auto subscription = Controller().OnInitialized.Add([] { throw std::runtime_error("screen broke"); });
  AllowAnalytics();
  Settle();
  EXPECT_TRUE(log_.Contains("Nakama login failed, retrying in the background: runtime_error"));
  EXPECT_TRUE(Controller().IsInitialized());
}

TEST_F(NakamaLoginTest, AnExpiredSessionSignsInAgainOrIsRestoredFromAStoredToken) {
  SignIn();
  auto id = CustomId();
  Clock().SetUtc(Clock().UtcNow() + 3h);
  ASSERT_TRUE(Controller().CurrentSession()->IsExpired());
  server_->ClearCalls();
  auto fresh = engine::RunToCompletion(Controller().GetSessionAsync(false), 10s);
  auto auth = server_->Calls(CallKind::AuthenticateCustom);
  ASSERT_EQ(auth.size(), 1u) << "no stored token: a new guest sign-in";
  EXPECT_EQ(auth[0].args["id"], id);
  EXPECT_FALSE(fresh->IsExpired());

  // A still valid token that an earlier version stored is restored instead.
  Clock().SetUtc(Clock().UtcNow() + 1h);
  // Called on the client directly, so the controller does not take this session over. It keeps the
  // one from the sign-in above, and only the token reaches it through the preferences.
  auto stored = engine::RunToCompletion(Controller().Client->AuthenticateCustomAsync(id, std::nullopt, false, {}), 10s);
  engine::Prefs().SetString(Controller().AuthenticationTokenKey, stored->AuthToken());
  // Counted from the first sign-in, the controller's session dates from 3 h, the stored token from
  // 4 h, and it is now 5 h 30 min. At 2.5 h old the session has expired, while the token at 1.5 h
  // is still valid.
  Clock().SetUtc(Clock().UtcNow() + 90min);
  ASSERT_TRUE(Controller().CurrentSession()->IsExpired());
  server_->ClearCalls();
  auto restored = engine::RunToCompletion(Controller().GetSessionAsync(false), 10s);
  EXPECT_EQ(restored->AuthToken(), stored->AuthToken());
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 0u);
  EXPECT_EQ(server_->Count(CallKind::GetAccount), 1u) << "the account is read for the restored session";
}

TEST_F(NakamaLoginTest, DeletionWhileSignedInDeletesTheAccountAndEndsOnlinePlay) {
  SignIn();
  auto user = OwnAccount()->userId;
  engine::RunToCompletion(Velmo::VelmoPrivacy::DeleteGameDataAsync()(), 10s);
  auto rpc = server_->Calls(CallKind::Rpc);
  ASSERT_FALSE(rpc.empty());
  EXPECT_EQ(rpc.back().args["id"], "delete_account");
  // The user recorded with the call shows that the deletion ran under the player's own session.
  EXPECT_EQ(rpc.back().args["user"], user);
  EXPECT_EQ(server_->FindUser(user), nullptr);
  EXPECT_EQ(CustomId(), "");
  EXPECT_FALSE(Controller().IsInitialized());
  // A deletion ends online play for the rest of this launch. Initialize() quietly answers false,
  // while a direct guest sign-in throws a cancellation with the reason.
  EXPECT_FALSE(Run(Controller().Initialize()));
  try {
    engine::RunToCompletion(Controller().AuthenticateAsGuestAsync(), 10s);
    FAIL() << "sign-in after deletion";
  } catch (const engine::OperationCanceledException& e) {
    EXPECT_STREQ(e.what(), "Nakama account deleted");
  }
}

// An expired session cannot delete anything, so a sign-in comes first, with "create" false.
// Otherwise an id the server no longer knows would make a new account just to delete it. That case
// ends without a remote call or a warning, as nothing is left to delete; a server error does leave
// a warning.
TEST_F(NakamaLoginTest, DeletionWithAnExpiredSessionSignsInWithoutCreatingFirst) {
  struct Case {
    const char* name;
    std::optional<ScriptedAnswer> authentication;
    bool accountGone;  // the server no longer knows the custom id
    size_t rpcCalls;
    bool warned;
  } cases[] = {
      {"live account", std::nullopt, false, 1, false},
      {"unknown custom id", std::nullopt, true, 0, false},
      {"server error", ScriptedAnswer::Fail(500), false, 0, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    SignIn();
    // Deletes the account behind the controller's back, while the session is still valid. The
    // stored custom id remains, but the server no longer knows it.
    if (c.accountGone) engine::RunToCompletion(Controller().Client->RpcAsync(Controller().CurrentSession(), "delete_account", std::nullopt), 10s);
    if (c.authentication) server_->Script(CallKind::AuthenticateCustom, *c.authentication);
    Clock().SetUtc(Clock().UtcNow() + 3h);
    // Keeps the setup out of the counts below: the authentication of SignIn() and, in the second
    // case, the delete call just made.
    server_->ClearCalls();
    log_.Clear();
    engine::RunToCompletion(Controller().DeleteAccountAsync(), 10s);
    auto auth = server_->Calls(CallKind::AuthenticateCustom);
    ASSERT_EQ(auth.size(), 1u);
    EXPECT_EQ(auth[0].args["create"], false);
    EXPECT_EQ(server_->Count(CallKind::Rpc), c.rpcCalls);
    EXPECT_EQ(log_.Contains("Nakama: account not deleted (ApiResponseException), left for the server-side purge."),
              c.warned);
    EXPECT_EQ(CustomId(), "");
    Relaunch();
  }
}

// Unlike a failed leaderboard write, a failed account read does not fail the sign-in. The
// controller is initialized, and ApiAccount stays empty, so its users must check it before
// reading.
TEST_F(NakamaLoginTest, AFailedAccountReadIsLoggedWithTypeAndMessageAndTheSignInGoesOn) {
  server_->Script(CallKind::GetAccount, ScriptedAnswer::Fail(500));
  SaveProfile();
  Launch();
  AllowAnalytics();
  Settle();
  EXPECT_TRUE(Controller().IsInitialized());
  EXPECT_FALSE(Controller().ApiAccount.has_value());
  EXPECT_TRUE(log_.Contains("Couldn't retrieve user information! --> ApiResponseException: Scripted failure"));
  EXPECT_FALSE(log_.Contains("Nakama login failed"));
}

TEST_F(NakamaLoginTest, TheAppResetsTheGateAtItsEarliestLoadStage) {
  sudoku::RegisterAppBootstrap();
  SaveProfile();
  // The stored nickname starts the gate here, so that the load stage has something to reset.
  // RegisterAppBootstrap() has to run earlier, since it registers the hook that does the
  // resetting.
  Launch();
  ASSERT_TRUE(sudoku::NakamaConsentGate::IsStarted());
  engine::LoadHooks::Run(engine::LoadStage::SubsystemRegistration);
  EXPECT_FALSE(sudoku::NakamaConsentGate::IsStarted());
  AllowAnalytics();
  Settle();
  EXPECT_TRUE(server_->Calls().empty()) << "the unsubscribed gate hears no publication";
}

// Two things decide: the socket must be connected and the social SDK must not be logged in. An id
// already on the account does not stop the suggestion, as the middle step shows.
TEST_F(NakamaLoginTest, ASocialLoginIsSuggestedOnlyWhileTheSocketIsConnected) {
  SignIn();
  EXPECT_FALSE(Controller().ShouldSuggestToLoginWithFacebook());
  RunFor(2s);
  ASSERT_TRUE(Controller().Socket()->IsConnected());
  EXPECT_TRUE(Controller().ShouldSuggestToLoginWithFacebook()) << "the account has no social-network id";
  Controller().ApiAccount->User.FacebookId = "fb-1";
  EXPECT_TRUE(Controller().ShouldSuggestToLoginWithFacebook());
  social::SocialSdk::SetLoggedIn(true);
  EXPECT_FALSE(Controller().ShouldSuggestToLoginWithFacebook());
}

}  // namespace
}  // namespace online_test
