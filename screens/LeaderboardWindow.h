#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/SingletonBehaviour.h"
#include "screens/ScreenLayout.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiCanvas.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiText.h"
#include "platform/gameserver/ApiTypes.h"
#include "screens/LeaderBoardEntry.h"
#include "screens/RankingBoard.h"

namespace sudoku {

// The global leaderboard screen of the main scene: the top records with rank, avatar, nickname
// and score, the player's row highlighted, and a pinned row for a player ranked below the top.
// It builds its layout below the parent it is given (the scene's UI root by default).
class LeaderboardWindow final : public SingletonBehaviour<LeaderboardWindow> {
 public:
  using LeaderBoardEntry = sudoku::LeaderBoardEntry;
  struct PinnedRow {
    std::string rank, score;
    int avatarId = -1;
    std::string nickname;
  };

  explicit LeaderboardWindow(engine::UiNode* parent = nullptr);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A refresh of the ranking through the game-server layer; returns at once.
  void Initialize();
  void OnSceneLoaded(const std::string& scene);
  void UpdateUI(const gameserver::ApiLeaderboardRecordList& records);
  static std::vector<LeaderBoardEntry> GetLeaderboardEntries(const gameserver::ApiLeaderboardRecordList& records);
  void UpdateGlobalOwnerRecord(const std::string& position, const std::string& score, int avatarId,
                               const std::string& nickname);
  void HighlightNonCompetetiveUser(const std::string& rank, const std::string& score, int avatarId,
                                   const std::string& nickname);
  void HighlightEntry(int row) { board.HighlightEntry(row); }
  void DeHighlightEntry(int row) { board.DeHighlightEntry(row); }
  void SetObjectColor();
  void AssignTexts(const std::string& objectName) { board.scoreTexts = board.TextsNamed(objectName); }
  void AssignImages(const std::string& objectName) { board.bgImages = board.ImagesNamed(objectName); }

  const std::vector<LeaderBoardEntry>& Entries() const { return leaderBoardEntries; }
  const std::optional<gameserver::ApiLeaderboardRecordList>& LastRecords() const { return lastRecords; }
  const std::optional<PinnedRow>& Pinned() const { return pinnedRow; }
  int lastHighlightedEntry() const { return board.lastHighlightedEntry; }

  // The layout.
  engine::UiCanvas* canvas = nullptr;
  engine::UiImage* background = nullptr;
  engine::UiImage* backArrow = nullptr;
  engine::UiText* backText = nullptr;
  engine::UiText* top100Text = nullptr;
  engine::UiText* leaderboardText = nullptr;
  engine::UiText* loadingText = nullptr;
  engine::UiImage* crownImage = nullptr;
  engine::UiImage* userRankMask = nullptr;
  RankingBoard board;

 private:
  // The controller's read of the top records and the player's own: the ranking, and a pinned row
  // for a player ranked below the first hundred.
  void ShowRecords(const gameserver::ApiLeaderboardRecordList& top, const gameserver::ApiLeaderboardRecordList& own);

  ScreenLayout<engine::UiCanvas> layout_;
  std::optional<gameserver::ApiLeaderboardRecordList> lastRecords;
  std::vector<LeaderBoardEntry> leaderBoardEntries;
  std::optional<PinnedRow> pinnedRow;
  engine::Subscription readySubscription_, sceneSubscription_, recordsSubscription_;
};

}  // namespace sudoku
