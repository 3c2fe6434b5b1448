#pragma once
#include <functional>

#include "platform/engine/Task.h"

namespace Velmo {

// The player's data-deletion request. The game plugs its own online-data deletion in as
// DeleteGameDataAsync; the deletion flow calls it.
class VelmoPrivacy {
 public:
  using GameDataDeletion = std::function<engine::Task<void>()>;

  // The game's deletion hook, or an empty function when the game set none.
  static GameDataDeletion DeleteGameDataAsync();
  // Replaces any earlier hook. Main thread.
  static void SetDeleteGameDataAsync(GameDataDeletion hook);
};

}  // namespace Velmo
