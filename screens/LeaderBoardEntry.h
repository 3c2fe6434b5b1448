#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gameserver/ApiTypes.h"

namespace sudoku {

// One row of a ranking screen, read from a leaderboard record.
struct LeaderBoardEntry {
  std::string nickname;
  int avatarID = -1;  // -1: no picture known, the screens show their stand-in
  int64_t score = 0;
  int64_t rank = 0;

  // The entries of the records, highest score first. Nickname and avatar come from each record's
  // metadata (the avatar under avatarKey; below 1 reads as unknown), except that a record with the
  // player's own nickname shows the player's selected avatar. A record whose score or rank is not
  // a number is left out, and one line tells how many were.
  static std::vector<LeaderBoardEntry> FromRecords(const std::vector<gameserver::ApiLeaderboardRecord>& records,
                                                   const std::string& avatarKey);
};

}  // namespace sudoku
