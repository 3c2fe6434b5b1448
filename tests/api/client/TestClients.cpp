#include "tests/api/client/TestClients.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::TestB::Client::Traits)
VELMO_CLIENT_COPY_INSTANTIATE(Velmo::TestA::Client::Traits)

namespace Velmo::TestB::Model {

VELMO_MODEL_DEFINITION(Profile, VELMO_TESTB_PROFILE_MEMBERS)

}  // namespace Velmo::TestB::Model

namespace Velmo::TestB::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kGetProfile{.className = "ProfilesApi",
                                           .name = "GetProfile",
                                           .verb = Verb::Get,
                                           .path = "/v1/profiles/{userId}",
                                           .parameters = {{"userId", Place::Path, true}, {"fields", Place::Query}},
                                           .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSaveProfile{.className = "ProfilesApi",
                                            .name = "SaveProfile",
                                            .verb = Verb::Post,
                                            .path = "/v1/profiles",
                                            .parameters = {{"profile", Place::Body, true}},
                                            .contentTypes = {"application/json"},
                                            .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::Profile> ProfilesApi::GetProfile(std::optional<std::string> userId,
                                                      std::optional<std::string> fields) {
  return Data(GetProfileWithHttpInfo(std::move(userId), std::move(fields)), kGetProfile);
}
Client::ApiResponse<Model::Profile> ProfilesApi::GetProfileWithHttpInfo(std::optional<std::string> userId,
                                                                        std::optional<std::string> fields) {
  return Send<Model::Profile>(kGetProfile, {userId, fields});
}
engine::Task<std::optional<Model::Profile>> ProfilesApi::GetProfileAsync(std::optional<std::string> userId,
                                                                         std::optional<std::string> fields,
                                                                         engine::CancellationToken token) {
  return DataAsync(GetProfileWithHttpInfoAsync(std::move(userId), std::move(fields), std::move(token)), kGetProfile);
}
engine::Task<Client::ApiResponse<Model::Profile>> ProfilesApi::GetProfileWithHttpInfoAsync(
    std::optional<std::string> userId, std::optional<std::string> fields, engine::CancellationToken token) {
  return SendAsync<Model::Profile>(kGetProfile, {userId, fields}, std::move(token));
}

std::string ProfilesApi::SaveProfile(std::optional<Model::Profile> profile) {
  return Data(SaveProfileWithHttpInfo(std::move(profile)), kSaveProfile);
}
Client::ApiResponse<std::string> ProfilesApi::SaveProfileWithHttpInfo(std::optional<Model::Profile> profile) {
  return Send<std::string>(kSaveProfile, {profile});
}
engine::Task<std::string> ProfilesApi::SaveProfileAsync(std::optional<Model::Profile> profile,
                                                        engine::CancellationToken token) {
  return DataAsync(SaveProfileWithHttpInfoAsync(std::move(profile), std::move(token)), kSaveProfile);
}
engine::Task<Client::ApiResponse<std::string>> ProfilesApi::SaveProfileWithHttpInfoAsync(
    std::optional<Model::Profile> profile, engine::CancellationToken token) {
  return SendAsync<std::string>(kSaveProfile, {profile}, std::move(token));
}

}  // namespace Velmo::TestB::Api
