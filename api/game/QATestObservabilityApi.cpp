#include "api/game/QATestObservabilityApi.h"

namespace Velmo::BGameApi::Api {

using Model::IngestLogsResponse;
using Model::PairDeviceRequest;
using Model::PairDeviceResponse;
using Model::PairingStatusResponse;
using Model::RemoteConfigSnapshotRequest;
using Model::RemoteConfigSnapshotResponse;
using Model::TestLogRequest;
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "QATestObservabilityApi";
constexpr const char* kLogs = "Logs";
constexpr const char* kLogsPath = "/v1/qa/logs";
constexpr const char* kPair = "Pair";
constexpr const char* kStatus = "Status";
constexpr const char* kPairingPath = "/v1/qa/pairing";
constexpr const char* kRemoteConfig = "RemoteConfig";
constexpr const char* kRemoteConfigPath = "/v1/qa/remote-config";
}  // namespace

RequestOptions QATestObservabilityApi::LogsOptions(const std::optional<std::vector<TestLogRequest>>& testLogRequest) const {
  return JsonBodyOptions(testLogRequest, "testLogRequest", kClass, kLogs);
}

RequestOptions QATestObservabilityApi::PairOptions(const std::optional<PairDeviceRequest>& pairDeviceRequest) const {
  return JsonBodyOptions(pairDeviceRequest, "pairDeviceRequest", kClass, kPair);
}

RequestOptions QATestObservabilityApi::RemoteConfigOptions(
    const std::optional<RemoteConfigSnapshotRequest>& remoteConfigSnapshotRequest) const {
  return JsonBodyOptions(remoteConfigSnapshotRequest, "remoteConfigSnapshotRequest", kClass, kRemoteConfig);
}

RequestOptions QATestObservabilityApi::StatusOptions(const std::optional<std::string>& deviceId) const {
  RequireParameter(deviceId, "deviceId", kClass, kStatus);
  auto options = NewOptions({});
  AddQueryParameter(options, "deviceId", deviceId);
  AddGameIdentity(options);
  return options;
}

IngestLogsResponse QATestObservabilityApi::Logs(std::optional<std::vector<TestLogRequest>> testLogRequest) {
  return DataOf(LogsWithHttpInfo(std::move(testLogRequest)), kLogs);
}

ApiResponse<IngestLogsResponse> QATestObservabilityApi::LogsWithHttpInfo(
    std::optional<std::vector<TestLogRequest>> testLogRequest) {
  return Call<IngestLogsResponse>(Verb::Post, kLogs, kLogsPath, LogsOptions(testLogRequest));
}

PairDeviceResponse QATestObservabilityApi::Pair(std::optional<PairDeviceRequest> pairDeviceRequest) {
  return DataOf(PairWithHttpInfo(std::move(pairDeviceRequest)), kPair);
}

ApiResponse<PairDeviceResponse> QATestObservabilityApi::PairWithHttpInfo(
    std::optional<PairDeviceRequest> pairDeviceRequest) {
  return Call<PairDeviceResponse>(Verb::Post, kPair, kPairingPath, PairOptions(pairDeviceRequest));
}

RemoteConfigSnapshotResponse QATestObservabilityApi::RemoteConfig(
    std::optional<RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest) {
  return DataOf(RemoteConfigWithHttpInfo(std::move(remoteConfigSnapshotRequest)), kRemoteConfig);
}

ApiResponse<RemoteConfigSnapshotResponse> QATestObservabilityApi::RemoteConfigWithHttpInfo(
    std::optional<RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest) {
  return Call<RemoteConfigSnapshotResponse>(Verb::Post, kRemoteConfig, kRemoteConfigPath,
                                            RemoteConfigOptions(remoteConfigSnapshotRequest));
}

PairingStatusResponse QATestObservabilityApi::Status(std::optional<std::string> deviceId) {
  return DataOf(StatusWithHttpInfo(std::move(deviceId)), kStatus);
}

ApiResponse<PairingStatusResponse> QATestObservabilityApi::StatusWithHttpInfo(std::optional<std::string> deviceId) {
  return Call<PairingStatusResponse>(Verb::Get, kStatus, kPairingPath, StatusOptions(deviceId));
}

engine::Task<IngestLogsResponse> QATestObservabilityApi::LogsAsync(
    std::optional<std::vector<TestLogRequest>> testLogRequest, engine::CancellationToken token) {
  co_return DataOf(co_await LogsWithHttpInfoAsync(std::move(testLogRequest), std::move(token)), kLogs);
}

engine::Task<ApiResponse<IngestLogsResponse>> QATestObservabilityApi::LogsWithHttpInfoAsync(
    std::optional<std::vector<TestLogRequest>> testLogRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<IngestLogsResponse>(Verb::Post, kLogs, kLogsPath, LogsOptions(testLogRequest),
                                                   std::move(token));
}

engine::Task<PairDeviceResponse> QATestObservabilityApi::PairAsync(std::optional<PairDeviceRequest> pairDeviceRequest,
                                                                   engine::CancellationToken token) {
  co_return DataOf(co_await PairWithHttpInfoAsync(std::move(pairDeviceRequest), std::move(token)), kPair);
}

engine::Task<ApiResponse<PairDeviceResponse>> QATestObservabilityApi::PairWithHttpInfoAsync(
    std::optional<PairDeviceRequest> pairDeviceRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<PairDeviceResponse>(Verb::Post, kPair, kPairingPath, PairOptions(pairDeviceRequest),
                                                   std::move(token));
}

engine::Task<RemoteConfigSnapshotResponse> QATestObservabilityApi::RemoteConfigAsync(
    std::optional<RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest, engine::CancellationToken token) {
  co_return DataOf(co_await RemoteConfigWithHttpInfoAsync(std::move(remoteConfigSnapshotRequest), std::move(token)),
                   kRemoteConfig);
}

engine::Task<ApiResponse<RemoteConfigSnapshotResponse>> QATestObservabilityApi::RemoteConfigWithHttpInfoAsync(
    std::optional<RemoteConfigSnapshotRequest> remoteConfigSnapshotRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<RemoteConfigSnapshotResponse>(
      Verb::Post, kRemoteConfig, kRemoteConfigPath, RemoteConfigOptions(remoteConfigSnapshotRequest), std::move(token));
}

engine::Task<PairingStatusResponse> QATestObservabilityApi::StatusAsync(std::optional<std::string> deviceId,
                                                                        engine::CancellationToken token) {
  co_return DataOf(co_await StatusWithHttpInfoAsync(std::move(deviceId), std::move(token)), kStatus);
}

engine::Task<ApiResponse<PairingStatusResponse>> QATestObservabilityApi::StatusWithHttpInfoAsync(
    std::optional<std::string> deviceId, engine::CancellationToken token) {
  co_return co_await CallAsync<PairingStatusResponse>(Verb::Get, kStatus, kPairingPath, StatusOptions(deviceId),
                                                      std::move(token));
}

}  // namespace Velmo::BGameApi::Api
