#pragma once

namespace Velmo {

class VelmoUserSegmentationConfig;

// The game's change to the user segmentation's settings, applied before the service starts.
class IVelmoUserSegmentationConfigApplier {
 public:
  virtual ~IVelmoUserSegmentationConfigApplier() = default;
  virtual void Apply(VelmoUserSegmentationConfig& config) = 0;
};

}  // namespace Velmo
