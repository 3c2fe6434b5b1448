/*
 * Describes the profile record from its member list, with decoding routed through the constructor.
 */
#include "api/config/crosspromotion/Profile.h"

namespace Velmo::BCrossPromotionApi::Model {

VELMO_MODEL_DESCRIPTION(Profile, VELMO_CROSS_PROMOTION_PROFILE_MEMBERS, .DecodesThroughConstructor())

}  // namespace Velmo::BCrossPromotionApi::Model
