#include "api/config/configservice/LocalizationDataRestControllerApi.h"

#include <utility>

namespace Velmo::BConfigApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kSave1{
    .className = "LocalizationDataRestControllerApi",
    .name = "Save1",
    .verb = Verb::Post,
    .path = "/v1/localization-data",
    .parameters = {{"name", Place::Query, true},
                   {"category", Place::Query, true},
                   {"level", Place::Query},
                   {"file", Place::File, true}},
    .contentTypes = {"multipart/form-data", "application/octet-stream"},
    .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::LocalizationData> LocalizationDataRestControllerApi::Save1(
    std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
    std::optional<Client::FileParameter> file) {
  return Data(Save1WithHttpInfo(std::move(name), std::move(category), level, std::move(file)), kSave1);
}
Client::ApiResponse<Model::LocalizationData> LocalizationDataRestControllerApi::Save1WithHttpInfo(
    std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
    std::optional<Client::FileParameter> file) {
  return Send<Model::LocalizationData>(kSave1, {name, category, level, file});
}
engine::Task<std::optional<Model::LocalizationData>> LocalizationDataRestControllerApi::Save1Async(
    std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
    std::optional<Client::FileParameter> file, engine::CancellationToken token) {
  return DataAsync(
      Save1WithHttpInfoAsync(std::move(name), std::move(category), level, std::move(file), std::move(token)), kSave1);
}
engine::Task<Client::ApiResponse<Model::LocalizationData>> LocalizationDataRestControllerApi::Save1WithHttpInfoAsync(
    std::optional<std::string> name, std::optional<std::string> category, std::int32_t level,
    std::optional<Client::FileParameter> file, engine::CancellationToken token) {
  return SendAsync<Model::LocalizationData>(kSave1, {name, category, level, file}, std::move(token));
}

}  // namespace Velmo::BConfigApi::Api
