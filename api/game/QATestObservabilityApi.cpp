#include "api/game/QATestObservabilityApi.h"

namespace Velmo::BGameApi::Api {
using Model::IngestLogsResponse;
using Model::PairDeviceRequest;
using Model::PairDeviceResponse;
using Model::PairingStatusResponse;
using Model::RemoteConfigSnapshotRequest;
using Model::RemoteConfigSnapshotResponse;
using Model::TestLogRequest;
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "QATestObservabilityApi";
const Velmo::Client::Operation kLogs{.className = kClass, .name = "Logs", .verb = Verb::Post, .path = "/v1/qa/logs",
    .parameters = {{"testLogRequest", Place::Body, true}}, .contentTypes = {"application/json"},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kPair{.className = kClass, .name = "Pair", .verb = Verb::Post, .path = "/v1/qa/pairing",
    .parameters = {{"pairDeviceRequest", Place::Body, true}}, .contentTypes = {"application/json"},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kRemoteConfig{.className = kClass, .name = "RemoteConfig", .verb = Verb::Post,
    .path = "/v1/qa/remote-config", .parameters = {{"remoteConfigSnapshotRequest", Place::Body, true}},
    .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kStatus{.className = kClass, .name = "Status", .verb = Verb::Get,
    .path = "/v1/qa/pairing", .parameters = {{"deviceId", Place::Query, true}}, .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<IngestLogsResponse> QATestObservabilityApi::Logs(std::optional<std::vector<TestLogRequest>> testLogRequest) {
  return Data(LogsWithHttpInfo(std::move(testLogRequest)), kLogs);
}
Client::ApiResponse<IngestLogsResponse> QATestObservabilityApi::LogsWithHttpInfo(
    std::optional<std::vector<TestLogRequest>> testLogRequest) {
  return Send<IngestLogsResponse>(kLogs, {testLogRequest});
}
std::optional<PairDeviceResponse> QATestObservabilityApi::Pair(std::optional<PairDeviceRequest> pairDeviceRequest) {
  return Data(PairWithHttpInfo(std::move(pairDeviceRequest)), kPair);
}
Client::ApiResponse<PairDeviceResponse> QATestObservabilityApi::PairWithHttpInfo(
    std::optional<PairDeviceRequest> pairDeviceRequest) {
  return Send<PairDeviceResponse>(kPair, {pairDeviceRequest});
}
std::optional<RemoteConfigSnapshotResponse> QATestObservabilityApi::RemoteConfig(
    std::optional<RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest) {
  return Data(RemoteConfigWithHttpInfo(std::move(remoteConfigSnapshotRequest)), kRemoteConfig);
}
Client::ApiResponse<RemoteConfigSnapshotResponse> QATestObservabilityApi::RemoteConfigWithHttpInfo(
    std::optional<RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest) {
  return Send<RemoteConfigSnapshotResponse>(kRemoteConfig, {remoteConfigSnapshotRequest});
}
std::optional<PairingStatusResponse> QATestObservabilityApi::Status(std::optional<std::string> deviceId) {
  return Data(StatusWithHttpInfo(std::move(deviceId)), kStatus);
}
Client::ApiResponse<PairingStatusResponse> QATestObservabilityApi::StatusWithHttpInfo(
    std::optional<std::string> deviceId) {
  return Send<PairingStatusResponse>(kStatus, {deviceId});
}

engine::Task<std::optional<IngestLogsResponse>> QATestObservabilityApi::LogsAsync(
    std::optional<std::vector<TestLogRequest>> testLogRequest, engine::CancellationToken token) {
  return DataAsync(LogsWithHttpInfoAsync(std::move(testLogRequest), std::move(token)), kLogs);
}
engine::Task<Client::ApiResponse<IngestLogsResponse>> QATestObservabilityApi::LogsWithHttpInfoAsync(
    std::optional<std::vector<TestLogRequest>> testLogRequest, engine::CancellationToken token) {
  return SendAsync<IngestLogsResponse>(kLogs, {testLogRequest}, std::move(token));
}
engine::Task<std::optional<PairDeviceResponse>> QATestObservabilityApi::PairAsync(
    std::optional<PairDeviceRequest> pairDeviceRequest, engine::CancellationToken token) {
  return DataAsync(PairWithHttpInfoAsync(std::move(pairDeviceRequest), std::move(token)), kPair);
}
engine::Task<Client::ApiResponse<PairDeviceResponse>> QATestObservabilityApi::PairWithHttpInfoAsync(
    std::optional<PairDeviceRequest> pairDeviceRequest, engine::CancellationToken token) {
  return SendAsync<PairDeviceResponse>(kPair, {pairDeviceRequest}, std::move(token));
}
engine::Task<std::optional<RemoteConfigSnapshotResponse>> QATestObservabilityApi::RemoteConfigAsync(
    std::optional<RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest, engine::CancellationToken token) {
  return DataAsync(RemoteConfigWithHttpInfoAsync(std::move(remoteConfigSnapshotRequest), std::move(token)),
                   kRemoteConfig);
}
engine::Task<Client::ApiResponse<RemoteConfigSnapshotResponse>> QATestObservabilityApi::RemoteConfigWithHttpInfoAsync(
    std::optional<RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest, engine::CancellationToken token) {
  return SendAsync<RemoteConfigSnapshotResponse>(kRemoteConfig, {remoteConfigSnapshotRequest}, std::move(token));
}
engine::Task<std::optional<PairingStatusResponse>> QATestObservabilityApi::StatusAsync(std::optional<std::string> deviceId,
                                                                                       engine::CancellationToken token) {
  return DataAsync(StatusWithHttpInfoAsync(std::move(deviceId), std::move(token)), kStatus);
}
engine::Task<Client::ApiResponse<PairingStatusResponse>> QATestObservabilityApi::StatusWithHttpInfoAsync(
    std::optional<std::string> deviceId, engine::CancellationToken token) {
  return SendAsync<PairingStatusResponse>(kStatus, {deviceId}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
