/*
 * Expands the profile endpoint's operations with no identity argument, leaving the default.
 */
#include "api/identity/profile/ProfileRestControllerApi.h"

namespace Velmo::BProfileApi::Api {

VELMO_ENDPOINT_DEFINITIONS(ProfileRestControllerApi, VELMO_PROFILE_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BProfileApi::Api
