/*
 * Describes the game record from its member list, with decoding routed through the constructor.
 */
#include "api/config/crosspromotion/Game.h"

namespace Velmo::BCrossPromotionApi::Model {

VELMO_MODEL_DESCRIPTION(Game, VELMO_CROSS_PROMOTION_GAME_MEMBERS, .DecodesThroughConstructor())

}  // namespace Velmo::BCrossPromotionApi::Model
