#pragma once
#include <optional>

#include "platform/adnetwork/AdRequest.h"

namespace Velmo::AdService::Adapters::AdMob {

// Builds every ad-network request. The do-not-sell choice is read at each call, so a change
// reaches the next request without a restart; the request then carries restricted data
// processing. Main thread.
class AdMobAdRequests {
 public:
  static constexpr char RestrictedDataProcessingKey[] = "rdp";

  // A new request: "rdp" = "1" under do-not-sell, no extras otherwise. The first call and every
  // change of the flag write one line to the engine log.
  static adnetwork::AdRequest Create();

  // Forgets the value last logged, as a new process would.
  static void ResetForTesting() { s_lastLoggedDoNotSell.reset(); }

 private:
  static inline std::optional<bool> s_lastLoggedDoNotSell;
};

}  // namespace Velmo::AdService::Adapters::AdMob
