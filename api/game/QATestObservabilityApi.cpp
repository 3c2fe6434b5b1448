#include "api/game/QATestObservabilityApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(QATestObservabilityApi, Logs, .verb = Verb::Post, .path = "/v1/qa/logs",
                .parameters = {{"testLogRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(QATestObservabilityApi, Pair, .verb = Verb::Post, .path = "/v1/qa/pairing",
                .parameters = {{"pairDeviceRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(QATestObservabilityApi, RemoteConfig, .verb = Verb::Post, .path = "/v1/qa/remote-config",
                .parameters = {{"remoteConfigSnapshotRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(QATestObservabilityApi, Status, .verb = Verb::Get, .path = "/v1/qa/pairing",
                .parameters = {{"deviceId", Place::Query, true}}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(QATestObservabilityApi, VELMO_GAME_QA_TEST_OBSERVABILITY_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
