/*
 * Expands the QA operation list into the endpoint's definitions.
 */
#include "api/game/QATestObservabilityApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(QATestObservabilityApi, VELMO_GAME_QA_TEST_OBSERVABILITY_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
