/*
 * Checks when the score of a win is kept as pending in the preferences. The leaderboard score
 * needs a saved nickname and an avatar from the list; the tournament score also needs a running
 * competition. The managers are components that each test creates when it wants them, and the
 * scores add up from call to call, so the order of the steps decides the sums.
 */
#include "online/AvatarManager.h"
#include "online/TournamentManager.h"
#include "save/SudokuUtility.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using sudoku::AvatarManager;
using sudoku::SudokuUtility;

namespace {

class SudokuUtilityTest : public testing_support::EngineFixture {
 protected:
  // The fallback of -1 tells a score that was not written from a score of 0.
  int Pending(const std::string& key) { return engine::Prefs().GetInt(key, -1); }
};

TEST_F(SudokuUtilityTest, AWinCountsOnlyWithAProfileAndForTheTournamentOnlyInACompetition) {
  auto profile = engine::GameObject::Create("AvatarManager");
  auto& avatars = profile->AddComponent<AvatarManager>();
  EXPECT_GE(avatars.Avatars().size(), 12u);

  AvatarManager::SaveNickname("Solver7");
  SudokuUtility::LogScoreAsync(50);
  EXPECT_EQ(Pending("leaderboardScore"), -1) << "a nickname without an avatar is no profile";
  EXPECT_FALSE(avatars.IsUserSaved());

  AvatarManager::SetSelectedAvatar(3);
  ASSERT_TRUE(avatars.IsUserSaved());
  EXPECT_EQ(avatars.GetSelectedAvatar(), avatars.GetAvatar(3));
  SudokuUtility::LogScoreAsync(50);
  SudokuUtility::LogScoreAsync(20);
  // 50 + 20: the first 50, logged before the avatar was chosen, is not added later.
  EXPECT_EQ(Pending("leaderboardScore"), 70);
  EXPECT_EQ(Pending("tournamentScore"), -1) << "no tournament manager, no competition";

  auto object = engine::GameObject::Create("TournamentManager");
  auto& manager = object->AddComponent<sudoku::TournamentManager>();
  // Gives the new component time to start before its state is relied on.
  RunFor(20ms);
  SudokuUtility::LogScoreAsync(5);
  EXPECT_EQ(Pending("tournamentScore"), -1) << "OFFLINE is no competition";
  engine::RunToCompletion(manager.InitializeWithStatus(R"({"exist":true})"), 1s);
  SudokuUtility::LogScoreAsync(5);
  EXPECT_EQ(Pending("tournamentScore"), -1) << "JOIN is no competition";
  // 70 + 5 + 5: the leaderboard goes on counting in both states that are no competition for the
  // tournament.
  EXPECT_EQ(Pending("leaderboardScore"), 80);
}

TEST_F(SudokuUtilityTest, AStoredAvatarOutsideTheListReadsAsNoAvatarWithoutThrowing) {
  auto profile = engine::GameObject::Create("AvatarManager");
  auto& avatars = profile->AddComponent<AvatarManager>();
  AvatarManager::SaveNickname("Solver7");
  // 12 is the first index past the list, whose last is 11. The last value is the smallest int,
  // written as a subtraction because 2147483648 does not fit an int literal.
  for (int stored : {12, 1000, -2, -2147483647 - 1}) {
    SCOPED_TRACE(stored);
    AvatarManager::SetSelectedAvatar(stored);
    EXPECT_EQ(avatars.GetSelectedAvatar(), std::nullopt);
    EXPECT_FALSE(avatars.IsUserSaved());
    EXPECT_NO_THROW(SudokuUtility::LogScoreAsync(50));
    EXPECT_EQ(Pending("leaderboardScore"), -1);
  }
  AvatarManager::SetSelectedAvatar(11);
  EXPECT_EQ(avatars.GetSelectedAvatar(), avatars.GetAvatar(11));
  SudokuUtility::LogScoreAsync(50);
  EXPECT_EQ(Pending("leaderboardScore"), 50);
}

}  // namespace
