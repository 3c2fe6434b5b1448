#include "screens/TournamentWindow.h"

namespace sudoku {

void TournamentWindow::UpdateUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                                const std::string& tournamentId, bool justJoint, int32_t endActive,
                                int32_t remainingTime, int32_t serverNow, int32_t endTime, int32_t rank) {
  lastInfo = TournamentInfo{status, tournamentRecords, tournamentId, justJoint, endActive,
                            remainingTime, serverNow, endTime, rank};
  if (status == TournamentStatus::COMPETITION || status == TournamentStatus::RESULT)
    leaderBoardEntries = LeaderBoardEntry::FromRecords(tournamentRecords.Records, "avatarID");
}

std::optional<std::vector<LeaderBoardEntry>> TournamentWindow::GetTopUsers() const {
  if (leaderBoardEntries.size() < 3) return std::nullopt;
  return std::vector<LeaderBoardEntry>(leaderBoardEntries.begin(), leaderBoardEntries.begin() + 3);
}

}  // namespace sudoku
