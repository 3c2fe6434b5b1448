#pragma once
#include "Runtime/AdService/Core/VelmoAdServiceConfigBehaviourBase.h"

namespace sudoku {

// The game's ad rules and remote values as the ad service's settings. Every getter reads the
// current value when the ad service asks, so a remote change reaches its next decision.
class VelmoAdServiceConfigBehaviour final : public Velmo::AdService::Core::VelmoAdServiceConfigBehaviourBase {
 public:
  void Apply(Velmo::AdService::Core::VelmoAdServiceConfig& config) override;
};

}  // namespace sudoku
