#include "api/config/crosspromotion/CrossPromotionRestControllerV2Api.h"

namespace Velmo::BCrossPromotionApi::Api {

VELMO_OPERATION(CrossPromotionRestControllerV2Api, Award, .verb = Verb::Put, .path = "/v2/cross-promotions/award",
                .parameters = {{"game", Place::Query}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(CrossPromotionRestControllerV2Api, AwardTargetGame, .verb = Verb::Put,
                .path = "/v2/cross-promotions/award-target", .identity = Identity::GameIdAndBearer);
// A POST without a body: no Content-Type, only the query.
VELMO_OPERATION(CrossPromotionRestControllerV2Api, Create, .verb = Verb::Post, .path = "/v2/cross-promotions",
                .parameters = {{"game", Place::Query}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(CrossPromotionRestControllerV2Api, Delete, .verb = Verb::Delete, .path = "/v2/cross-promotions",
                .parameters = {{"game", Place::Query}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(CrossPromotionRestControllerV2Api, FindAll, .verb = Verb::Get, .path = "/v2/cross-promotions",
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(CrossPromotionRestControllerV2Api, Launch, .verb = Verb::Put, .path = "/v2/cross-promotions/launch",
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(CrossPromotionRestControllerV2Api, ListCrossPromotionInfos, .verb = Verb::Get,
                .path = "/v2/cross-promotions/promotions", .identity = Identity::GameIdAndBearer);
// Accepts the event stream too; this copy's Accept rule then sends "application/json" alone.
VELMO_OPERATION(CrossPromotionRestControllerV2Api, ListenEvents, .verb = Verb::Get,
                .path = "/v2/cross-promotions/listen/{deviceId}", .parameters = {{"deviceId", Place::Path, true}},
                .identity = Identity::GameIdAndBearer, .accepts = {"application/json", "text/event-stream"});
VELMO_ENDPOINT_DEFINITIONS(CrossPromotionRestControllerV2Api, VELMO_CROSS_PROMOTION_REST_CONTROLLER_V2_OPERATIONS)

}  // namespace Velmo::BCrossPromotionApi::Api
