#include "api/config/configservice/LibraryVersionRestControllerApi.h"

#include <utility>

namespace Velmo::BConfigApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kGetAllLibraryVersions{.className = "LibraryVersionRestControllerApi",
                                                     .name = "GetAllLibraryVersions",
                                                     .verb = Verb::Get,
                                                     .path = "/v1/library-version/{gameId}",
                                                     .parameters = {{"gameId", Place::Path}},
                                                     .identity = Identity::None};
}  // namespace

std::vector<Model::LibraryVersion> LibraryVersionRestControllerApi::GetAllLibraryVersions(Velmo::Client::Uuid gameId) {
  return Data(GetAllLibraryVersionsWithHttpInfo(gameId), kGetAllLibraryVersions);
}
Client::ApiResponse<std::vector<Model::LibraryVersion>>
LibraryVersionRestControllerApi::GetAllLibraryVersionsWithHttpInfo(Velmo::Client::Uuid gameId) {
  return Send<std::vector<Model::LibraryVersion>>(kGetAllLibraryVersions, {gameId});
}
engine::Task<std::vector<Model::LibraryVersion>> LibraryVersionRestControllerApi::GetAllLibraryVersionsAsync(
    Velmo::Client::Uuid gameId, engine::CancellationToken token) {
  return DataAsync(GetAllLibraryVersionsWithHttpInfoAsync(gameId, std::move(token)), kGetAllLibraryVersions);
}
engine::Task<Client::ApiResponse<std::vector<Model::LibraryVersion>>>
LibraryVersionRestControllerApi::GetAllLibraryVersionsWithHttpInfoAsync(
    Velmo::Client::Uuid gameId, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::LibraryVersion>>(kGetAllLibraryVersions, {gameId}, std::move(token));
}

}  // namespace Velmo::BConfigApi::Api
