#pragma once
#include "integration/CrossPromo/CrossPromoScriptCore.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {

// The game's cross-promotion card: reads the game's controller and hides itself while ads may
// not be shown.
class CrossPromoScript final : public CrossPromoScriptCore {
 public:
  using CrossPromoScriptCore::CrossPromoScriptCore;

 protected:
  CrossPromoControllerCore* Controller() const override;
  bool MayShow() const override;
};

}  // namespace VelmoStudio::VelmoLibs::CrossPromo
