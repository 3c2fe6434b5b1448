/*
 * Defines the member endpoint's operations from the list in its header.
 */
#include "api/team/MemberRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(MemberRestControllerApi, VELMO_GAME_MEMBER_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
