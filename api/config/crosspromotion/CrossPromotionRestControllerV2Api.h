#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/config/crosspromotion/CrossPromotion.h"
#include "api/config/crosspromotion/CrossPromotionClient.h"
#include "api/config/crosspromotion/CrossPromotionInfo.h"
#include "api/config/crosspromotion/SseEmitter.h"

namespace Velmo::BCrossPromotionApi::Api {

using CrossPromotions = std::vector<Model::CrossPromotion>;
using CrossPromotionInfos = std::vector<Model::CrossPromotionInfo>;

// The cross-promotion service under "/v2/cross-promotions": creating, listing, awarding, launching
// and deleting cross-promotions between games, the entries to display, and the listen resource of a
// device. No operation has a body; "game" is a UUID, so it is always sent. Delete and Launch
// return nothing (their with-response forms an untyped record). Every request sends the game-id
// header and the bearer token. ListenEvents accepts the event stream too; this copy's Accept rule
// then sends "application/json" alone.
#define VELMO_CROSS_PROMOTION_REST_CONTROLLER_V2_OPERATIONS(X)                                              \
  X(Model::CrossPromotion, Award, (Put, "/v2/cross-promotions/award"), (Velmo::Client::Uuid, game, Query))  \
  X(Model::CrossPromotion, AwardTargetGame, (Put, "/v2/cross-promotions/award-target"))                     \
  X(Model::CrossPromotion, Create, (Post, "/v2/cross-promotions"), (Velmo::Client::Uuid, game, Query))      \
  X(void, Delete, (Delete, "/v2/cross-promotions"), (Velmo::Client::Uuid, game, Query))                     \
  X(CrossPromotions, FindAll, (Get, "/v2/cross-promotions"))                                                \
  X(void, Launch, (Put, "/v2/cross-promotions/launch"))                                                     \
  X(CrossPromotionInfos, ListCrossPromotionInfos, (Get, "/v2/cross-promotions/promotions"))                 \
  X(Model::SseEmitter, ListenEvents, (Get, "/v2/cross-promotions/listen/{deviceId}",                        \
      .accepts = {"application/json", "text/event-stream"}), (std::optional<std::string>, deviceId, Path))
VELMO_ENDPOINT(CrossPromotionRestControllerV2Api, VELMO_CROSS_PROMOTION_REST_CONTROLLER_V2_OPERATIONS);

}  // namespace Velmo::BCrossPromotionApi::Api
