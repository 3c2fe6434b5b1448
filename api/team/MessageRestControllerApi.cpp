/*
 * Defines the chat-message calls by expanding the header's operation list.
 */
#include "api/team/MessageRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(MessageRestControllerApi, VELMO_GAME_MESSAGE_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
