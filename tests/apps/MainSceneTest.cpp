/*
 * Plays the main scene through its own buttons and text fields against a game server in the same
 * process, and compares the visible text of the ranking rows with exact strings. The fixture
 * replaces the server of its base with the app's own before a scene exists. The online tests act,
 * let the pending work run with Settle, and then read the boards, the stored preferences or the
 * server's score. The hint test builds its scenes offline and looks at the preferences alone.
 */
#include "apps/LocalOnlineServer.h"
#include "game/HintGift.h"
#include "online/TournamentManager.h"
#include "screens/AvatarSelectionWindow.h"
#include "screens/LeaderboardToggleGroup.h"
#include "screens/LeaderboardWindow.h"
#include "screens/TabbedPane.h"
#include "screens/TournamentEventUI.h"
#include "screens/TournamentPopup.h"
#include "screens/TournamentWindow.h"
#include "tests/support/ScreensFixture.h"

namespace screens_test {
namespace {

// What a person does in the app on the game server it runs in process: creates a profile, joins
// the week's tournament, wins games and sees both rankings change.
class MainSceneTest : public ScreensFixture {
 protected:
  MainSceneTest() {
    server_ = nullptr;  // the app's own server takes the address
    // Created after the base fixture's server has gone; in the other order both would want the
    // same address at once.
    online_ = std::make_unique<sudoku::LocalOnlineServer>();
  }
  ~MainSceneTest() override {
    // The scene goes before the server it talks to. Left to the implicit destruction, online_
    // would go first, because a derived class's members are destroyed before those of its base.
    scene_.reset();
    online_.reset();
  }
  // The index counts from 0 and the rank shown from 1, so Row(board, 5) starts with "6.".
  std::string Row(const sudoku::RankingBoard& board, int i) {
    return Visible(*board.leaderboardRecords[static_cast<size_t>(i)]);
  }
  std::unique_ptr<sudoku::LocalOnlineServer> online_;
};

TEST_F(MainSceneTest, ProfileTournamentAndAWonGameChangeTheRankings) {
  auto& scene = Scene();
  auto& avatars = *scene.avatarWindow;
  ASSERT_TRUE(avatars.IsShown());
  ASSERT_TRUE(avatars.avatarButtons[2]->Press());
  ASSERT_TRUE(avatars.usernameField->Type("Tester"));
  ASSERT_TRUE(avatars.saveButton->Click());
  EXPECT_EQ(scene.tabbedPane->selectedTab(), sudoku::TabbedPane::LeaderboardTab);
  AllowAnalytics();
  Settle();
  ASSERT_TRUE(Controller().IsInitialized());
  auto& global = scene.leaderboard->board;
  EXPECT_EQ(Row(global, 0), "1.\n[Avatars/avatar_04]\nMaple\n5200\n");
  EXPECT_EQ(Row(global, 5), "6.\n[Avatars/avatar_02]\nTester\n0\n");
  EXPECT_TRUE(global.bgImages[5]->IsVisible()) << "the own row is highlighted";

  // The banner offers the week's tournament; joining shows the competition.
  ASSERT_TRUE(scene.tabbedPane->tabButtons[0]->Click());
  EXPECT_EQ(scene.banner->buttonText->text(), "Join\nthis week");
  ASSERT_TRUE(scene.banner->joinButton->Click());
  Settle();
  EXPECT_TRUE(scene.popup->IsOpen());
  ASSERT_EQ(sudoku::TournamentManager::instance()->TournamentInfo().status, sudoku::TournamentStatus::COMPETITION);
  EXPECT_EQ(scene.banner->buttonText->text(), "See\nranks");
  EXPECT_EQ(scene.banner->buttonTopText->text(), "03d 20h 00m") << "Thursday 00:00 to Sunday 20:00";
  scene.popup->ShowWindow(false);

  // Three wins bring 1050 points, 350 each. That passes Orbit's 800, so the player's row moves
  // from index 5 to index 4 and Orbit takes the old place.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(scene.winButton->Click());
    Settle();
  }
  ASSERT_TRUE(scene.tabbedPane->tabButtons[sudoku::TabbedPane::LeaderboardTab]->Click());
  EXPECT_EQ(Row(global, 4), "5.\n[Avatars/avatar_02]\nTester\n1050\n") << "the won games moved the player up";
  EXPECT_EQ(Row(global, 5), "6.\n[Avatars/avatar_11]\nOrbit\n800\n") << "a peer's avatar 0 shows avatar 11";
  EXPECT_TRUE(global.bgImages[4]->activeSelf());
  EXPECT_FALSE(global.bgImages[5]->activeSelf());

  // The banner's button leads to the weekly ranking, where the player now leads.
  ASSERT_TRUE(scene.tabbedPane->tabButtons[0]->Click());
  ASSERT_TRUE(scene.banner->joinButton->Click());
  Settle();
  EXPECT_TRUE(scene.rankingTabs->toggleTournament->isOn());
  auto& weekly = scene.tournamentWindow->board;
  // The week has a score of its own: Maple leads the global board with 5200 but has 900 here, less
  // than the player's 1050.
  EXPECT_EQ(Row(weekly, 0), "1.\n[Avatars/avatar_02]\nTester\n1050\n");
  EXPECT_EQ(Row(weekly, 1), "2.\n[Avatars/avatar_04]\nMaple\n900\n");
  EXPECT_FALSE(Shows(*scene.leaderboard->canvas));
}

// Wins in quick succession start overlapping refreshes; each pending point reaches the server once.
TEST_F(MainSceneTest, TheMenuStoresThreeHintsAtStartOnlyWhenNoBalanceIsStored) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    int after;
  };
  for (const Case& c : {Case{"absent", std::nullopt, 3}, Case{"spent", 0, 0}, Case{"rewarded", 6, 6}}) {
    SCOPED_TRACE(c.name);
    // The old scene goes before the key is changed, so the scene built below is the one that finds
    // the case's starting state.
    scene_.reset();
    engine::Prefs().DeleteKey(sudoku::HintGift::Key);
    // Tests whether there is a value, not whether it is nonzero: "spent" stores a 0, while
    // "absent" leaves the key deleted.
    if (c.stored) sudoku::HintGift::SetCount(*c.stored);
    scene_ = std::make_unique<sudoku::MainScene>(sudoku::MainScene::Options{.online = false});
    ASSERT_TRUE(engine::Prefs().HasKey(sudoku::HintGift::Key));
    // The default of -1 equals none of the expected balances, so a missing key cannot pass for a
    // spent one.
    EXPECT_EQ(engine::Prefs().GetInt(sudoku::HintGift::Key, -1), c.after);
  }
}

TEST_F(MainSceneTest, OverlappingRefreshesSendEachPendingScoreOnce) {
  SaveProfile("Tester", 2);
  auto& scene = Scene();
  AllowAnalytics();
  Settle();
  // No Settle between the clicks, so a win arrives while the refresh of the one before may still
  // be running.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(scene.winButton->Click());
  Settle();
  // One more refresh after the scores have gone out; a score sent again here would push the total
  // above three games' worth.
  scene.leaderboard->Initialize();
  Settle();
  // Asks the server itself instead of a board, so what counts is the score that arrived, not the
  // one displayed.
  auto own = online_->Server().Score("global", Controller().CurrentSession()->UserId());
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(*own, 3 * sudoku::MainScene::WonGameScore);
  EXPECT_EQ(engine::Prefs().GetInt("leaderboardScore", -1), 0);
}

}  // namespace
}  // namespace screens_test
