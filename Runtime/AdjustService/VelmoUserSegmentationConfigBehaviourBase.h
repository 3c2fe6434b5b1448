#pragma once
#include "Runtime/AdjustService/IVelmoUserSegmentationConfigApplier.h"
#include "platform/engine/Behaviour.h"

namespace Velmo {

// A scene component of the game that changes the user segmentation's settings.
class VelmoUserSegmentationConfigBehaviourBase : public engine::Behaviour, public IVelmoUserSegmentationConfigApplier {
 public:
  void Apply(VelmoUserSegmentationConfig& config) override = 0;
};

}  // namespace Velmo
