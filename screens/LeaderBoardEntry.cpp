/*
 * Turns server ranking records into entries sorted by score, highest first. Records with an
 * unreadable score or rank are skipped, and one warning gives their number.
 */
#include "screens/LeaderBoardEntry.h"

#include <algorithm>

#include "online/AvatarManager.h"
#include "online/RecordReader.h"
#include "platform/engine/EngineLog.h"

namespace sudoku {

std::vector<LeaderBoardEntry> LeaderBoardEntry::FromRecords(const std::vector<gameserver::ApiLeaderboardRecord>& records,
                                                            const std::string& avatarKey) {
  auto ownNickname = AvatarManager::GetNickname();
  std::vector<LeaderBoardEntry> entries;
  size_t leftOut = 0;
  for (const auto& record : records) {
    auto score = RecordReader::ReadScore(record.Score);
    auto rank = RecordReader::ParseInteger(record.Rank);
    if (!score || !rank) {
      ++leftOut;
      continue;
    }
    auto owner = RecordReader::ReadMetadata(record.Metadata, avatarKey);
    LeaderBoardEntry entry;
    entry.nickname = owner.nickname;
    // A record counts as the player's own when the nicknames match, and then shows the avatar
    // selected locally. For others an id below 1 becomes -1: 0 gives -1, while 5 stays 5.
    entry.avatarID = owner.nickname == ownNickname ? AvatarManager::GetSelectedAvatarId()
                                                   : (owner.avatar < 1 ? -1 : owner.avatar);
    entry.score = *score;
    entry.rank = *rank;
    entries.push_back(std::move(entry));
  }
  if (leftOut)
    engine::EngineLog::Warning("Ranking records left out, score or rank not a number: " + std::to_string(leftOut));
  // Stable, so equal scores keep the order of the records. The rank stays as the server sent it
  // and is not recomputed.
  std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.score > b.score; });
  return entries;
}

}  // namespace sudoku
