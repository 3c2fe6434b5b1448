#include "api/config/configservice/LibraryVersionRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_OPERATION(LibraryVersionRestControllerApi, GetAllLibraryVersions, .verb = Verb::Get,
                .path = "/v1/library-version/{gameId}", .parameters = {{"gameId", Place::Path}},
                .identity = Identity::None);
VELMO_ENDPOINT_DEFINITIONS(LibraryVersionRestControllerApi, VELMO_CONFIG_LIBRARY_VERSION_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BConfigApi::Api
