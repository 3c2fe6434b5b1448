#pragma once
#include "integration/CrossPromo/CrossPromoScriptCore.h"

namespace Velmo::CrossPromo::Scripts {

// The service runtime's cross-promotion card: reads the runtime's controller and, when
// isLogFirebaseEvent is set, sends its show and click events.
class CrossPromoScript final : public VelmoStudio::VelmoLibs::CrossPromo::CrossPromoScriptCore {
 public:
  using CrossPromoScriptCore::CrossPromoScriptCore;

 protected:
  VelmoStudio::VelmoLibs::CrossPromo::CrossPromoControllerCore* Controller() const override;
  void OnVideoShown() override;
  void OnTapped() override;
};

}  // namespace Velmo::CrossPromo::Scripts
