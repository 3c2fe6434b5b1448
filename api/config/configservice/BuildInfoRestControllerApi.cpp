#include "api/config/configservice/BuildInfoRestControllerApi.h"

#include <utility>

namespace Velmo::BConfigApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kGet{.className = "BuildInfoRestControllerApi",
                                   .name = "Get",
                                   .verb = Verb::Get,
                                   .path = "/v1/buildinfo/{info}",
                                   .parameters = {{"info", Place::Path, true}},
                                   .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSave2{.className = "BuildInfoRestControllerApi",
                                     .name = "Save2",
                                     .verb = Verb::Post,
                                     .path = "/v1/buildinfo",
                                     .parameters = {{"buildInfo", Place::Body, true}},
                                     .contentTypes = {"application/json"},
                                     .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kUpdate{.className = "BuildInfoRestControllerApi",
                                      .name = "Update",
                                      .verb = Verb::Put,
                                      .path = "/v1/buildinfo/{info}",
                                      .parameters = {{"info", Place::Path, true}, {"buildInfo", Place::Body, true}},
                                      .contentTypes = {"application/json"},
                                      .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::BuildInfo> BuildInfoRestControllerApi::Get(std::optional<Model::BuildInfo> info) {
  return Data(GetWithHttpInfo(std::move(info)), kGet);
}
Client::ApiResponse<Model::BuildInfo> BuildInfoRestControllerApi::GetWithHttpInfo(
    std::optional<Model::BuildInfo> info) {
  return Send<Model::BuildInfo>(kGet, {info});
}
engine::Task<std::optional<Model::BuildInfo>> BuildInfoRestControllerApi::GetAsync(
    std::optional<Model::BuildInfo> info, engine::CancellationToken token) {
  return DataAsync(GetWithHttpInfoAsync(std::move(info), std::move(token)), kGet);
}
engine::Task<Client::ApiResponse<Model::BuildInfo>> BuildInfoRestControllerApi::GetWithHttpInfoAsync(
    std::optional<Model::BuildInfo> info, engine::CancellationToken token) {
  return SendAsync<Model::BuildInfo>(kGet, {info}, std::move(token));
}

std::optional<Model::BuildInfo> BuildInfoRestControllerApi::Save2(std::optional<Model::BuildInfo> buildInfo) {
  return Data(Save2WithHttpInfo(std::move(buildInfo)), kSave2);
}
Client::ApiResponse<Model::BuildInfo> BuildInfoRestControllerApi::Save2WithHttpInfo(
    std::optional<Model::BuildInfo> buildInfo) {
  return Send<Model::BuildInfo>(kSave2, {buildInfo});
}
engine::Task<std::optional<Model::BuildInfo>> BuildInfoRestControllerApi::Save2Async(
    std::optional<Model::BuildInfo> buildInfo, engine::CancellationToken token) {
  return DataAsync(Save2WithHttpInfoAsync(std::move(buildInfo), std::move(token)), kSave2);
}
engine::Task<Client::ApiResponse<Model::BuildInfo>> BuildInfoRestControllerApi::Save2WithHttpInfoAsync(
    std::optional<Model::BuildInfo> buildInfo, engine::CancellationToken token) {
  return SendAsync<Model::BuildInfo>(kSave2, {buildInfo}, std::move(token));
}

std::optional<Model::BuildInfo> BuildInfoRestControllerApi::Update(
    std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo) {
  return Data(UpdateWithHttpInfo(std::move(info), std::move(buildInfo)), kUpdate);
}
Client::ApiResponse<Model::BuildInfo> BuildInfoRestControllerApi::UpdateWithHttpInfo(
    std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo) {
  return Send<Model::BuildInfo>(kUpdate, {info, buildInfo});
}
engine::Task<std::optional<Model::BuildInfo>> BuildInfoRestControllerApi::UpdateAsync(
    std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo, engine::CancellationToken token) {
  return DataAsync(UpdateWithHttpInfoAsync(std::move(info), std::move(buildInfo), std::move(token)), kUpdate);
}
engine::Task<Client::ApiResponse<Model::BuildInfo>> BuildInfoRestControllerApi::UpdateWithHttpInfoAsync(
    std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo, engine::CancellationToken token) {
  return SendAsync<Model::BuildInfo>(kUpdate, {info, buildInfo}, std::move(token));
}

}  // namespace Velmo::BConfigApi::Api
