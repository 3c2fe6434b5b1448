#include "tests/api/client/TestClients.h"

namespace Velmo::TestB::Model {

Profile::Profile(Velmo::Client::Text name, std::int32_t level) : Name(std::move(name)), Level(level) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<Profile>& Profile::Describe() {
  static const auto description = Velmo::Client::ModelDescription<Profile>("Profile")
                                      .Required("name", &Profile::Name)
                                      .Optional("level", &Profile::Level);
  return description;
}

}  // namespace Velmo::TestB::Model

namespace Velmo::TestB::Api {
using Velmo::Client::Verb;

Velmo::Client::RequestOptions ProfilesApi::GetProfileOptions(const std::optional<std::string>& userId,
                                                             const std::optional<std::string>& fields) const {
  RequireParameter(userId, "userId", "ProfilesApi", "GetProfile");
  auto options = NewOptions({});
  AddPathParameter(options, "userId", *userId);
  AddQueryParameter(options, "fields", fields);
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

Model::Profile ProfilesApi::GetProfile(std::optional<std::string> userId, std::optional<std::string> fields) {
  return DataOf(GetProfileWithHttpInfo(std::move(userId), std::move(fields)), "GetProfile");
}
Velmo::Client::ApiResponse<Model::Profile> ProfilesApi::GetProfileWithHttpInfo(std::optional<std::string> userId,
                                                                               std::optional<std::string> fields) {
  return Call<Model::Profile>(Verb::Get, "GetProfile", "/v1/profiles/{userId}", GetProfileOptions(userId, fields));
}
engine::Task<Model::Profile> ProfilesApi::GetProfileAsync(std::optional<std::string> userId,
                                                          std::optional<std::string> fields,
                                                          engine::CancellationToken token) {
  co_return DataOf(co_await GetProfileWithHttpInfoAsync(std::move(userId), std::move(fields), std::move(token)),
                   "GetProfile");
}
engine::Task<Velmo::Client::ApiResponse<Model::Profile>> ProfilesApi::GetProfileWithHttpInfoAsync(
    std::optional<std::string> userId, std::optional<std::string> fields, engine::CancellationToken token) {
  co_return co_await CallAsync<Model::Profile>(Verb::Get, "GetProfile", "/v1/profiles/{userId}",
                                               GetProfileOptions(userId, fields), std::move(token));
}

Velmo::Client::RequestOptions ProfilesApi::SaveProfileOptions(const std::optional<Model::Profile>& profile) const {
  RequireParameter(profile, "profile", "ProfilesApi", "SaveProfile");
  auto options = NewOptions({"application/json"});
  options.Data = *profile;
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

std::string ProfilesApi::SaveProfile(std::optional<Model::Profile> profile) {
  return DataOf(SaveProfileWithHttpInfo(std::move(profile)), "SaveProfile");
}
Velmo::Client::ApiResponse<std::string> ProfilesApi::SaveProfileWithHttpInfo(std::optional<Model::Profile> profile) {
  return Call<std::string>(Verb::Post, "SaveProfile", "/v1/profiles", SaveProfileOptions(profile));
}
engine::Task<std::string> ProfilesApi::SaveProfileAsync(std::optional<Model::Profile> profile,
                                                        engine::CancellationToken token) {
  co_return DataOf(co_await SaveProfileWithHttpInfoAsync(std::move(profile), std::move(token)), "SaveProfile");
}
engine::Task<Velmo::Client::ApiResponse<std::string>> ProfilesApi::SaveProfileWithHttpInfoAsync(
    std::optional<Model::Profile> profile, engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, "SaveProfile", "/v1/profiles", SaveProfileOptions(profile),
                                            std::move(token));
}

}  // namespace Velmo::TestB::Api
