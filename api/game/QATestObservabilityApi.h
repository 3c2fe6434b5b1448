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
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// The QA devices of the game service: upload of log batches (POST "/v1/qa/logs", a JSON array),
// pairing by code (POST "/v1/qa/pairing"), the pairing status (GET "/v1/qa/pairing?deviceId=..")
// and remote-configuration snapshots (POST "/v1/qa/remote-config"). Game-id header and bearer
// token from the configuration.
class IQATestObservabilityApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::IngestLogsResponse> Logs(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest) = 0;
  virtual Client::ApiResponse<Model::IngestLogsResponse> LogsWithHttpInfo(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest) = 0;
  virtual std::optional<Model::PairDeviceResponse> Pair(std::optional<Model::PairDeviceRequest> pairDeviceRequest) = 0;
  virtual Client::ApiResponse<Model::PairDeviceResponse> PairWithHttpInfo(
      std::optional<Model::PairDeviceRequest> pairDeviceRequest) = 0;
  virtual std::optional<Model::RemoteConfigSnapshotResponse> RemoteConfig(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest) = 0;
  virtual Client::ApiResponse<Model::RemoteConfigSnapshotResponse> RemoteConfigWithHttpInfo(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest) = 0;
  virtual std::optional<Model::PairingStatusResponse> Status(std::optional<std::string> deviceId) = 0;
  virtual Client::ApiResponse<Model::PairingStatusResponse> StatusWithHttpInfo(std::optional<std::string> deviceId) = 0;
};

class IQATestObservabilityApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::IngestLogsResponse>> LogsAsync(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::IngestLogsResponse>> LogsWithHttpInfoAsync(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::PairDeviceResponse>> PairAsync(
      std::optional<Model::PairDeviceRequest> pairDeviceRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::PairDeviceResponse>> PairWithHttpInfoAsync(
      std::optional<Model::PairDeviceRequest> pairDeviceRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::RemoteConfigSnapshotResponse>> RemoteConfigAsync(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::RemoteConfigSnapshotResponse>> RemoteConfigWithHttpInfoAsync(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::PairingStatusResponse>> StatusAsync(
      std::optional<std::string> deviceId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::PairingStatusResponse>> StatusWithHttpInfoAsync(
      std::optional<std::string> deviceId, engine::CancellationToken token = {}) = 0;
};

class IQATestObservabilityApi : public IQATestObservabilityApiSync, public IQATestObservabilityApiAsync {};

class QATestObservabilityApi : public Client::ApiAccessor, public IQATestObservabilityApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::IngestLogsResponse> Logs(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest) override;
  Client::ApiResponse<Model::IngestLogsResponse> LogsWithHttpInfo(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest) override;
  std::optional<Model::PairDeviceResponse> Pair(std::optional<Model::PairDeviceRequest> pairDeviceRequest) override;
  Client::ApiResponse<Model::PairDeviceResponse> PairWithHttpInfo(
      std::optional<Model::PairDeviceRequest> pairDeviceRequest) override;
  std::optional<Model::RemoteConfigSnapshotResponse> RemoteConfig(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest) override;
  Client::ApiResponse<Model::RemoteConfigSnapshotResponse> RemoteConfigWithHttpInfo(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest) override;
  std::optional<Model::PairingStatusResponse> Status(std::optional<std::string> deviceId) override;
  Client::ApiResponse<Model::PairingStatusResponse> StatusWithHttpInfo(std::optional<std::string> deviceId) override;

  engine::Task<std::optional<Model::IngestLogsResponse>> LogsAsync(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::IngestLogsResponse>> LogsWithHttpInfoAsync(
      std::optional<std::vector<Model::TestLogRequest>> testLogRequest, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::PairDeviceResponse>> PairAsync(
      std::optional<Model::PairDeviceRequest> pairDeviceRequest, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::PairDeviceResponse>> PairWithHttpInfoAsync(
      std::optional<Model::PairDeviceRequest> pairDeviceRequest, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::RemoteConfigSnapshotResponse>> RemoteConfigAsync(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::RemoteConfigSnapshotResponse>> RemoteConfigWithHttpInfoAsync(
      std::optional<Model::RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::PairingStatusResponse>> StatusAsync(std::optional<std::string> deviceId,
                                                                        engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::PairingStatusResponse>> StatusWithHttpInfoAsync(
      std::optional<std::string> deviceId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
