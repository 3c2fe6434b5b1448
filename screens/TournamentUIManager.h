#pragma once
#include <optional>

#include "app/SingletonBehaviour.h"
#include "online/TournamentInfo.h"

namespace sudoku {

// Receives every tournament state the manager applies and hands it to the tournament screens,
// the ranking window first (the reward test reads its entries).
class TournamentUIManager final : public SingletonBehaviour<TournamentUIManager> {
 public:
  void UpdateTournamentUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                          const std::string& tournamentId, bool justJoint, int32_t endActive, int32_t remainingTime,
                          int32_t serverNow, int32_t endTime, int32_t rank);

  const std::optional<TournamentInfo>& LastInfo() const { return lastInfo; }
  int UpdateCount() const { return updates; }

 private:
  std::optional<TournamentInfo> lastInfo;
  int updates = 0;
};

}  // namespace sudoku
