/*
 * Defines the cross-promotion operations from the header's list, which sets each one's method,
 * path and parameters.
 */
#include "api/config/crosspromotion/CrossPromotionRestControllerV2Api.h"

namespace Velmo::BCrossPromotionApi::Api {

VELMO_ENDPOINT_DEFINITIONS(CrossPromotionRestControllerV2Api, VELMO_CROSS_PROMOTION_REST_CONTROLLER_V2_OPERATIONS)

}  // namespace Velmo::BCrossPromotionApi::Api
