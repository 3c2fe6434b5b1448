/*
 * Expands the log line's member list into its definitions.
 */
#include "api/game/TestLogRequest.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(TestLogRequest, VELMO_GAME_TEST_LOG_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
