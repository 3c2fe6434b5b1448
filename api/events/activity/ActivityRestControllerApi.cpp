#include "api/events/activity/ActivityRestControllerApi.h"

#include <utility>

namespace Velmo::BActivityApi::Api {
namespace {

using Velmo::Client::ApiResponse;
using Velmo::Client::Verb;

constexpr std::string_view kClassName = "ActivityRestControllerApi";

}  // namespace

// Parameters are checked in query order, so the first missing one is the one named.
Velmo::Client::RequestOptions ActivityRestControllerApi::CreateOptions(const std::optional<std::string>& name,
                                                                       const std::optional<std::string>& data,
                                                                       std::string_view operationName) const {
  RequireParameter(name, "name", kClassName, operationName);
  RequireParameter(data, "data", kClassName, operationName);
  auto options = NewOptions({});
  AddQueryParameter(options, "name", name);
  AddQueryParameter(options, "data", data);
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

Velmo::Client::RequestOptions ActivityRestControllerApi::SaveOptions(const std::optional<std::string>& deviceId,
                                                                     const std::optional<std::string>& name,
                                                                     const std::optional<std::string>& data,
                                                                     std::string_view operationName) const {
  RequireParameter(deviceId, "deviceId", kClassName, operationName);
  RequireParameter(name, "name", kClassName, operationName);
  RequireParameter(data, "data", kClassName, operationName);
  auto options = NewOptions({});
  AddQueryParameter(options, "deviceId", deviceId);
  AddQueryParameter(options, "name", name);
  AddQueryParameter(options, "data", data);
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

std::string ActivityRestControllerApi::Create(std::optional<std::string> name, std::optional<std::string> data) {
  return DataOf(CreateWithHttpInfo(std::move(name), std::move(data)), "Create");
}

ApiResponse<std::string> ActivityRestControllerApi::CreateWithHttpInfo(std::optional<std::string> name,
                                                                       std::optional<std::string> data) {
  return Call<std::string>(Verb::Post, "Create", "/v1.0.8/activities", CreateOptions(name, data, "Create"));
}

engine::Task<std::string> ActivityRestControllerApi::CreateAsync(std::optional<std::string> name,
                                                                 std::optional<std::string> data,
                                                                 engine::CancellationToken token) {
  co_return DataOf(co_await CreateWithHttpInfoAsync(std::move(name), std::move(data), std::move(token)), "Create");
}

engine::Task<ApiResponse<std::string>> ActivityRestControllerApi::CreateWithHttpInfoAsync(
    std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, "Create", "/v1.0.8/activities",
                                            CreateOptions(name, data, "Create"), std::move(token));
}

std::string ActivityRestControllerApi::Create1(std::optional<std::string> name, std::optional<std::string> data) {
  return DataOf(Create1WithHttpInfo(std::move(name), std::move(data)), "Create1");
}

ApiResponse<std::string> ActivityRestControllerApi::Create1WithHttpInfo(std::optional<std::string> name,
                                                                        std::optional<std::string> data) {
  return Call<std::string>(Verb::Post, "Create1", "/v2/activities", CreateOptions(name, data, "Create1"));
}

engine::Task<std::string> ActivityRestControllerApi::Create1Async(std::optional<std::string> name,
                                                                  std::optional<std::string> data,
                                                                  engine::CancellationToken token) {
  co_return DataOf(co_await Create1WithHttpInfoAsync(std::move(name), std::move(data), std::move(token)), "Create1");
}

engine::Task<ApiResponse<std::string>> ActivityRestControllerApi::Create1WithHttpInfoAsync(
    std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, "Create1", "/v2/activities",
                                            CreateOptions(name, data, "Create1"), std::move(token));
}

std::string ActivityRestControllerApi::Save(std::optional<std::string> deviceId, std::optional<std::string> name,
                                            std::optional<std::string> data) {
  return DataOf(SaveWithHttpInfo(std::move(deviceId), std::move(name), std::move(data)), "Save");
}

ApiResponse<std::string> ActivityRestControllerApi::SaveWithHttpInfo(std::optional<std::string> deviceId,
                                                                     std::optional<std::string> name,
                                                                     std::optional<std::string> data) {
  return Call<std::string>(Verb::Post, "Save", "/v1.0.8/activities/save", SaveOptions(deviceId, name, data, "Save"));
}

engine::Task<std::string> ActivityRestControllerApi::SaveAsync(std::optional<std::string> deviceId,
                                                               std::optional<std::string> name,
                                                               std::optional<std::string> data,
                                                               engine::CancellationToken token) {
  co_return DataOf(
      co_await SaveWithHttpInfoAsync(std::move(deviceId), std::move(name), std::move(data), std::move(token)), "Save");
}

engine::Task<ApiResponse<std::string>> ActivityRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
    engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, "Save", "/v1.0.8/activities/save",
                                            SaveOptions(deviceId, name, data, "Save"), std::move(token));
}

std::string ActivityRestControllerApi::Save1(std::optional<std::string> deviceId, std::optional<std::string> name,
                                             std::optional<std::string> data) {
  return DataOf(Save1WithHttpInfo(std::move(deviceId), std::move(name), std::move(data)), "Save1");
}

ApiResponse<std::string> ActivityRestControllerApi::Save1WithHttpInfo(std::optional<std::string> deviceId,
                                                                      std::optional<std::string> name,
                                                                      std::optional<std::string> data) {
  return Call<std::string>(Verb::Post, "Save1", "/v2/activities/save", SaveOptions(deviceId, name, data, "Save1"));
}

engine::Task<std::string> ActivityRestControllerApi::Save1Async(std::optional<std::string> deviceId,
                                                                std::optional<std::string> name,
                                                                std::optional<std::string> data,
                                                                engine::CancellationToken token) {
  co_return DataOf(
      co_await Save1WithHttpInfoAsync(std::move(deviceId), std::move(name), std::move(data), std::move(token)),
      "Save1");
}

engine::Task<ApiResponse<std::string>> ActivityRestControllerApi::Save1WithHttpInfoAsync(
    std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
    engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, "Save1", "/v2/activities/save",
                                            SaveOptions(deviceId, name, data, "Save1"), std::move(token));
}

}  // namespace Velmo::BActivityApi::Api
