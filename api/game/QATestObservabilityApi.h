#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/game/GameClient.h"
#include "api/game/IngestLogsResponse.h"
#include "api/game/PairDeviceRequest.h"
#include "api/game/PairDeviceResponse.h"
#include "api/game/PairingStatusResponse.h"
#include "api/game/RemoteConfigSnapshotRequest.h"
#include "api/game/RemoteConfigSnapshotResponse.h"
#include "api/game/TestLogRequest.h"

namespace Velmo::BGameApi::Api {

// The QA devices of the game service: upload of log batches (POST "/v1/qa/logs", a JSON array),
// pairing by code (POST "/v1/qa/pairing"), the pairing status (GET "/v1/qa/pairing?deviceId=..")
// and remote-configuration snapshots (POST "/v1/qa/remote-config"). Game-id header and bearer
// token from the configuration.
#define VELMO_GAME_QA_TEST_OBSERVABILITY_OPERATIONS(X)                                                  \
  X(Model::IngestLogsResponse, Logs, (Post, "/v1/qa/logs"),                                             \
    (std::optional<std::vector<Model::TestLogRequest>>, testLogRequest, Body.Required()))               \
  X(Model::PairDeviceResponse, Pair, (Post, "/v1/qa/pairing"),                                          \
    (std::optional<Model::PairDeviceRequest>, pairDeviceRequest, Body.Required()))                      \
  X(Model::RemoteConfigSnapshotResponse, RemoteConfig, (Post, "/v1/qa/remote-config"),                  \
    (std::optional<Model::RemoteConfigSnapshotRequest>, remoteConfigSnapshotRequest, Body.Required()))  \
  X(Model::PairingStatusResponse, Status, (Get, "/v1/qa/pairing"),                                      \
    (std::optional<std::string>, deviceId, Query.Required()))
VELMO_ENDPOINT(QATestObservabilityApi, VELMO_GAME_QA_TEST_OBSERVABILITY_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
