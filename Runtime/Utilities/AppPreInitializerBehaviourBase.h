#pragma once
#include "Runtime/Utilities/IAppPreInitializer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

namespace Velmo::Utilities {

// A scene object of the first scene that is a start-up hook of the game.
class AppPreInitializerBehaviourBase : public engine::Behaviour, public IAppPreInitializer {
 public:
  engine::Task<void> InitializeAsync() override = 0;
};

}  // namespace Velmo::Utilities
