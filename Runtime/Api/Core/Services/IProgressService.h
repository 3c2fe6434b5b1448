#pragma once
#include "platform/engine/Task.h"

namespace Velmo::Api::Core::Services {

// Reports the player's progress to the back end.
class IProgressService {
 public:
  virtual ~IProgressService() = default;
  virtual engine::Task<void> SendLevelCompleteEventAsync(int level) = 0;
  virtual engine::Task<void> SendExtraLevelCompleteEventAsync(int level) = 0;
  virtual engine::Task<void> SendRewardedWatchedInfoEventAsync(int rewardCount) = 0;
};

}  // namespace Velmo::Api::Core::Services
