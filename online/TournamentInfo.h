#pragma once
#include <cstdint>
#include <string>

#include "online/TournamentStatus.h"
#include "platform/gameserver/ApiTypes.h"

namespace sudoku {

// What the game knows of the current tournament; copied whole whenever it is handed on. Times
// are Unix seconds (UTC).
struct TournamentInfo {
  TournamentStatus status = TournamentStatus::OFFLINE;
  gameserver::ApiLeaderboardRecordList tournamentRecords;
  std::string tournamentId;
  bool justJoint = false;
  int32_t endActive = 0;
  int32_t remainingTime = 0;
  int32_t serverNow = 0;
  int32_t endTime = 0;
  int32_t rank = 0;
};

}  // namespace sudoku
