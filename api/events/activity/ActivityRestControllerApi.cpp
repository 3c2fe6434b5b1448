#include "api/events/activity/ActivityRestControllerApi.h"

#include <utility>

namespace Velmo::BActivityApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kCreate{.className = "ActivityRestControllerApi",
                                       .name = "Create",
                                       .verb = Verb::Post,
                                       .path = "/v1.0.8/activities",
                                       .parameters = {{"name", Place::Query, true}, {"data", Place::Query, true}},
                                       .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kCreate1{.className = "ActivityRestControllerApi",
                                        .name = "Create1",
                                        .verb = Verb::Post,
                                        .path = "/v2/activities",
                                        .parameters = {{"name", Place::Query, true}, {"data", Place::Query, true}},
                                        .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSave{
    .className = "ActivityRestControllerApi",
    .name = "Save",
    .verb = Verb::Post,
    .path = "/v1.0.8/activities/save",
    .parameters = {{"deviceId", Place::Query, true}, {"name", Place::Query, true}, {"data", Place::Query, true}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSave1{
    .className = "ActivityRestControllerApi",
    .name = "Save1",
    .verb = Verb::Post,
    .path = "/v2/activities/save",
    .parameters = {{"deviceId", Place::Query, true}, {"name", Place::Query, true}, {"data", Place::Query, true}},
    .identity = Identity::GameIdAndBearer};
}  // namespace

std::string ActivityRestControllerApi::Create(std::optional<std::string> name, std::optional<std::string> data) {
  return Data(CreateWithHttpInfo(std::move(name), std::move(data)), kCreate);
}
Client::ApiResponse<std::string> ActivityRestControllerApi::CreateWithHttpInfo(std::optional<std::string> name,
                                                                               std::optional<std::string> data) {
  return Send<std::string>(kCreate, {name, data});
}
engine::Task<std::string> ActivityRestControllerApi::CreateAsync(std::optional<std::string> name,
                                                                 std::optional<std::string> data,
                                                                 engine::CancellationToken token) {
  return DataAsync(CreateWithHttpInfoAsync(std::move(name), std::move(data), std::move(token)), kCreate);
}
engine::Task<Client::ApiResponse<std::string>> ActivityRestControllerApi::CreateWithHttpInfoAsync(
    std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token) {
  return SendAsync<std::string>(kCreate, {name, data}, std::move(token));
}

std::string ActivityRestControllerApi::Create1(std::optional<std::string> name, std::optional<std::string> data) {
  return Data(Create1WithHttpInfo(std::move(name), std::move(data)), kCreate1);
}
Client::ApiResponse<std::string> ActivityRestControllerApi::Create1WithHttpInfo(std::optional<std::string> name,
                                                                                std::optional<std::string> data) {
  return Send<std::string>(kCreate1, {name, data});
}
engine::Task<std::string> ActivityRestControllerApi::Create1Async(std::optional<std::string> name,
                                                                  std::optional<std::string> data,
                                                                  engine::CancellationToken token) {
  return DataAsync(Create1WithHttpInfoAsync(std::move(name), std::move(data), std::move(token)), kCreate1);
}
engine::Task<Client::ApiResponse<std::string>> ActivityRestControllerApi::Create1WithHttpInfoAsync(
    std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token) {
  return SendAsync<std::string>(kCreate1, {name, data}, std::move(token));
}

std::string ActivityRestControllerApi::Save(std::optional<std::string> deviceId, std::optional<std::string> name,
                                            std::optional<std::string> data) {
  return Data(SaveWithHttpInfo(std::move(deviceId), std::move(name), std::move(data)), kSave);
}
Client::ApiResponse<std::string> ActivityRestControllerApi::SaveWithHttpInfo(std::optional<std::string> deviceId,
                                                                             std::optional<std::string> name,
                                                                             std::optional<std::string> data) {
  return Send<std::string>(kSave, {deviceId, name, data});
}
engine::Task<std::string> ActivityRestControllerApi::SaveAsync(std::optional<std::string> deviceId,
                                                               std::optional<std::string> name,
                                                               std::optional<std::string> data,
                                                               engine::CancellationToken token) {
  return DataAsync(SaveWithHttpInfoAsync(std::move(deviceId), std::move(name), std::move(data), std::move(token)),
                   kSave);
}
engine::Task<Client::ApiResponse<std::string>> ActivityRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
    engine::CancellationToken token) {
  return SendAsync<std::string>(kSave, {deviceId, name, data}, std::move(token));
}

std::string ActivityRestControllerApi::Save1(std::optional<std::string> deviceId, std::optional<std::string> name,
                                             std::optional<std::string> data) {
  return Data(Save1WithHttpInfo(std::move(deviceId), std::move(name), std::move(data)), kSave1);
}
Client::ApiResponse<std::string> ActivityRestControllerApi::Save1WithHttpInfo(std::optional<std::string> deviceId,
                                                                              std::optional<std::string> name,
                                                                              std::optional<std::string> data) {
  return Send<std::string>(kSave1, {deviceId, name, data});
}
engine::Task<std::string> ActivityRestControllerApi::Save1Async(std::optional<std::string> deviceId,
                                                                std::optional<std::string> name,
                                                                std::optional<std::string> data,
                                                                engine::CancellationToken token) {
  return DataAsync(Save1WithHttpInfoAsync(std::move(deviceId), std::move(name), std::move(data), std::move(token)),
                   kSave1);
}
engine::Task<Client::ApiResponse<std::string>> ActivityRestControllerApi::Save1WithHttpInfoAsync(
    std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
    engine::CancellationToken token) {
  return SendAsync<std::string>(kSave1, {deviceId, name, data}, std::move(token));
}

}  // namespace Velmo::BActivityApi::Api
