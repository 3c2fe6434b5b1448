#include "screens/LeaderboardWindow.h"

namespace sudoku {

void LeaderboardWindow::UpdateUI(const gameserver::ApiLeaderboardRecordList& records) {
  lastRecords = records;
  leaderBoardEntries = LeaderBoardEntry::FromRecords(records.Records, "avatar");
}

void LeaderboardWindow::HighlightNonCompetetiveUser(const std::string& rank, const std::string& score, int avatarId,
                                                    const std::string& nickname) {
  pinnedRow = PinnedRow{rank, score, avatarId, nickname};
}

}  // namespace sudoku
