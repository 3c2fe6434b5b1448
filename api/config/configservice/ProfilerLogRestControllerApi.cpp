#include "api/config/configservice/ProfilerLogRestControllerApi.h"

#include <utility>

namespace Velmo::BConfigApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kSave{.className = "ProfilerLogRestControllerApi",
                                    .name = "Save",
                                    .verb = Verb::Post,
                                    .path = "/v1/profiler-log",
                                    .parameters = {{"profilerLog", Place::Body, true}},
                                    .contentTypes = {"application/json"},
                                    .identity = Identity::GameIdAndBearer};
}  // namespace

std::string ProfilerLogRestControllerApi::Save(std::optional<Model::ProfilerLog> profilerLog) {
  return Data(SaveWithHttpInfo(std::move(profilerLog)), kSave);
}
Client::ApiResponse<std::string> ProfilerLogRestControllerApi::SaveWithHttpInfo(
    std::optional<Model::ProfilerLog> profilerLog) {
  return Send<std::string>(kSave, {profilerLog});
}
engine::Task<std::string> ProfilerLogRestControllerApi::SaveAsync(
    std::optional<Model::ProfilerLog> profilerLog, engine::CancellationToken token) {
  return DataAsync(SaveWithHttpInfoAsync(std::move(profilerLog), std::move(token)), kSave);
}
engine::Task<Client::ApiResponse<std::string>> ProfilerLogRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<Model::ProfilerLog> profilerLog, engine::CancellationToken token) {
  return SendAsync<std::string>(kSave, {profilerLog}, std::move(token));
}

}  // namespace Velmo::BConfigApi::Api
