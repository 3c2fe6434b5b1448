#include "api/game/WalletRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Model::Wallet;
using Velmo::Client::Identity;
using Velmo::Client::Json;
using Velmo::Client::JsonMap;
using Velmo::Client::Place;
using Velmo::Client::Verb;
using StringValues = WalletRestControllerApi::StringValues;

namespace {
constexpr const char* kClass = "WalletRestControllerApi";
const Velmo::Client::Operation kDebugHeaders{.className = kClass, .name = "DebugHeaders", .verb = Verb::Get,
    .path = "/v1/wallet/debug", .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kDeleteValue{.className = kClass, .name = "DeleteValue", .verb = Verb::Delete,
    .path = "/v1/wallet/{key}", .parameters = {{"key", Place::Path, true}}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetData{.className = kClass, .name = "GetData", .verb = Verb::Get, .path = "/v1/wallet",
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetValue{.className = kClass, .name = "GetValue", .verb = Verb::Get,
    .path = "/v1/wallet/{key}", .parameters = {{"key", Place::Path, true}}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kUpdateData{.className = kClass, .name = "UpdateData", .verb = Verb::Put,
    .path = "/v1/wallet", .parameters = {{"requestBody", Place::Body, true}}, .contentTypes = {"application/json"},
    .identity = Identity::GameIdAndBearer};
}  // namespace

StringValues WalletRestControllerApi::DebugHeaders() { return Data(DebugHeadersWithHttpInfo(), kDebugHeaders); }
Client::ApiResponse<StringValues> WalletRestControllerApi::DebugHeadersWithHttpInfo() {
  return Send<StringValues>(kDebugHeaders);
}
std::optional<Wallet> WalletRestControllerApi::DeleteValue(std::optional<std::string> key) {
  return Data(DeleteValueWithHttpInfo(std::move(key)), kDeleteValue);
}
Client::ApiResponse<Wallet> WalletRestControllerApi::DeleteValueWithHttpInfo(std::optional<std::string> key) {
  return Send<Wallet>(kDeleteValue, {key});
}
JsonMap WalletRestControllerApi::GetData() { return Data(GetDataWithHttpInfo(), kGetData); }
Client::ApiResponse<JsonMap> WalletRestControllerApi::GetDataWithHttpInfo() { return Send<JsonMap>(kGetData); }
Json WalletRestControllerApi::GetValue(std::optional<std::string> key) {
  return Data(GetValueWithHttpInfo(std::move(key)), kGetValue);
}
Client::ApiResponse<Json> WalletRestControllerApi::GetValueWithHttpInfo(std::optional<std::string> key) {
  return Send<Json>(kGetValue, {key});
}
std::optional<Wallet> WalletRestControllerApi::UpdateData(std::optional<JsonMap> requestBody) {
  return Data(UpdateDataWithHttpInfo(std::move(requestBody)), kUpdateData);
}
Client::ApiResponse<Wallet> WalletRestControllerApi::UpdateDataWithHttpInfo(std::optional<JsonMap> requestBody) {
  return Send<Wallet>(kUpdateData, {requestBody});
}

engine::Task<StringValues> WalletRestControllerApi::DebugHeadersAsync(engine::CancellationToken token) {
  return DataAsync(DebugHeadersWithHttpInfoAsync(std::move(token)), kDebugHeaders);
}
engine::Task<Client::ApiResponse<StringValues>> WalletRestControllerApi::DebugHeadersWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<StringValues>(kDebugHeaders, {}, std::move(token));
}
engine::Task<std::optional<Wallet>> WalletRestControllerApi::DeleteValueAsync(std::optional<std::string> key,
                                                                              engine::CancellationToken token) {
  return DataAsync(DeleteValueWithHttpInfoAsync(std::move(key), std::move(token)), kDeleteValue);
}
engine::Task<Client::ApiResponse<Wallet>> WalletRestControllerApi::DeleteValueWithHttpInfoAsync(
    std::optional<std::string> key, engine::CancellationToken token) {
  return SendAsync<Wallet>(kDeleteValue, {key}, std::move(token));
}
engine::Task<JsonMap> WalletRestControllerApi::GetDataAsync(engine::CancellationToken token) {
  return DataAsync(GetDataWithHttpInfoAsync(std::move(token)), kGetData);
}
engine::Task<Client::ApiResponse<JsonMap>> WalletRestControllerApi::GetDataWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<JsonMap>(kGetData, {}, std::move(token));
}
engine::Task<Json> WalletRestControllerApi::GetValueAsync(std::optional<std::string> key,
                                                          engine::CancellationToken token) {
  return DataAsync(GetValueWithHttpInfoAsync(std::move(key), std::move(token)), kGetValue);
}
engine::Task<Client::ApiResponse<Json>> WalletRestControllerApi::GetValueWithHttpInfoAsync(
    std::optional<std::string> key, engine::CancellationToken token) {
  return SendAsync<Json>(kGetValue, {key}, std::move(token));
}
engine::Task<std::optional<Wallet>> WalletRestControllerApi::UpdateDataAsync(std::optional<JsonMap> requestBody,
                                                                             engine::CancellationToken token) {
  return DataAsync(UpdateDataWithHttpInfoAsync(std::move(requestBody), std::move(token)), kUpdateData);
}
engine::Task<Client::ApiResponse<Wallet>> WalletRestControllerApi::UpdateDataWithHttpInfoAsync(
    std::optional<JsonMap> requestBody, engine::CancellationToken token) {
  return SendAsync<Wallet>(kUpdateData, {requestBody}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
