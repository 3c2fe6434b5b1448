/*
 * Expands the header's list of three ad unit ids into AdUnitTriple's definitions.
 */
#include "api/game/AdUnitTriple.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(AdUnitTriple, VELMO_GAME_AD_UNIT_TRIPLE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
