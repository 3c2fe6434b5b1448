#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/configservice/LibraryVersion.h"

namespace Velmo::BConfigApi::Api {

// The version rules of the service runtime's libraries for one game, named by the UUID in the
// path; no game-id header and no bearer token are sent.
#define VELMO_CONFIG_LIBRARY_VERSION_REST_CONTROLLER_OPERATIONS(X)                                     \
  X(std::vector<Model::LibraryVersion>, GetAllLibraryVersions, (Get, "/v1/library-version/{gameId}"),  \
    (Velmo::Client::Uuid, gameId, Path))
VELMO_ENDPOINT(LibraryVersionRestControllerApi, VELMO_CONFIG_LIBRARY_VERSION_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BConfigApi::Api
