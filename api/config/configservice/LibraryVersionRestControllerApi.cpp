/*
 * Defines the library-version lookup from the operation list in its header, with the identity
 * option set to none.
 */
#include "api/config/configservice/LibraryVersionRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_ENDPOINT_DEFINITIONS(LibraryVersionRestControllerApi, VELMO_CONFIG_LIBRARY_VERSION_REST_CONTROLLER_OPERATIONS,
                           .identity = Identity::None)

}  // namespace Velmo::BConfigApi::Api
