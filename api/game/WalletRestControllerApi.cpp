#include "api/game/WalletRestControllerApi.h"

namespace Velmo::BGameApi::Api {

using Model::Wallet;
using Velmo::Client::ApiResponse;
using Velmo::Client::Json;
using Velmo::Client::JsonMap;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "WalletRestControllerApi";
constexpr const char* kDebugHeaders = "DebugHeaders";
constexpr const char* kDeleteValue = "DeleteValue";
constexpr const char* kGetData = "GetData";
constexpr const char* kGetValue = "GetValue";
constexpr const char* kUpdateData = "UpdateData";
constexpr const char* kWalletPath = "/v1/wallet";
constexpr const char* kKeyPath = "/v1/wallet/{key}";
constexpr const char* kDebugPath = "/v1/wallet/debug";
}  // namespace

RequestOptions WalletRestControllerApi::NoBodyOptions() const {
  auto options = NewOptions({});
  AddGameIdentity(options);
  return options;
}

RequestOptions WalletRestControllerApi::KeyOptions(const std::optional<std::string>& key,
                                                   std::string_view operationName) const {
  RequireParameter(key, "key", kClass, operationName);
  auto options = NoBodyOptions();
  AddPathParameter(options, "key", *key);
  return options;
}

RequestOptions WalletRestControllerApi::UpdateDataOptions(const std::optional<JsonMap>& requestBody) const {
  return JsonBodyOptions(requestBody, "requestBody", kClass, kUpdateData);
}

WalletRestControllerApi::StringValues WalletRestControllerApi::DebugHeaders() {
  return DataOf(DebugHeadersWithHttpInfo(), kDebugHeaders);
}

ApiResponse<WalletRestControllerApi::StringValues> WalletRestControllerApi::DebugHeadersWithHttpInfo() {
  return Call<StringValues>(Verb::Get, kDebugHeaders, kDebugPath, NoBodyOptions());
}

Wallet WalletRestControllerApi::DeleteValue(std::optional<std::string> key) {
  return DataOf(DeleteValueWithHttpInfo(std::move(key)), kDeleteValue);
}

ApiResponse<Wallet> WalletRestControllerApi::DeleteValueWithHttpInfo(std::optional<std::string> key) {
  return Call<Wallet>(Verb::Delete, kDeleteValue, kKeyPath, KeyOptions(key, kDeleteValue));
}

JsonMap WalletRestControllerApi::GetData() { return DataOf(GetDataWithHttpInfo(), kGetData); }

ApiResponse<JsonMap> WalletRestControllerApi::GetDataWithHttpInfo() {
  return Call<JsonMap>(Verb::Get, kGetData, kWalletPath, NoBodyOptions());
}

Json WalletRestControllerApi::GetValue(std::optional<std::string> key) {
  return DataOf(GetValueWithHttpInfo(std::move(key)), kGetValue);
}

ApiResponse<Json> WalletRestControllerApi::GetValueWithHttpInfo(std::optional<std::string> key) {
  return Call<Json>(Verb::Get, kGetValue, kKeyPath, KeyOptions(key, kGetValue));
}

Wallet WalletRestControllerApi::UpdateData(std::optional<JsonMap> requestBody) {
  return DataOf(UpdateDataWithHttpInfo(std::move(requestBody)), kUpdateData);
}

ApiResponse<Wallet> WalletRestControllerApi::UpdateDataWithHttpInfo(std::optional<JsonMap> requestBody) {
  return Call<Wallet>(Verb::Put, kUpdateData, kWalletPath, UpdateDataOptions(requestBody));
}

engine::Task<WalletRestControllerApi::StringValues> WalletRestControllerApi::DebugHeadersAsync(
    engine::CancellationToken token) {
  co_return DataOf(co_await DebugHeadersWithHttpInfoAsync(std::move(token)), kDebugHeaders);
}

engine::Task<ApiResponse<WalletRestControllerApi::StringValues>> WalletRestControllerApi::DebugHeadersWithHttpInfoAsync(
    engine::CancellationToken token) {
  co_return co_await CallAsync<StringValues>(Verb::Get, kDebugHeaders, kDebugPath, NoBodyOptions(), std::move(token));
}

engine::Task<Wallet> WalletRestControllerApi::DeleteValueAsync(std::optional<std::string> key,
                                                               engine::CancellationToken token) {
  co_return DataOf(co_await DeleteValueWithHttpInfoAsync(std::move(key), std::move(token)), kDeleteValue);
}

engine::Task<ApiResponse<Wallet>> WalletRestControllerApi::DeleteValueWithHttpInfoAsync(std::optional<std::string> key,
                                                                                        engine::CancellationToken token) {
  co_return co_await CallAsync<Wallet>(Verb::Delete, kDeleteValue, kKeyPath, KeyOptions(key, kDeleteValue),
                                       std::move(token));
}

engine::Task<JsonMap> WalletRestControllerApi::GetDataAsync(engine::CancellationToken token) {
  co_return DataOf(co_await GetDataWithHttpInfoAsync(std::move(token)), kGetData);
}

engine::Task<ApiResponse<JsonMap>> WalletRestControllerApi::GetDataWithHttpInfoAsync(engine::CancellationToken token) {
  co_return co_await CallAsync<JsonMap>(Verb::Get, kGetData, kWalletPath, NoBodyOptions(), std::move(token));
}

engine::Task<Json> WalletRestControllerApi::GetValueAsync(std::optional<std::string> key,
                                                          engine::CancellationToken token) {
  co_return DataOf(co_await GetValueWithHttpInfoAsync(std::move(key), std::move(token)), kGetValue);
}

engine::Task<ApiResponse<Json>> WalletRestControllerApi::GetValueWithHttpInfoAsync(std::optional<std::string> key,
                                                                                   engine::CancellationToken token) {
  co_return co_await CallAsync<Json>(Verb::Get, kGetValue, kKeyPath, KeyOptions(key, kGetValue), std::move(token));
}

engine::Task<Wallet> WalletRestControllerApi::UpdateDataAsync(std::optional<JsonMap> requestBody,
                                                              engine::CancellationToken token) {
  co_return DataOf(co_await UpdateDataWithHttpInfoAsync(std::move(requestBody), std::move(token)), kUpdateData);
}

engine::Task<ApiResponse<Wallet>> WalletRestControllerApi::UpdateDataWithHttpInfoAsync(
    std::optional<JsonMap> requestBody, engine::CancellationToken token) {
  co_return co_await CallAsync<Wallet>(Verb::Put, kUpdateData, kWalletPath, UpdateDataOptions(requestBody),
                                       std::move(token));
}

}  // namespace Velmo::BGameApi::Api
