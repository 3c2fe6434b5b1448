#pragma once
#include "platform/engine/Task.h"

namespace Velmo::Utilities {

// A start-up hook of the game, awaited before the runtime's start-up steps begin.
class IAppPreInitializer {
 public:
  virtual ~IAppPreInitializer() = default;
  virtual engine::Task<void> InitializeAsync() = 0;
};

}  // namespace Velmo::Utilities
