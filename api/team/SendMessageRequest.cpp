/*
 * Defines the message-text body by expanding the header's member list.
 */
#include "api/team/SendMessageRequest.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(SendMessageRequest, VELMO_GAME_SEND_MESSAGE_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
