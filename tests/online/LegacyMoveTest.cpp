/*
 * Plays the move of an account from its device id to a custom id against a scripted server, then
 * checks the calls, the session and the stored preferences. The move signs in by device id, links
 * the custom id and unlinks the device id; an answer scripted for one of these steps decides where
 * it stops. If no account is found, a retry window is stored, in which each later launch looks
 * once more. Answers must be scripted before the launch helpers run, because these settle the
 * sign-in. Preferences survive a Relaunch, so the table tests clear them between cases.
 */
#include "online/AvatarManager.h"
#include "tests/support/OnlineFixture.h"

using namespace std::chrono_literals;

namespace online_test {
namespace {

// A tick is 100 nanoseconds: 86,400 seconds times 10,000,000 ticks.
constexpr int64_t kTicksPerDay = 864000000000;

// One answer of the server to a move and what the install then holds.
struct MoveCase {
  const char* name;
  // The call that the answer is scripted for. It has no effect when answer is empty, as the server
  // then replies by its own state.
  CallKind kind;
  std::optional<ScriptedAnswer> answer;
  bool deviceAccount;
  // Null when the case checks no log text.
  const char* warning;
  bool moved, window;  // the old account's session is used; the retry window is open after
};

class LegacyMoveTest : public OnlineFixture {
 protected:
  void SetUp() override { oldUser_ = server_->AddDeviceAccount(kDeviceId, "Solver7"); }
  engine::Preferences& Prefs() { return engine::Prefs(); }
  // An install of an older version: a nickname, no marker, no custom id, no device id.
  void SignInAsOlderInstall() {
    SaveProfile();
    Launch();
    AllowAnalytics();
    Settle();
  }
  // A launch of an install whose first move found no account: the window ends at `until`.
  void LaunchInWindow(const std::string& until) {
    // The stored marker and custom id make this a later launch, so the look-up comes from the
    // retry window and not from a first attempt.
    SaveProfile();
    Prefs().SetString(NakamaController::CustomIdPrefName, "0123456789abcdef0123456789abcdef");
    Prefs().SetInt(NakamaController::PostFixInstallPrefName, 1);
    Prefs().SetString(NakamaController::LegacyMoveRetryUntilPrefName, until);
    Launch();
    AllowAnalytics();
    Settle();
  }
  // A fresh server whose next call of that kind gets the answer; the old account when asked.
  void Serve(CallKind kind, const std::optional<ScriptedAnswer>& answer, bool deviceAccount) {
    // The new server comes first, since both the account and the scripted answer belong to it.
    NewServer();
    if (deviceAccount) oldUser_ = server_->AddDeviceAccount(kDeviceId, "Solver7");
    if (answer) server_->Script(kind, *answer);
    Prefs().DeleteAll();
    log_.Clear();
  }
  bool WindowOpen() { return Prefs().HasKey(NakamaController::LegacyMoveRetryUntilPrefName); }
  // A negative offset gives a moment in the past, that is, a window already closed.
  std::string Ticks(int64_t fromNow) { return std::to_string(NakamaController::UtcNowTicks() + fromNow); }
  std::string oldUser_;
};

TEST_F(LegacyMoveTest, TheFirstAttemptSettlesEveryAnswer) {
  // Only the 404 opens the window. A 403 or a link conflict is final, and a 403 or 404 to the
  // unlink still counts as moved, because the custom id is linked by then.
  MoveCase cases[] = {
      {"moved", CallKind::UnlinkDevice, std::nullopt, true, nullptr, true, false},
      {"no account", CallKind::AuthenticateDevice, std::nullopt, false,
       "Nakama: no account to move for this device (404), starting on the custom id; looking again on later launches.",
       false, true},
      {"forbidden", CallKind::AuthenticateDevice, ScriptedAnswer::Fail(403), true,
       "Nakama: no account to move for this device (403), starting on the custom id.", false, false},
      {"link conflict", CallKind::LinkCustom, ScriptedAnswer::Fail(409), true,
       "Nakama: the custom id belongs to another account, starting on the custom id.", false, false},
      {"unlink forbidden", CallKind::UnlinkDevice, ScriptedAnswer::Fail(403), true,
       "Nakama: device id unlink answered 403, already unlinked.", true, false},
      {"unlink not found", CallKind::UnlinkDevice, ScriptedAnswer::Fail(404), true,
       "Nakama: device id unlink answered 404, already unlinked.", true, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(c.kind, c.answer, c.deviceAccount);
    // Read before the launch, as a lower bound for the moment from which the window is counted.
    auto before = NakamaController::UtcNowTicks();
    SignInAsOlderInstall();
    ASSERT_TRUE(Controller().IsInitialized());
    EXPECT_FALSE(Prefs().HasKey(NakamaController::LegacyDeviceIdPrefName)) << "the device id is forgotten";
    EXPECT_EQ(Prefs().GetInt(NakamaController::PostFixInstallPrefName), 1);
    if (c.warning) {
      EXPECT_TRUE(log_.Contains(c.warning));
    }
    EXPECT_EQ(Controller().CurrentSession()->UserId() == oldUser_, c.moved);
    // A moved account keeps the session of its device sign-in. Otherwise the custom id needs one
    // sign-in of its own, also after a link conflict, where the device sign-in had succeeded.
    EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), c.moved ? 0u : 1u);
    EXPECT_EQ(WindowOpen(), c.window);
    if (c.window) {
      auto until = std::stoll(Prefs().GetString(NakamaController::LegacyMoveRetryUntilPrefName));
      EXPECT_GE(until, before + 30 * kTicksPerDay);
      // The window lasts 30 days; the extra 10,000,000 ticks allow one second between the reading
      // above and the launch's own.
      EXPECT_LE(until, before + 30 * kTicksPerDay + 10000000);
      EXPECT_FALSE(Controller().TakeLegacyRetry()) << "the failed first attempt was this launch's look-up";
    }
    Relaunch();
  }
}

TEST_F(LegacyMoveTest, ANetworkFailureKeepsTheDeviceIdAndTheNextAttemptMovesAgain) {
  // Status 0 stands for a request that got no answer, reported as a NetworkException. It says
  // nothing about the account, so the move stays open.
  server_->Script(CallKind::AuthenticateDevice, ScriptedAnswer::Fail(0));
  SignInAsOlderInstall();
  EXPECT_TRUE(log_.Contains("Nakama login failed, retrying in the background: NetworkException"));
  // The stored device id is what the next attempt needs to find the account; it may go only after
  // a definite answer.
  EXPECT_EQ(Prefs().GetString(NakamaController::LegacyDeviceIdPrefName), kDeviceId);
  RunFor(2s);  // the keeper's background sign-in
  // The failed attempt and its repeat. The failure was scripted for one call, so the second
  // reaches the real account.
  EXPECT_EQ(server_->Count(CallKind::AuthenticateDevice), 2u);
  EXPECT_EQ(Controller().CurrentSession()->UserId(), oldUser_);
  EXPECT_FALSE(Prefs().HasKey(NakamaController::LegacyDeviceIdPrefName));
}

TEST_F(LegacyMoveTest, TheRetryAnswersOfALaterLaunch) {
  // The window stays open after a 404, a failed look-up or a link without an answer, and closes
  // after a 403, a conflict or a move. A failed unlink does not undo the move, since the link
  // before it has succeeded.
  MoveCase cases[] = {
      {"still no account", CallKind::AuthenticateDevice, std::nullopt, false, nullptr, false, true},
      {"forbidden", CallKind::AuthenticateDevice, ScriptedAnswer::Fail(403), true, nullptr, false, false},
      {"look-up fails", CallKind::AuthenticateDevice, ScriptedAnswer::Fail(500), true,
       "Nakama: old account look-up failed (ApiResponseException), trying again next launch.", false, true},
      {"link conflict", CallKind::LinkCustom, ScriptedAnswer::Fail(409), true, nullptr, false, false},
      {"link fails", CallKind::LinkCustom, ScriptedAnswer::Fail(0), true,
       "Nakama: old account found but not moved (NetworkException), trying again next launch.", false, true},
      {"moved", CallKind::UnlinkDevice, std::nullopt, true,
       "Nakama: old account found on a later launch, moved onto a new custom id.", true, false},
      {"unlink already done", CallKind::UnlinkDevice, ScriptedAnswer::Fail(404), true,
       "Nakama: device id unlink answered 404, already unlinked.", true, false},
      {"unlink fails", CallKind::UnlinkDevice, ScriptedAnswer::Fail(500), true,
       "Nakama: device id unlink failed (ApiResponseException).", true, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(c.kind, c.answer, c.deviceAccount);
    LaunchInWindow(Ticks(kTicksPerDay));
    ASSERT_TRUE(Controller().IsInitialized());
    // One look-up in each case, also when it fails: trying again is left to the next launch.
    EXPECT_EQ(server_->Count(CallKind::AuthenticateDevice), 1u);
    if (c.warning) {
      EXPECT_TRUE(log_.Contains(c.warning));
    }
    EXPECT_EQ(Controller().CurrentSession()->UserId() == oldUser_, c.moved);
    EXPECT_EQ(WindowOpen(), c.window);
    if (c.moved) {
      // The custom id is replaced only once the link has succeeded. After any other outcome the
      // stored one must stay, as it is the key to the account now in use.
      EXPECT_NE(CustomId(), "0123456789abcdef0123456789abcdef");
      EXPECT_EQ(server_->FindByCustomId(CustomId())->userId, oldUser_);
    } else {
      EXPECT_EQ(CustomId(), "0123456789abcdef0123456789abcdef");
    }
    Relaunch();
  }
}

TEST_F(LegacyMoveTest, AMovedAccountIsSignedIntoByItsNewCustomIdOnTheNextLaunch) {
  LaunchInWindow(Ticks(kTicksPerDay));
  auto moved = CustomId();
  ASSERT_EQ(Controller().CurrentSession()->UserId(), oldUser_);
  Relaunch();
  // Leaves only the calls of the second launch to be counted.
  server_->ClearCalls();
  Launch();
  AllowAnalytics();
  Settle();
  // The move has closed the window, so the device id is not tried any more.
  EXPECT_EQ(server_->Count(CallKind::AuthenticateDevice), 0u);
  auto auth = server_->Calls(CallKind::AuthenticateCustom);
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_EQ(auth[0].args["id"], moved);
  EXPECT_EQ(Controller().CurrentSession()->UserId(), oldUser_);
}

TEST_F(LegacyMoveTest, TheWindowAllowsOneLookUpPerLaunchUntilItsEnd) {
  // This server has no account for the device, so a look-up answers 404 and an open window stays
  // open.
  NewServer();
  struct Case {
    const char* name;
    std::optional<int64_t> ticksFromNow;  // none: the stored text below
    std::string text;
    size_t lookUps;
    bool windowAfter;
  } cases[] = {
      {"inside", 29 * kTicksPerDay, "", 1, true},
      {"at its end", 0, "", 1, true},
      {"after", -1, "", 0, false},
      {"not a number", std::nullopt, "soon", 0, false},
      {"number with text", std::nullopt, "12x", 0, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs().DeleteAll();
    // All cases share one server, so the calls of the previous case have to be cleared.
    server_->ClearCalls();
    // No time passes between here and the launch's look-up, so "at its end" is the same instant.
    LaunchInWindow(c.ticksFromNow ? Ticks(*c.ticksFromNow) : c.text);
    EXPECT_EQ(server_->Count(CallKind::AuthenticateDevice), c.lookUps);
    EXPECT_EQ(WindowOpen(), c.windowAfter);
    EXPECT_EQ(Prefs().GetInt(NakamaController::PostFixInstallPrefName), 1);
    Relaunch();
  }
}

TEST_F(LegacyMoveTest, BackgroundRetriesOfOneLaunchNeverRepeatTheLookUp) {
  // Hides the existing account for one call. A second look-up would find it and move it, so a
  // repeat would show.
  server_->Script(CallKind::AuthenticateDevice, ScriptedAnswer::Fail(404));
  server_->Script(CallKind::AuthenticateCustom, ScriptedAnswer::Fail(500), 3);
  LaunchInWindow(Ticks(kTicksPerDay));
  RunFor(7s);
  // Three scripted failures and the sign-in that succeeds.
  EXPECT_EQ(server_->Count(CallKind::AuthenticateCustom), 4u);
  EXPECT_EQ(server_->Count(CallKind::AuthenticateDevice), 1u);
  EXPECT_TRUE(Controller().IsInitialized());
}

TEST_F(LegacyMoveTest, AWithdrawalDropsAPendingMove) {
  // The slow answer leaves time to withdraw consent while the look-up is under way: refused at 500
  // ms, with the answer due at one second.
  server_->SetLatency(CallKind::AuthenticateDevice, 1s);
  SaveProfile();
  Launch();
  AllowAnalytics();
  RunFor(500ms);
  RefuseAnalytics();
  RunFor(2s);
  EXPECT_FALSE(Prefs().HasKey(NakamaController::LegacyDeviceIdPrefName));
  // The second call of the move must not go out after the withdrawal, even though the account
  // exists and could be linked.
  EXPECT_EQ(server_->Count(CallKind::LinkCustom), 0u);
  EXPECT_FALSE(Controller().IsInitialized());
}

}  // namespace
}  // namespace online_test
