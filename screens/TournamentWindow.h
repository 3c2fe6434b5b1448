#pragma once
#include <optional>
#include <vector>

#include "app/SingletonBehaviour.h"
#include "screens/ScreenLayout.h"
#include "online/TournamentInfo.h"
#include "platform/engine/UiCanvas.h"
#include "screens/LeaderBoardEntry.h"
#include "screens/RankingBoard.h"

namespace sudoku {

// The tournament ranking screen of the main scene, behind the tournament tab: the ranking while
// a competition runs, with the player's row highlighted or pinned below, and the entries of the
// results that the popup and the banner read.
class TournamentWindow final : public SingletonBehaviour<TournamentWindow> {
 public:
  explicit TournamentWindow(engine::UiNode* parent = nullptr);
  void Awake() override;
  void OnDestroy() override;

  void UpdateUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                const std::string& tournamentId, bool justJoint, int32_t endActive, int32_t remainingTime,
                int32_t serverNow, int32_t endTime, int32_t rank);
  // The first three entries, or none when the ranking holds fewer.
  std::optional<std::vector<LeaderBoardEntry>> GetTopUsers() const;
  std::optional<LeaderBoardEntry> GetWinner() const;
  void ShowWindow(bool open) { tournamentCanvas->SetShown(open); }
  void SetObjectColor();
  void AssignTexts(const std::string& objectName) { board.scoreTexts = board.TextsNamed(objectName); }
  void AssignImages(const std::string& objectName) { board.bgImages = board.ImagesNamed(objectName); }

  const std::vector<LeaderBoardEntry>& Entries() const { return leaderBoardEntries; }
  const std::optional<TournamentInfo>& LastInfo() const { return lastInfo; }
  int lastHighlightedEntry() const { return board.lastHighlightedEntry; }

  engine::UiCanvas* tournamentCanvas = nullptr;
  engine::UiImage* background = nullptr;
  engine::UiText* loadingText = nullptr;
  engine::UiText* weekText = nullptr;
  engine::UiImage* userRankMask = nullptr;
  RankingBoard board;

 private:
  void FillRows(const gameserver::ApiLeaderboardRecordList& records);
  void ShowOwnRow(int position);

  ScreenLayout<engine::UiCanvas> layout_;
  std::optional<TournamentInfo> lastInfo;
  std::vector<LeaderBoardEntry> leaderBoardEntries;
};

}  // namespace sudoku
