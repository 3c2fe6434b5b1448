#pragma once
#include "integration/CrossPromo/CrossPromoControllerFor.h"

namespace Velmo::CrossPromo::Scripts {

// The service runtime's cross-promotion list and video cache, apart from the game's.
class CrossPromoController final
    : public VelmoStudio::VelmoLibs::CrossPromo::CrossPromoControllerFor<CrossPromoController> {};

}  // namespace Velmo::CrossPromo::Scripts
