/*
 * Takes the weekly tournament's banner, popup, ranking window and tabs through the tournament
 * statuses and checks their texts, panels and countdowns. Show passes a status and records
 * straight to the UI manager with a fixed present time, while Serve prepares the documents that
 * the manager's own refreshes read. The countdown tests combine them: Show starts the countdown
 * and Serve decides what the refresh at its end brings back. RunFor moves the time on, and
 * StatusCalls tells how many refreshes were made.
 */
#include "app/Locale.h"
#include "game/HintGift.h"
#include "online/TournamentManager.h"
#include "screens/AvatarSelectionWindow.h"
#include "screens/LeaderboardToggleGroup.h"
#include "screens/RankingBoard.h"
#include "screens/TabbedPane.h"
#include "screens/TournamentEventUI.h"
#include "screens/TournamentPopup.h"
#include "screens/TournamentUIManager.h"
#include "screens/TournamentWindow.h"
#include "tests/support/ScreensFixture.h"

using namespace std::chrono_literals;
using sudoku::TournamentEventUI;
using sudoku::TournamentStatus;

namespace screens_test {
namespace {

constexpr int32_t kNow = 1'700'000'000;  // Tuesday 14 November 2023, week 2 of its month

class TournamentScreensTest : public ScreensFixture {
 protected:
  TournamentEventUI& Banner() { return *scene_->banner; }
  sudoku::TournamentPopup& Popup() { return *scene_->popup; }
  sudoku::TournamentWindow& Window() { return *scene_->tournamentWindow; }
  // The banner as a person sees it on the play page.
  std::string BannerText() { return Visible(*Banner().root); }
  // endActive is a point in time and is measured against kNow, whereas remainingTime is a length
  // in seconds. An endActive of kNow + 3600 therefore reads as one hour left.
  void Show(TournamentStatus status, int32_t endActive, int32_t remainingTime,
            std::vector<gameserver::ApiLeaderboardRecord> records = {}, int32_t rank = 0) {
    gameserver::ApiLeaderboardRecordList list;
    list.Records = std::move(records);
    scene_->tournamentUI->UpdateTournamentUI(status, list, "weekly-12", false, endActive, remainingTime, kNow,
                                             kNow + 86400, rank);
  }
  // The manager's own status documents, as the server answers them.
  void Serve(const std::string& document) {
    server_->CreateLeaderboard("weekly-12", gameserver::ApiOverrideOperator::Best);
    server_->SetRpcPayload("get_tournament_player_info", R"({"tournamentId":"weekly-12"})");
    server_->SetRpcPayload("get_tournament_status", document);
  }
  // The tournament makes other RPC calls too, so they are told apart by id. Tests compare with an
  // earlier count, because the sign-in refresh may already have added to it.
  size_t StatusCalls() {
    size_t n = 0;
    for (auto& call : server_->Calls(gameserver::CallKind::Rpc))
      if (call.args.value("id", "") == "get_tournament_status") ++n;
    return n;
  }
};

TEST_F(TournamentScreensTest, CountdownTextTable) {
  // Seconds are cut off, not rounded: 90061 is 86400 + 3600 + 60 + 1 and loses its last second,
  // and 3599 stays at 59 minutes. Negative input reads as zero.
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {{90061, "01d 01h 01m"}, {59, "00d 00h 00m"}, {3600, "00d 01h 00m"}, {3599, "00d 00h 59m"},
               {86400 * 12 + 3600 * 23 + 60 * 59, "12d 23h 59m"}, {0, "00d 00h 00m"}, {-61, "00d 00h 00m"}};
  for (auto& c : cases) EXPECT_EQ(TournamentEventUI::GetTimeDayHourMin(c.seconds), c.text) << c.seconds;
}

TEST_F(TournamentScreensTest, LocalizedTextsAndAMissingKey) {
  Scene();
  Show(TournamentStatus::JOIN, 0, 0);
  EXPECT_EQ(Banner().buttonText->text(), "Join\nthis week");
  // The week number comes from the kNow that Show passes.
  EXPECT_EQ(Popup().weekNText->text(), "Week 2");
  sudoku::Locale::Strings table(std::map<std::string, std::string>{{"present", "here"}});
  try {
    (void)table["week_n"];
    FAIL() << "a missing key must fail";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Missing localization key: \"week_n\"");
  }
}

// What the banner shows for each status (the play page is open).
TEST_F(TournamentScreensTest, BannerForEveryStatus) {
  // The competition case uses endActive; the idle and result cases use remainingTime, where 7200
  // reads 00d 02h 00m and 600 reads 00d 00h 10m.
  struct Case {
    TournamentStatus status;
    int32_t endActive, remainingTime;
    std::string banner;
  } cases[] = {
      {TournamentStatus::OFFLINE, 0, 0, "[Tournament/banner_background]\nNo internet connection\n"},
      {TournamentStatus::COMPETITION, kNow + 3600 * 26, 0,
       "[Tournament/banner_background]\nWeekly Tournament\nWeek 2\n00d 02h 00m\n<Tournament>\n  See\n  ranks\n"},
      {TournamentStatus::JOIN, 0, 0, "[Tournament/banner_background]\nWeekly Tournament\n<Tournament>\n  Join\n  this week\n"},
      {TournamentStatus::IDLE, 0, 7200,
       "[Tournament/banner_background]\nWeekly Tournament\nNext tournament\nstarts in\n<Tournament>\n  00d 02h 00m\n"},
      {TournamentStatus::RESULT, 0, 600,
       "[Tournament/result_background]\nWeek 2 winner\n[Avatars/avatar_02]\nAce\nNext week's\ntournament in\n"
       "<Tournament>\n  00d 00h 10m\n"},
  };
  // Each case gets a relaunched engine and a new scene, so nothing shown for one status can linger
  // into the next. The profile is saved again before each scene, since without one the banner asks
  // for a profile instead.
  for (auto& c : cases) {
    scene_.reset();  // the scene's objects go with the engine, not after it
    Relaunch();
    SaveProfile();
    Scene();
    Show(c.status, c.endActive, c.remainingTime, {Record("Ace", 90, 1, ",\"avatarID\":2")});
    // The competition's 26 hours read as 01d 02h 00m.
    auto expected = c.banner;
    if (c.status == TournamentStatus::COMPETITION) expected.replace(expected.find("00d 02h"), 7, "01d 02h");
    EXPECT_EQ(BannerText(), expected) << sudoku::ToString(c.status);
  }
}

TEST_F(TournamentScreensTest, LoginStateBeforeAProfileExists) {
  // No profile is saved here, and that alone puts the banner into its login state.
  Scene();
  EXPECT_EQ(BannerText(),
            "[Tournament/banner_background]\nWeekly Tournament\n<Tournament>\n  Create your profile\n  to join the tournament\n");
  ASSERT_TRUE(Banner().joinButton->Click());
  Frame();
  EXPECT_TRUE(scene_->avatarWindow->IsShown());
  EXPECT_EQ(scene_->tabbedPane->selectedTab(), sudoku::TabbedPane::LeaderboardTab);
}

// The competition's countdown changes on whole minutes and refreshes once it runs out; a second
// update replaces the countdown instead of adding one.
TEST_F(TournamentScreensTest, CompetitionCountdown) {
  SignedInScene();
  // Served after the sign-in, so the refresh at the end of the countdown is the one that reads it.
  // It names no times, and the result is an idle state with nothing to count.
  Serve(R"({"exist":true})");  // what the refresh brings back
  Show(TournamentStatus::COMPETITION, kNow + 3600, 0);
  Show(TournamentStatus::COMPETITION, kNow + 3600, 0);  // as when a pending score was posted
  Frame();
  EXPECT_EQ(Banner().buttonTopText->text(), "00d 01h 00m");
  // Taken after the sign-in's own refresh, so the checks below count only what the countdown
  // causes.
  auto calls = StatusCalls();
  RunFor(59s);
  // With 3541 seconds left the formatter would already give 59 minutes. The text still shows the
  // full hour because it is rewritten only after each whole minute.
  EXPECT_EQ(Banner().buttonTopText->text(), "00d 01h 00m");
  // Two countdowns running side by side would have taken off 118 seconds here instead of 59.
  EXPECT_EQ(Banner().remainingSecods, 3600 - 59) << "one countdown, one step per second";
  RunFor(1s);
  EXPECT_EQ(Banner().buttonTopText->text(), "00d 00h 59m");
  // 60 + 3540 seconds make up the full hour. The text reaches zero first, and the refresh follows
  // only in the next step.
  RunFor(3540s);
  EXPECT_EQ(Banner().buttonTopText->text(), "00d 00h 00m");
  EXPECT_EQ(StatusCalls(), calls);
  RunFor(1500ms);
  EXPECT_EQ(StatusCalls(), calls + 1) << "the tournament is refreshed once the countdown runs out";
  EXPECT_FALSE(Banner().IsCountdownRunning()) << "the refreshed idle state starts no countdown";
}

TEST_F(TournamentScreensTest, IdleWithoutRemainingTimeHidesTheTopLineAndStartsNoCountdown) {
  SaveProfile();
  Scene();
  Show(TournamentStatus::IDLE, 0, 0);
  EXPECT_FALSE(Banner().buttonTopText->activeSelf());
  EXPECT_FALSE(Banner().IsCountdownRunning());
}

// A status that stays in the competition after its end (the server's time equal to the end of
// the active phase leaves the status as it was) refreshes at most once a minute.
TEST_F(TournamentScreensTest, CompetitionPastItsEndRefreshesOncePerMinute) {
  // Served before the sign-in, with now 500 before end_active 1000, so the manager starts in the
  // competition.
  Serve(R"({"exist":true,"duration":"7d","now":500,"end_active":1000,"endTime":5000})");
  SignedInScene();
  ASSERT_EQ(sudoku::TournamentManager::instance()->TournamentInfo().status, TournamentStatus::COMPETITION);
  // Now equals end_active, the one moment that leaves the status unchanged. Each refresh thus
  // finds the competition still on and its end still past, which is what could make it repeat
  // without pause.
  Serve(R"({"exist":true,"duration":"7d","now":1000,"end_active":1000,"endTime":5000})");
  Show(TournamentStatus::COMPETITION, kNow - 30, 0);
  Frame();
  EXPECT_EQ(Banner().buttonTopText->text(), "00d 00h 00m") << "a countdown below 0 reads 0";
  auto calls = StatusCalls();
  RunFor(1500ms);
  EXPECT_EQ(StatusCalls(), calls + 1) << "the first refresh comes at once";
  ASSERT_EQ(sudoku::TournamentManager::instance()->TournamentInfo().status, TournamentStatus::COMPETITION);
  RunFor(59s);
  EXPECT_EQ(StatusCalls(), calls + 1) << "not within the minute after the last one";
  RunFor(1s);
  EXPECT_EQ(StatusCalls(), calls + 2);
  // Ten more minutes add ten refreshes to the two already made, which gives 12.
  RunFor(600s);
  EXPECT_EQ(StatusCalls(), calls + 12);
}

TEST_F(TournamentScreensTest, ResultWithFewerThanThreeEntries) {
  SaveProfile();
  Scene();
  // The banner needs only the first record, but the winners panel needs three. The player's second
  // place brings neither a reward nor a popup here.
  Show(TournamentStatus::RESULT, 0, 0, {Record("Ace", 90, 1), Record("Solver7", 80, 2)}, 2);
  EXPECT_EQ(Banner().winnerNicknameText->text(), "Ace");
  EXPECT_TRUE(Banner().winnerNicknameText->activeSelf());
  EXPECT_FALSE(Popup().joinPanelParent->activeSelf());
  EXPECT_FALSE(Popup().winnerPanelParent->activeSelf()) << "the winners panel stays as it was";
  EXPECT_FALSE(sudoku::TournamentManager::instance()->HasReward());
  EXPECT_FALSE(Popup().IsOpen());
}

// A winner of the week opens the popup by itself, claims, and sees the next-week texts after.
TEST_F(TournamentScreensTest, RewardPopupOpensByItselfAndTheClaimCloses) {
  // Now 250 lies between end_active 200 and endTime 99999, which makes this the result phase. The
  // 3000 seconds to the next tournament are the 00d 00h 50m expected at the end.
  Serve(R"({"exist":true,"duration":"7d","now":250,"end_active":200,"endTime":99999,"rank":1,
            "RemainingTimeForNextTournament":3000})");
  // The peers carry avatarID 0, so the popup shows them with avatar_11.
  Seed("weekly-12", {70, 60}, "avatarID", 0);
  SaveProfile();
  engine::Prefs().SetInt("tournamentScore", 0);
  // The player's own record, first of the week.
  auto key = server_->Settings().serverKey;
  auto session = server_->Authenticate(gameserver::CallKind::AuthenticateCustom, key, "own-weekly", std::nullopt, true, {});
  // 95 beats the seeded 70 and 60, and the nickname matches the saved profile. The record must
  // exist before the sign-in, whose refresh reads the results.
  server_->WriteRecord(*session, "weekly-12", 95, 0, R"({"nickname":"Solver7","avatarID":3})",
                       gameserver::ApiOverrideOperator::NoOverride);
  int hints = sudoku::HintGift::Count();
  SignedInScene();
  Settle();
  ASSERT_TRUE(Popup().IsOpen()) << Visible(*Popup().tournamentCanvas);
  EXPECT_EQ(Visible(*Popup().winnerPanelParent),
            "Week 5 winners\n[Avatars/avatar_03]\nSolver7\n[Avatars/avatar_11]\nP0\n[Avatars/avatar_11]\nP1\n"
            "<Claim reward>\n");
  ASSERT_TRUE(Popup().claimRewardButton->Click());
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_EQ(sudoku::HintGift::Count(), hints + 3);
  // Opened again by hand, because the claim closed the popup and the texts that replace the button
  // can be seen only while it is open.
  Popup().ShowWindow(true);
  EXPECT_FALSE(Popup().claimRewardButton->activeSelf());
  EXPECT_TRUE(Popup().nextWeekAvailableText->IsVisible());
  EXPECT_TRUE(Popup().remainingTimeText->IsVisible());
  EXPECT_EQ(Popup().remainingTimeText->text(), "00d 00h 50m");
  // The banner of the same results shows the winner; its button opens the popup.
  Popup().ShowWindow(false);
  EXPECT_EQ(Banner().winnerNicknameText->text(), "Solver7");
  ASSERT_TRUE(Banner().joinButton->Click());
  EXPECT_TRUE(Popup().IsOpen());
}

TEST_F(TournamentScreensTest, OwnRowPastTheFirstSixIsPinned) {
  SaveProfile();
  Scene();
  std::vector<gameserver::ApiLeaderboardRecord> records;
  for (int i = 0; i < 10; ++i)
    records.push_back(Record(i == 7 ? "Solver7" : "P" + std::to_string(i), 100 - i, i + 1, ",\"avatarID\":4"));
  // Index 7 is past the first six rows, so the own record is pinned, with rank 8 and score 100 - 7
  // = 93. Show's rank stays 0, so the 8 comes from the record. The avatar is the profile's, not
  // the record's 4.
  Show(TournamentStatus::COMPETITION, kNow + 600, 0, records);
  scene_->tabbedPane->SelectTab(sudoku::TabbedPane::LeaderboardTab, false);
  Window().ShowWindow(true);
  auto& board = Window().board;
  EXPECT_EQ(Visible(*board.leaderboardRecords[sudoku::RankingBoard::PinnedRow]),
            "8.\n[Avatars/avatar_03]\nSolver7\n93\n");
  EXPECT_TRUE(Window().userRankMask->IsVisible());
  EXPECT_TRUE(board.leaderboardRecords[7]->enabled()) << "the own row's image shows";
  EXPECT_EQ(Window().lastHighlightedEntry(), sudoku::RankingBoard::PinnedRow);
  EXPECT_EQ(Window().weekText->text(), "Week 2");
}

TEST_F(TournamentScreensTest, WinnersWithUnknownAvatarsShowTheStandIn) {
  SaveProfile();
  Scene();
  // An avatarID of 0 and a missing one both fall back to avatar_11, while 6 has its own sprite.
  // Three records are enough for the winners panel, but the player is not among them, so there is
  // nothing to claim.
  Show(TournamentStatus::RESULT, 0, 0,
       {Record("Ace", 90, 1, ",\"avatarID\":0"), Record("Bee", 80, 2), Record("Cee", 70, 3, ",\"avatarID\":6")});
  EXPECT_EQ(Banner().avatarImage->sprite().name, "Avatars/avatar_11");
  EXPECT_EQ(Popup().firstUserAvatar->sprite().name, "Avatars/avatar_11");
  EXPECT_EQ(Popup().secondUserAvatar->sprite().name, "Avatars/avatar_11");
  EXPECT_EQ(Popup().thirdUserAvatar->sprite().name, "Avatars/avatar_06");
  EXPECT_TRUE(Popup().winnerPanelParent->activeSelf());
  EXPECT_FALSE(Popup().claimRewardButton->activeSelf());
}

TEST_F(TournamentScreensTest, RankingTabsShowOnlyDuringACompetition) {
  SaveProfile();
  Scene();
  auto* tabs = scene_->rankingTabs->root;
  // The competition comes first in the same scene, so the later statuses have to hide tabs that
  // were already showing.
  for (auto [status, shown] : {std::pair{TournamentStatus::COMPETITION, true}, {TournamentStatus::JOIN, false},
                               {TournamentStatus::RESULT, false}, {TournamentStatus::IDLE, false}}) {
    Show(status, kNow + 600, 0);
    EXPECT_EQ(tabs->activeSelf(), shown) << sudoku::ToString(status);
  }
}

}  // namespace
}  // namespace screens_test
