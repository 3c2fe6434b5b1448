#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/SingletonBehaviour.h"
#include "platform/gameserver/ApiTypes.h"
#include "screens/LeaderBoardEntry.h"

namespace sudoku {

// The global leaderboard screen of the main scene. The online layer hands it the top records
// and, when the player ranks below them, the player's own row.
class LeaderboardWindow final : public SingletonBehaviour<LeaderboardWindow> {
 public:
  struct PinnedRow {
    std::string rank, score;
    int avatarId = -1;
    std::string nickname;
  };

  void UpdateUI(const gameserver::ApiLeaderboardRecordList& records);
  void HighlightNonCompetetiveUser(const std::string& rank, const std::string& score, int avatarId,
                                   const std::string& nickname);

  const std::vector<LeaderBoardEntry>& Entries() const { return leaderBoardEntries; }
  const std::optional<gameserver::ApiLeaderboardRecordList>& LastRecords() const { return lastRecords; }
  const std::optional<PinnedRow>& Pinned() const { return pinnedRow; }

 private:
  std::optional<gameserver::ApiLeaderboardRecordList> lastRecords;
  std::vector<LeaderBoardEntry> leaderBoardEntries;
  std::optional<PinnedRow> pinnedRow;
};

}  // namespace sudoku
