#pragma once
#include <optional>
#include <string>

#include "api/config/configservice/BuildInfo.h"
#include "api/config/configservice/ConfigClient.h"

namespace Velmo::BConfigApi::Api {

// The build information of app releases. Get and Update address a release by the text form of a
// BuildInfo (its ToString, escaped into one path segment), not by its JSON; Save2 and Update send
// a BuildInfo as the JSON body. Every operation sends the game-id header and the bearer token.
#define VELMO_CONFIG_BUILD_INFO_REST_CONTROLLER_OPERATIONS(X)                                                         \
  X(Model::BuildInfo, Get, (Get, "/v1/buildinfo/{info}"), (std::optional<Model::BuildInfo>, info, Path))              \
  X(Model::BuildInfo, Save2, (Post, "/v1/buildinfo"), (std::optional<Model::BuildInfo>, buildInfo, Body.Required()))  \
  X(Model::BuildInfo, Update, (Put, "/v1/buildinfo/{info}"), (std::optional<Model::BuildInfo>, info, Path),           \
    (std::optional<Model::BuildInfo>, buildInfo, Body.Required()))
VELMO_ENDPOINT(BuildInfoRestControllerApi, VELMO_CONFIG_BUILD_INFO_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BConfigApi::Api
