/*
 * Defines the log upload answer from two counts and a flag.
 */
#include "api/game/IngestLogsResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(IngestLogsResponse, VELMO_GAME_INGEST_LOGS_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
