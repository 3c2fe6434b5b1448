#pragma once
#include <optional>
#include <vector>

#include "app/SingletonBehaviour.h"
#include "online/TournamentInfo.h"
#include "screens/LeaderBoardEntry.h"

namespace sudoku {

// The tournament ranking screen of the main scene. It keeps the entries of the last ranking it
// was given while a competition runs or its results show.
class TournamentWindow final : public SingletonBehaviour<TournamentWindow> {
 public:
  void UpdateUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                const std::string& tournamentId, bool justJoint, int32_t endActive, int32_t remainingTime,
                int32_t serverNow, int32_t endTime, int32_t rank);
  // The first three entries, or none when the ranking holds fewer.
  std::optional<std::vector<LeaderBoardEntry>> GetTopUsers() const;

  const std::vector<LeaderBoardEntry>& Entries() const { return leaderBoardEntries; }
  const std::optional<TournamentInfo>& LastInfo() const { return lastInfo; }

 private:
  std::optional<TournamentInfo> lastInfo;
  std::vector<LeaderBoardEntry> leaderBoardEntries;
};

}  // namespace sudoku
