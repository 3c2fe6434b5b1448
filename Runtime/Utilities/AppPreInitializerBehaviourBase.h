#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

namespace Velmo::Utilities {

// A start-up hook of the game, awaited before the runtime's start-up steps begin.
class IAppPreInitializer {
 public:
  virtual ~IAppPreInitializer() = default;
  virtual engine::Task<void> InitializeAsync() = 0;
};

// A scene object of the first scene that is such a hook.
class AppPreInitializerBehaviourBase : public engine::Behaviour, public IAppPreInitializer {
 public:
  engine::Task<void> InitializeAsync() override = 0;
};

}  // namespace Velmo::Utilities
