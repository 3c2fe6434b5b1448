#pragma once
#include "Runtime/AdjustService/VelmoUserSegmentationConfigBehaviourBase.h"

namespace sudoku {

// The game's keys and event names under which attribution reaches analytics, and its check that
// the remote configuration already reflects the user property. Handed to the start-up component.
class VelmoUserSegmentationConfigBehaviour final : public Velmo::VelmoUserSegmentationConfigBehaviourBase {
 public:
  void Apply(Velmo::VelmoUserSegmentationConfig& config) override;
};

}  // namespace sudoku
