#pragma once
#include <optional>
#include <string>

#include "api/config/configservice/BuildInfo.h"
#include "api/config/configservice/ConfigClient.h"

namespace Velmo::BConfigApi::Api {

// The build information of app releases. Get and Update address a release by the text form of a
// BuildInfo (its ToString, escaped into one path segment), not by its JSON; Save2 and Update send
// a BuildInfo as the JSON body. Every operation sends the game-id header and the bearer token.
#define VELMO_CONFIG_BUILD_INFO_REST_CONTROLLER_OPERATIONS(X)                                                        \
  X(Model::BuildInfo, Get, (std::optional<Model::BuildInfo>, info))                                                  \
  X(Model::BuildInfo, Save2, (std::optional<Model::BuildInfo>, buildInfo))                                           \
  X(Model::BuildInfo, Update, (std::optional<Model::BuildInfo>, info), (std::optional<Model::BuildInfo>, buildInfo))
VELMO_ENDPOINT(BuildInfoRestControllerApi, VELMO_CONFIG_BUILD_INFO_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BConfigApi::Api
