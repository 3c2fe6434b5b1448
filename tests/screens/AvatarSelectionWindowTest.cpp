/*
 * Drives the avatar window through its widgets, as a player would, and checks both what is shown
 * and what is stored. Each test calls Scene() before it touches a widget; anything that must
 * already be stored or seeded is set up before that. Picking an avatar stores it at once, while
 * the nickname is stored by saving, and the save button needs both. Saving closes the window,
 * starts the online gate and shows the leaderboard, which the last two tests follow further.
 */
#include "app/SoundManager.h"
#include "app/ThemeManager.h"
#include "online/AvatarManager.h"
#include "online/NakamaConsentGate.h"
#include "screens/AvatarSelectionWindow.h"
#include "screens/LeaderboardWindow.h"
#include "screens/TabbedPane.h"
#include "tests/support/ScreensFixture.h"

using sudoku::AvatarManager;

namespace screens_test {
namespace {

class AvatarSelectionWindowTest : public ScreensFixture {
 protected:
  sudoku::AvatarSelectionWindow& Window() { return *scene_->avatarWindow; }
  bool CanSave() { return Window().saveButton->interactable(); }
  // The assertion returns only from this helper: a failed press is recorded, but the calling test
  // goes on.
  void Pick(size_t i) { ASSERT_TRUE(Window().avatarButtons[i]->Press()); }
  // Collects the index of each visible frame, so two frames at once, or none, show up in the
  // comparison.
  std::vector<size_t> Frames() {
    std::vector<size_t> shown;
    for (size_t i = 0; i < Window().selectionBorders.size(); ++i)
      if (Window().selectionBorders[i]->activeSelf()) shown.push_back(i);
    return shown;
  }
};

TEST_F(AvatarSelectionWindowTest, OpensWithoutAProfileShowingEveryAvatar) {
  Scene();
  ASSERT_TRUE(Window().IsShown());
  auto text = Visible(*Window().canvas);
  EXPECT_NE(text.find("( ) Avatar 0\n  [Avatars/avatar_00]"), std::string::npos) << text;
  EXPECT_NE(text.find("[Avatars/avatar_11]"), std::string::npos);
  EXPECT_NE(text.find("<Save (off)>"), std::string::npos);
  EXPECT_EQ(Window().sudokuIcon->sprite().name, "Icons/sudoku_icon_light");
  EXPECT_EQ(Window().selectionBorders[4]->color(), sudoku::ThemeManager::ThemeMainSce.avatarSelectionColor);
}

TEST_F(AvatarSelectionWindowTest, SaveButtonFollowsTheNicknameAndTheAvatar) {
  Scene();
  ASSERT_TRUE(Window().usernameField->Type("Solver7"));
  EXPECT_FALSE(CanSave()) << "no avatar yet";
  Pick(1);
  EXPECT_TRUE(CanSave());
  EXPECT_EQ(AvatarManager::GetSelectedAvatarId(), 1) << "an avatar is stored at once";
  // One step back for each of the seven characters of "Solver7".
  for (int i = 0; i < 7; ++i) Window().usernameField->Backspace();
  EXPECT_FALSE(CanSave()) << "an empty nickname";
  Window().usernameField->Type("  ");
  EXPECT_TRUE(CanSave()) << "blanks count as a nickname";
  // Clears the blanks first, so the limit is measured from an empty field: of the 26 letters
  // typed, the 16 from A to P remain.
  Window().usernameField->SetText("");
  Window().usernameField->Type("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(Window().usernameField->text(), "ABCDEFGHIJKLMNOP") << "typing stops at the field's limit";
}

TEST_F(AvatarSelectionWindowTest, OneSelectionFrameAtATime) {
  Scene();
  Pick(1);
  EXPECT_EQ(Frames(), std::vector<size_t>{1});
  Pick(3);
  EXPECT_EQ(Frames(), std::vector<size_t>{3});
  // The buttons act as a group: picking the fourth switches the second off, not just its frame.
  EXPECT_FALSE(Window().avatarButtons[1]->isOn());
  EXPECT_EQ(AvatarManager::GetSelectedAvatarId(), 3);
}

TEST_F(AvatarSelectionWindowTest, StoredAvatarCountsButShowsNoFrame) {
  // Has to be stored before the scene is built, to stand for a choice made earlier.
  AvatarManager::SetSelectedAvatar(5);
  Scene();
  // Frames answer to a press in this window, while the save button looks at the stored avatar.
  // With a nickname typed, saving is therefore possible without any frame.
  EXPECT_TRUE(Frames().empty());
  Window().usernameField->Type("Solver7");
  EXPECT_TRUE(CanSave());
}

// Saving starts online play once; a second save stores the new nickname; once the session is
// ready the leaderboard shows the player.
TEST_F(AvatarSelectionWindowTest, SavingTwiceStartsTheGateOnceAndTheLeaderboardRefreshes) {
  // One other score of 500 puts the player, who has 0, in second place in the text checked at the
  // end.
  Seed("global", {500});
  Scene();
  Window().usernameField->Type("Solver7");
  Pick(2);
  ASSERT_TRUE(Window().saveButton->Click());
  EXPECT_FALSE(Window().IsShown());
  EXPECT_EQ(AvatarManager::GetNickname(), "Solver7");
  EXPECT_TRUE(sudoku::NakamaConsentGate::IsStarted());
  EXPECT_TRUE(scene_->leaderboard->canvas->IsShown());

  // Opened again by hand, as the first save closed the window.
  Window().Show();
  Window().usernameField->SetText("Solver8");
  ASSERT_TRUE(Window().saveButton->Click());
  EXPECT_EQ(AvatarManager::GetNickname(), "Solver8");

  // Consent comes after both saves, so the single sign-in counted below stands for the two of
  // them.
  AllowAnalytics();
  Settle();
  ASSERT_TRUE(Controller().IsInitialized());
  EXPECT_EQ(server_->Count(gameserver::CallKind::AuthenticateCustom), 1u) << "one sign-in";
  scene_->tabbedPane->SelectTab(sudoku::TabbedPane::LeaderboardTab, false);
  auto text = Visible(*scene_->leaderboard->canvas);
  // A row reads as place, picture, nickname and score. It must show the second nickname and the
  // avatar picked before the first save.
  EXPECT_NE(text.find("2.\n[Avatars/avatar_02]\nSolver8\n0\n"), std::string::npos) << text;
}

TEST_F(AvatarSelectionWindowTest, LeaderboardStartupWaitsForTheFrameEndAndBindsTabsOnce) {
  Scene();
  auto& tabs = *scene_->tabbedPane;
  tabs.StartSelectLeaderboardStartup();
  EXPECT_NE(tabs.selectedTab(), sudoku::TabbedPane::LeaderboardTab) << "not before the end of the frame";
  Frame();
  EXPECT_EQ(tabs.selectedTab(), sudoku::TabbedPane::LeaderboardTab);
  // A second startup selects the tab again but must not bind the buttons again, so the count below
  // stays at 1.
  tabs.StartSelectLeaderboardStartup();
  Frame();
  EXPECT_EQ(tabs.TabButtonInitializations(), 1);
  // One click sound for each of the two startups; it is read before the real click on the first
  // tab.
  EXPECT_EQ(sudoku::SoundManager::Played(), (std::vector<std::string>{"click", "click"}));
  ASSERT_TRUE(tabs.tabButtons[0]->Click());
  EXPECT_EQ(tabs.selectedTab(), 0);
  EXPECT_FALSE(scene_->leaderboard->canvas->IsVisible());
}

}  // namespace
}  // namespace screens_test
