#include "api/identity/profile/ProfileRestControllerApi.h"

namespace Velmo::BProfileApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kGet{.className = "ProfileRestControllerApi",
                                    .name = "Get",
                                    .verb = Verb::Get,
                                    .path = "/v1/profiles",
                                    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kPublicProfilesOf{.className = "ProfileRestControllerApi",
                                                 .name = "PublicProfilesOf",
                                                 .verb = Verb::Get,
                                                 .path = "/v1/profiles/public/{userIds}",
                                                 .parameters = {{"userIds", Place::Path, true}},
                                                 .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kUpdate{.className = "ProfileRestControllerApi",
                                       .name = "Update",
                                       .verb = Verb::Put,
                                       .path = "/v1/profiles",
                                       .parameters = {{"profile", Place::Body, true}},
                                       .contentTypes = {"application/json"},
                                       .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::Profile> ProfileRestControllerApi::Get() { return Data(GetWithHttpInfo(), kGet); }
Client::ApiResponse<Model::Profile> ProfileRestControllerApi::GetWithHttpInfo() {
  return Send<Model::Profile>(kGet, {});
}
engine::Task<std::optional<Model::Profile>> ProfileRestControllerApi::GetAsync(engine::CancellationToken token) {
  return DataAsync(GetWithHttpInfoAsync(std::move(token)), kGet);
}
engine::Task<Client::ApiResponse<Model::Profile>> ProfileRestControllerApi::GetWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<Model::Profile>(kGet, {}, std::move(token));
}

std::vector<Model::PublicProfile> ProfileRestControllerApi::PublicProfilesOf(
    std::optional<std::vector<Velmo::Client::Uuid>> userIds) {
  return Data(PublicProfilesOfWithHttpInfo(std::move(userIds)), kPublicProfilesOf);
}
Client::ApiResponse<std::vector<Model::PublicProfile>> ProfileRestControllerApi::PublicProfilesOfWithHttpInfo(
    std::optional<std::vector<Velmo::Client::Uuid>> userIds) {
  return Send<std::vector<Model::PublicProfile>>(kPublicProfilesOf, {userIds});
}
engine::Task<std::vector<Model::PublicProfile>> ProfileRestControllerApi::PublicProfilesOfAsync(
    std::optional<std::vector<Velmo::Client::Uuid>> userIds, engine::CancellationToken token) {
  return DataAsync(PublicProfilesOfWithHttpInfoAsync(std::move(userIds), std::move(token)), kPublicProfilesOf);
}
engine::Task<Client::ApiResponse<std::vector<Model::PublicProfile>>>
ProfileRestControllerApi::PublicProfilesOfWithHttpInfoAsync(std::optional<std::vector<Velmo::Client::Uuid>> userIds,
                                                            engine::CancellationToken token) {
  return SendAsync<std::vector<Model::PublicProfile>>(kPublicProfilesOf, {userIds}, std::move(token));
}

std::optional<Model::Profile> ProfileRestControllerApi::Update(std::optional<Model::Profile> profile) {
  return Data(UpdateWithHttpInfo(std::move(profile)), kUpdate);
}
Client::ApiResponse<Model::Profile> ProfileRestControllerApi::UpdateWithHttpInfo(
    std::optional<Model::Profile> profile) {
  return Send<Model::Profile>(kUpdate, {profile});
}
engine::Task<std::optional<Model::Profile>> ProfileRestControllerApi::UpdateAsync(std::optional<Model::Profile> profile,
                                                                                  engine::CancellationToken token) {
  return DataAsync(UpdateWithHttpInfoAsync(std::move(profile), std::move(token)), kUpdate);
}
engine::Task<Client::ApiResponse<Model::Profile>> ProfileRestControllerApi::UpdateWithHttpInfoAsync(
    std::optional<Model::Profile> profile, engine::CancellationToken token) {
  return SendAsync<Model::Profile>(kUpdate, {profile}, std::move(token));
}

}  // namespace Velmo::BProfileApi::Api
