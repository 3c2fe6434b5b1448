#pragma once
#include "Runtime/AdService/Core/IVelmoAdServiceConfigApplier.h"
#include "platform/engine/Behaviour.h"

namespace Velmo::AdService::Core {

// The scene component in which the game writes its ad rules; the start-up component holds it.
class VelmoAdServiceConfigBehaviourBase : public engine::Behaviour, public IVelmoAdServiceConfigApplier {
 public:
  void Apply(VelmoAdServiceConfig& config) override = 0;
};

}  // namespace Velmo::AdService::Core
