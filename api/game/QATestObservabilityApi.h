#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/game/GameServiceApi.h"
#include "api/game/IngestLogsResponse.h"
#include "api/game/PairDeviceRequest.h"
#include "api/game/PairDeviceResponse.h"
#include "api/game/PairingStatusResponse.h"
#include "api/game/RemoteConfigSnapshotRequest.h"
#include "api/game/RemoteConfigSnapshotResponse.h"
#include "api/game/TestLogRequest.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// The QA devices of the game service: upload of log batches (POST "/v1/qa/logs", a JSON array),
// pairing by code (POST "/v1/qa/pairing"), the pairing status (GET "/v1/qa/pairing?deviceId=..")
// and remote-configuration snapshots (POST "/v1/qa/remote-config"). Game-id header and bearer
// token from the configuration.
class QATestObservabilityApi : public GameServiceApi {
 public:
  using GameServiceApi::GameServiceApi;

  Model::IngestLogsResponse Logs(std::optional<std::vector<Model::TestLogRequest>> testLogRequest);
  Velmo::Client::ApiResponse<Model::IngestLogsResponse> LogsWithHttpInfo(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest);
  Model::PairDeviceResponse Pair(std::optional<Model::PairDeviceRequest> pairDeviceRequest);
  Velmo::Client::ApiResponse<Model::PairDeviceResponse> PairWithHttpInfo(
      std::optional<Model::PairDeviceRequest> pairDeviceRequest);
  Model::RemoteConfigSnapshotResponse RemoteConfig(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest);
  Velmo::Client::ApiResponse<Model::RemoteConfigSnapshotResponse> RemoteConfigWithHttpInfo(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest);
  Model::PairingStatusResponse Status(std::optional<std::string> deviceId);
  Velmo::Client::ApiResponse<Model::PairingStatusResponse> StatusWithHttpInfo(std::optional<std::string> deviceId);

  engine::Task<Model::IngestLogsResponse> LogsAsync(std::optional<std::vector<Model::TestLogRequest>> testLogRequest,
                                                    engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::IngestLogsResponse>> LogsWithHttpInfoAsync(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest, engine::CancellationToken token = {});
  engine::Task<Model::PairDeviceResponse> PairAsync(std::optional<Model::PairDeviceRequest> pairDeviceRequest,
                                                    engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::PairDeviceResponse>> PairWithHttpInfoAsync(
      std::optional<Model::PairDeviceRequest> pairDeviceRequest, engine::CancellationToken token = {});
  engine::Task<Model::RemoteConfigSnapshotResponse> RemoteConfigAsync(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest,
      engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::RemoteConfigSnapshotResponse>> RemoteConfigWithHttpInfoAsync(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest,
      engine::CancellationToken token = {});
  engine::Task<Model::PairingStatusResponse> StatusAsync(std::optional<std::string> deviceId,
                                                         engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::PairingStatusResponse>> StatusWithHttpInfoAsync(
      std::optional<std::string> deviceId, engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions LogsOptions(const std::optional<std::vector<Model::TestLogRequest>>& testLogRequest) const;
  Velmo::Client::RequestOptions PairOptions(const std::optional<Model::PairDeviceRequest>& pairDeviceRequest) const;
  Velmo::Client::RequestOptions RemoteConfigOptions(
      const std::optional<Model::RemoteConfigSnapshotRequest>& remoteConfigSnapshotRequest) const;
  Velmo::Client::RequestOptions StatusOptions(const std::optional<std::string>& deviceId) const;
};

}  // namespace Velmo::BGameApi::Api
