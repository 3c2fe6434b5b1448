#pragma once
#include <chrono>

namespace firebase {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// What the SDK knows about the last fetch.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  // The last successful fetch (the epoch before the first).
  std::chrono::system_clock::time_point fetchTime{};
  // Fetching is refused until then.
  std::chrono::system_clock::time_point throttledEndTime{};
};

}  // namespace firebase
