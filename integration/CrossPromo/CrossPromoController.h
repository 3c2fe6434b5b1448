#pragma once
#include "integration/CrossPromo/CrossPromoControllerFor.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {

// The game's cross-promotion list and video cache.
class CrossPromoController final : public CrossPromoControllerFor<CrossPromoController> {};

}  // namespace VelmoStudio::VelmoLibs::CrossPromo
