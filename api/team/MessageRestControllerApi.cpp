#include "api/team/MessageRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(MessageRestControllerApi, GetMessages, .verb = Verb::Get,
                .path = "/v1/messages/{roomId}/get-messages", .parameters = {{"roomId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(MessageRestControllerApi, SendMessage, .verb = Verb::Post, .path = "/v1/messages/{roomId}/send",
                .parameters = {{"roomId", Place::Path}, {"sendMessageRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(MessageRestControllerApi, VELMO_GAME_MESSAGE_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
