#pragma once
#include <functional>

namespace adnetwork {

// The ad-network SDK's update-time executor: runs an action on the main loop at its next frame,
// posted from any thread (dropped once the loop is gone).
class MobileAdsEventExecutor {
 public:
  static void ExecuteInUpdate(std::function<void()> action);
};

}  // namespace adnetwork
