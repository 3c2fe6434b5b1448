/*
 * Checks the global leaderboard by building the scene and reading back what the rows show. Records
 * reach the window in two ways: seeded on the server and fetched at sign-in, or handed straight to
 * UpdateUI through the fixture's Update. Seeds and preferences have to be in place before
 * SignedInScene, because its refresh writes the player's record and reads the list; Settle then
 * lets the answers arrive. The own row is found by nickname, so tests that need one with Update
 * save a profile as Solver7 first.
 */
#include "app/ThemeManager.h"
#include "online/AvatarManager.h"
#include "screens/LeaderboardToggleGroup.h"
#include "screens/LeaderboardWindow.h"
#include "screens/TabbedPane.h"
#include "screens/TournamentWindow.h"
#include "tests/support/ScreensFixture.h"

using namespace std::chrono_literals;
using sudoku::LeaderboardWindow;
using sudoku::RankingBoard;
using sudoku::ThemeManager;

namespace screens_test {
namespace {

class LeaderboardWindowTest : public ScreensFixture {
 protected:
  LeaderboardWindow& Window() { return *scene_->leaderboard; }
  RankingBoard& Board() { return Window().board; }
  // What row i shows with the leaderboard tab open.
  std::string Row(int i) {
    // Visible reports what a person would see, so the tab is opened first. It stays open
    // afterwards, which later checks in the same test can rely on.
    scene_->tabbedPane->SelectTab(sudoku::TabbedPane::LeaderboardTab, false);
    return Visible(*Board().leaderboardRecords[static_cast<size_t>(i)]);
  }
  // Not the opposite of Normal: a row with its background off but its rank text still white fails
  // both. A test that wants a row fully restored therefore has to ask for Normal, not for a false
  // Highlighted.
  bool Highlighted(int i) {
    auto row = static_cast<size_t>(i);
    return Board().bgImages[row]->activeSelf() && !Board().seperatorImages[row]->activeSelf() &&
           Board().rankTexts[row]->color() == engine::UiColor::White() &&
           Board().bgImages[row]->color() == ThemeManager::ThemeMainSce.leaderboardHighlightColor;
  }
  bool Normal(int i) {
    auto row = static_cast<size_t>(i);
    return !Board().bgImages[row]->activeSelf() && Board().seperatorImages[row]->activeSelf() &&
           Board().rankTexts[row]->color() == ThemeManager::ThemeMainSce.leaderboardRankTextColor &&
           Board().nicknameTexts[row]->color() == ThemeManager::ThemeMainSce.leaderboardNicknameTextColor;
  }
  // Goes round the server, so no Settle is needed: the rows are filled in list order by the time
  // this returns.
  void Update(std::vector<gameserver::ApiLeaderboardRecord> records) {
    gameserver::ApiLeaderboardRecordList list;
    list.Records = std::move(records);
    Window().UpdateUI(list);
  }
};

TEST_F(LeaderboardWindowTest, EmptyRankingHidesTheLoadingTextAndChangesNoRow) {
  Scene();
  // Asserted first, because the later check that the text is hidden would prove nothing if it had
  // never been shown.
  ASSERT_TRUE(Window().loadingText->activeSelf());
  Update({});
  EXPECT_FALSE(Window().loadingText->activeSelf());
  for (auto* row : Board().leaderboardRecords) EXPECT_FALSE(row->activeSelf());
  EXPECT_EQ(Window().lastHighlightedEntry(), -1);
}

TEST_F(LeaderboardWindowTest, OwnRowAmongTheFirstSixIsHighlightedAndNothingPinned) {
  Seed("global", {900, 800, 700});
  SignedInScene();  // the session's ready signal refreshes the window
  Settle();
  // The player's record of 0 was written at the refresh, so it is fourth.
  EXPECT_EQ(Row(0), "1.\n[Avatars/avatar_05]\nP0\n900\n") << Row(0);
  EXPECT_EQ(Row(3), "4.\n[Avatars/avatar_03]\nSolver7\n0\n");
  EXPECT_TRUE(Highlighted(3));
  EXPECT_FALSE(Highlighted(0));
  EXPECT_FALSE(Board().leaderboardRecords[RankingBoard::PinnedRow]->activeSelf());
  EXPECT_FALSE(Window().userRankMask->activeSelf());
  // Three seeded records and the player's own fill rows 0 to 3, so row 4 is the first without a
  // record.
  EXPECT_FALSE(Board().leaderboardRecords[4]->activeSelf());
}

TEST_F(LeaderboardWindowTest, OwnRankBelowTheTopHundredIsPinnedWithTheMask) {
  std::vector<int64_t> scores(105);
  // Scores run from 10000 down to 9896, so the player's 40 comes after all 105 of them and ranks
  // 106th. Row 99 holds 10000 - 99 = 9901.
  for (size_t i = 0; i < scores.size(); ++i) scores[i] = 10000 - static_cast<int64_t>(i);
  Seed("global", scores);
  // Must precede the sign-in, whose refresh writes this score as the player's record.
  engine::Prefs().SetInt("leaderboardScore", 40);
  SignedInScene();
  Settle();
  EXPECT_EQ(Row(RankingBoard::PinnedRow), "106.\n[Avatars/avatar_03]\nSolver7\n40\n");
  EXPECT_TRUE(Highlighted(RankingBoard::PinnedRow));
  EXPECT_TRUE(Window().userRankMask->activeSelf());
  EXPECT_EQ(Row(99), "100.\n[Avatars/avatar_05]\nP99\n9901\n");
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(Highlighted(i)) << i;
}

TEST_F(LeaderboardWindowTest, RefreshThatMovesTheOwnRowLeavesOneRowHighlighted) {
  SaveProfile("Solver7", 3);
  Scene();
  Update({Record("A", 50, 1), Record("Solver7", 40, 2), Record("B", 30, 3), Record("C", 20, 4)});
  EXPECT_TRUE(Highlighted(1));
  // The own record drops from row 1 to row 2, so the window has to undo its earlier highlight as
  // well as set the new one.
  Update({Record("A", 50, 1), Record("B", 45, 2), Record("Solver7", 40, 3), Record("C", 20, 4)});
  EXPECT_TRUE(Normal(1)) << "the old row is back to normal with its separator";
  EXPECT_TRUE(Highlighted(2));
  EXPECT_EQ(Window().lastHighlightedEntry(), 2);
}

TEST_F(LeaderboardWindowTest, SeveralRowsWithTheOwnNicknameLeaveTheLastOfTheFirstSixHighlighted) {
  SaveProfile("Solver7", 3);
  Scene();
  // The position in the list decides, not the rank: the own nickname is at indexes 0, 2, 3 and 7,
  // and index 3 counts among the first six although its rank is 7. Each later match takes the
  // highlight from the one before, which leaves index 3.
  Update({Record("Solver7", 60, 1), Record("A", 50, 2), Record("Solver7", 40, 3), Record("Solver7", 10, 7),
          Record("B", 9, 8), Record("C", 8, 9), Record("D", 7, 10), Record("Solver7", 1, 11)});
  EXPECT_TRUE(Highlighted(3));
  EXPECT_TRUE(Normal(0));
  EXPECT_TRUE(Normal(2));
  EXPECT_FALSE(Highlighted(7)) << "rows past the first six are neither highlighted nor pinned";
  EXPECT_FALSE(Board().leaderboardRecords[RankingBoard::PinnedRow]->activeSelf());
}

TEST_F(LeaderboardWindowTest, AvatarRules) {
  SaveProfile("Solver7", 3);
  Scene();
  struct Case {
    const char* nickname;
    std::string metadataExtra;
    const char* sprite;
  } cases[] = {
      {"NoAvatar", "", "Avatars/avatar_11"},
      {"Zero", ",\"avatar\":0", "Avatars/avatar_11"},
      {"Unknown", ",\"avatar\":57", "Avatars/avatar_11"},
      {"Five", ",\"avatar\":5", "Avatars/avatar_05"},
      {"Solver7", ",\"avatar\":9", "Avatars/avatar_03"},  // the own row shows the selected avatar
  };
  std::vector<gameserver::ApiLeaderboardRecord> records;
  // Scores fall from 100 to 96 while ranks rise from 1 to 5, so case i lands in row i and the
  // sprites can be compared by index.
  for (size_t i = 0; i < std::size(cases); ++i)
    records.push_back(Record(cases[i].nickname, 100 - static_cast<int64_t>(i), static_cast<int64_t>(i) + 1,
                             cases[i].metadataExtra));
  Update(records);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Board().avatarImages[i]->sprite().name, cases[i].sprite) << cases[i].nickname;
}

TEST_F(LeaderboardWindowTest, ListLongerThanTheRowsFillsTheRankingRowsOnly) {
  SaveProfile("Solver7", 3);
  Scene();
  std::vector<gameserver::ApiLeaderboardRecord> records;
  // Record i has score 1000 - i and rank i + 1, so row 99 shows rank 100 and score 901. None is
  // named Solver7, hence no pinned row.
  for (int i = 0; i < 150; ++i) records.push_back(Record("P" + std::to_string(i), 1000 - i, i + 1));
  Update(records);
  // The window keeps all the entries it was given, even those that have no row to show them.
  EXPECT_EQ(Window().Entries().size(), 150u);
  EXPECT_EQ(Row(99), "100.\n[Avatars/avatar_11]\nP99\n901\n");
  EXPECT_FALSE(Board().leaderboardRecords[RankingBoard::PinnedRow]->activeSelf());
}

TEST_F(LeaderboardWindowTest, FailedOrBadRefreshKeepsTheRows) {
  Seed("global", {900, 800});
  SignedInScene();
  Settle();
  // Called only to open the leaderboard tab, so that the snapshot below contains the rows.
  Row(0);
  auto before = Visible(*Window().canvas);
  // Without this, two snapshots that both lack the rows would compare equal and the test would
  // pass for nothing.
  ASSERT_NE(before.find("P1"), std::string::npos);
  // The failure has to be scripted before Initialize asks for the list again.
  server_->Script(gameserver::CallKind::ListRecords, gameserver::ScriptedAnswer::Fail(500));
  Window().Initialize();
  Settle();
  EXPECT_EQ(Visible(*Window().canvas), before);
  // A peer's record that does not read is left out; the others still show.
  gameserver::ApiLeaderboardRecordList list;
  auto bad = Record("Broken", 0, 1);
  // Ranks travel as text, and this one is not a number. The record after it moves up into row 0
  // instead of leaving a gap.
  bad.Rank = "first";
  list.Records = {bad, Record("P0", 900, 1)};
  Window().UpdateUI(list);
  EXPECT_EQ(Row(0), "1.\n[Avatars/avatar_11]\nP0\n900\n");
}

// The tab pair, painted for the selected tab, in both themes; the deselected tab's handler runs
// before the selected one's.
TEST_F(LeaderboardWindowTest, TabPairPaintedForEitherSelectionInBothThemes) {
  Scene();
  for (int theme : {ThemeManager::ThemeDef, ThemeManager::ThemeDark}) {
    // The scene is not rebuilt between themes, so the presses below must repaint the tabs in the
    // new colours.
    ThemeManager::SelectedTheme = theme;
    auto& tabs = *scene_->rankingTabs;
    // Each pass starts from the global ranking, so pressing the tournament toggle is a real change
    // and both handlers run.
    scene_->tabbedPane->SelectTab(sudoku::TabbedPane::LeaderboardTab, false);
    std::vector<std::string> order;
    auto a = tabs.toggleLeaderboard->onValueChanged.Add([&](bool on) { order.push_back(on ? "+global" : "-global"); });
    auto b = tabs.toggleTournament->onValueChanged.Add([&](bool on) { order.push_back(on ? "+weekly" : "-weekly"); });
    bool dark = theme != ThemeManager::ThemeDef;
    // Only the selected tab's background differs between the themes; the other expected colours
    // are the same in both.
    auto selectedBg = dark ? ThemeManager::Color("#487AB2") : ThemeManager::Color("#0E7CFF");
    auto clear = ThemeManager::Color("#487AB2", 0);

    ASSERT_TRUE(tabs.toggleTournament->Press());
    EXPECT_EQ(order, (std::vector<std::string>{"-global", "+weekly"}));
    EXPECT_EQ(tabs.bgTournament->color(), selectedBg);
    EXPECT_EQ(tabs.textTournament->color(), engine::UiColor::White());
    EXPECT_EQ(tabs.bgLeaderboard->color(), clear);
    EXPECT_EQ(tabs.textLeaderboard->color(), ThemeManager::Color("#0E7CFF"));
    EXPECT_TRUE(Shows(*scene_->tournamentWindow->tournamentCanvas));
    EXPECT_FALSE(Shows(*Window().canvas));

    // Drops the first press's events, so the next comparison sees only those of the second.
    order.clear();
    ASSERT_TRUE(tabs.toggleLeaderboard->Press());
    EXPECT_EQ(order, (std::vector<std::string>{"-weekly", "+global"}));
    EXPECT_EQ(tabs.bgLeaderboard->color(), selectedBg);
    EXPECT_EQ(tabs.textLeaderboard->color(), engine::UiColor::White());
    EXPECT_EQ(tabs.bgTournament->color(), clear);
    EXPECT_FALSE(Shows(*scene_->tournamentWindow->tournamentCanvas));
    EXPECT_TRUE(Shows(*Window().canvas));
  }
}

TEST_F(LeaderboardWindowTest, RepaintTakesTheThemeColours) {
  ThemeManager::SelectedTheme = ThemeManager::ThemeDark;
  Scene();
  Window().SetObjectColor();
  const auto& theme = ThemeManager::ThemeMainSce;
  // Pins the palette to the dark one by a literal value. The other checks compare with the palette
  // itself and would also pass if the light one were loaded.
  EXPECT_EQ(theme.leaderboardBGColor, ThemeManager::Color("#1B2230"));
  EXPECT_EQ(Window().background->color(), theme.leaderboardBGColor);
  EXPECT_EQ(Window().userRankMask->color(), theme.leaderboardBGColor);
  ASSERT_TRUE(Window().crownImage->gradient().has_value());
  EXPECT_EQ(Window().crownImage->gradient()->top, theme.leaderboardCrownTopColor);
  EXPECT_EQ(Window().crownImage->gradient()->bottom, theme.leaderboardCrownBottomColor);
  // These samples lie far down the board, so a repaint that reached only the first rows would
  // fail.
  EXPECT_EQ(Board().seperatorImages[50]->color(), theme.leaderboardSeperatorColor);
  EXPECT_EQ(Board().scoreTexts[100]->color(), theme.leaderboardScoreTextColor);
}

}  // namespace
}  // namespace screens_test
