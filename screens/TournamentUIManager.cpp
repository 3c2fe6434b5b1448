#include "screens/TournamentUIManager.h"

#include "screens/TournamentWindow.h"

namespace sudoku {

void TournamentUIManager::UpdateTournamentUI(TournamentStatus status,
                                             const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                                             const std::string& tournamentId, bool justJoint, int32_t endActive,
                                             int32_t remainingTime, int32_t serverNow, int32_t endTime, int32_t rank) {
  lastInfo = TournamentInfo{status, tournamentRecords, tournamentId, justJoint, endActive,
                            remainingTime, serverNow, endTime, rank};
  ++updates;
  if (auto* window = TournamentWindow::instance())
    window->UpdateUI(status, tournamentRecords, tournamentId, justJoint, endActive, remainingTime, serverNow, endTime,
                     rank);
}

}  // namespace sudoku
