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
// header and the bearer token.
#define VELMO_CROSS_PROMOTION_REST_CONTROLLER_V2_OPERATIONS(X)               \
  X(Model::CrossPromotion, Award, (Velmo::Client::Uuid, game))               \
  X(Model::CrossPromotion, AwardTargetGame)                                  \
  X(Model::CrossPromotion, Create, (Velmo::Client::Uuid, game))              \
  X(void, Delete, (Velmo::Client::Uuid, game))                               \
  X(CrossPromotions, FindAll)                                                \
  X(void, Launch)                                                            \
  X(CrossPromotionInfos, ListCrossPromotionInfos)                            \
  X(Model::SseEmitter, ListenEvents, (std::optional<std::string>, deviceId))
VELMO_ENDPOINT(CrossPromotionRestControllerV2Api, VELMO_CROSS_PROMOTION_REST_CONTROLLER_V2_OPERATIONS);

}  // namespace Velmo::BCrossPromotionApi::Api
