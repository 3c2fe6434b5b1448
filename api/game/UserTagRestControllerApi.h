#pragma once
#include <optional>
#include <string>

#include "api/game/GameClient.h"
#include "api/game/UserTag.h"

namespace Velmo::BGameApi::Api {

// Reads the player's user tag (GET "/v1/user-tags") and saves a tag and company (POST
// "/v1/user-tags?tag=..&company=..", each query member only when given; the answer is raw
// text). Game-id header and bearer token from the configuration.
#define VELMO_GAME_USER_TAG_REST_CONTROLLER_OPERATIONS(X)                                      \
  X(Model::UserTag, Get, (Get, "/v1/user-tags"))                                               \
  X(std::string, Save, (Post, "/v1/user-tags"), (std::optional<std::string>, tag, Query, {}),  \
    (std::optional<std::string>, company, Query, {}))
VELMO_ENDPOINT(UserTagRestControllerApi, VELMO_GAME_USER_TAG_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
