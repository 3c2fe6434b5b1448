#pragma once

namespace Velmo::AdService::Core {

class VelmoAdServiceConfig;

// The game's changes to the ad-service configuration.
class IVelmoAdServiceConfigApplier {
 public:
  virtual ~IVelmoAdServiceConfigApplier() = default;
  virtual void Apply(VelmoAdServiceConfig& config) = 0;
};

}  // namespace Velmo::AdService::Core
