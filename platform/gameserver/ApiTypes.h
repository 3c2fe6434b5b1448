#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gameserver {

// The account record as the server answers it.
struct ApiUser {
  std::string Id, Username, DisplayName, AvatarUrl, LangTag, Location, Timezone;
  std::string FacebookId;  // empty: no social-network login linked
};
struct ApiAccount {
  ApiUser User;
  std::string CustomId;
  std::vector<std::string> DeviceIds;
};

// One ranking row: score, subscore and rank are decimal texts, as the server sends them.
struct ApiLeaderboardRecord {
  std::string LeaderboardId, OwnerId, Username, Score, Subscore, Metadata, Rank;
};
struct ApiLeaderboardRecordList {
  std::vector<ApiLeaderboardRecord> Records;
  std::vector<ApiLeaderboardRecord> OwnerRecords;  // the records of the owners asked for
  std::string NextCursor, PrevCursor;
};

// How a record write combines with the stored score. NoOverride leaves the board's own
// operator in force.
enum class ApiOverrideOperator { NoOverride = 0, Best = 1, Set = 2, Increment = 3, Decrement = 4 };

struct ApiRpc {
  std::string Id, Payload;
};

// Retries of requests that failed transiently: waits of baseDelay, doubling, at most maxRetries.
struct RetryConfiguration {
  std::chrono::milliseconds baseDelay{500};
  int maxRetries = 3;
  std::function<void(int attempt)> listener;  // told before each retry; may be empty
};

}  // namespace gameserver
