#include "api/identity/profile/ProfileRestControllerApi.h"

namespace Velmo::BProfileApi::Api {

namespace {
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;
using Model::Profile;
using Model::PublicProfile;

constexpr const char* kClass = "ProfileRestControllerApi";
constexpr const char* kProfilesPath = "/v1/profiles";
constexpr const char* kPublicProfilesPath = "/v1/profiles/public/{userIds}";
}  // namespace

void ProfileRestControllerApi::AddIdentity(RequestOptions& options) const {
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
}

RequestOptions ProfileRestControllerApi::GetOptions() const {
  auto options = NewOptions({});
  AddIdentity(options);
  return options;
}

RequestOptions ProfileRestControllerApi::PublicProfilesOfOptions(const UserIds& userIds) const {
  RequireParameter(userIds, "userIds", kClass, "PublicProfilesOf");
  auto options = NewOptions({});
  AddPathParameter(options, "userIds", *userIds);
  AddIdentity(options);
  return options;
}

RequestOptions ProfileRestControllerApi::UpdateOptions(const std::optional<Profile>& profile) const {
  RequireParameter(profile, "profile", kClass, "Update");
  auto options = NewOptions({"application/json"});
  options.Data = *profile;
  AddIdentity(options);
  return options;
}

Profile ProfileRestControllerApi::Get() { return DataOf(GetWithHttpInfo(), "Get"); }

ApiResponse<Profile> ProfileRestControllerApi::GetWithHttpInfo() {
  return Call<Profile>(Verb::Get, "Get", kProfilesPath, GetOptions());
}

engine::Task<Profile> ProfileRestControllerApi::GetAsync(engine::CancellationToken token) {
  co_return DataOf(co_await GetWithHttpInfoAsync(std::move(token)), "Get");
}

engine::Task<ApiResponse<Profile>> ProfileRestControllerApi::GetWithHttpInfoAsync(engine::CancellationToken token) {
  co_return co_await CallAsync<Profile>(Verb::Get, "Get", kProfilesPath, GetOptions(), std::move(token));
}

std::vector<PublicProfile> ProfileRestControllerApi::PublicProfilesOf(UserIds userIds) {
  return DataOf(PublicProfilesOfWithHttpInfo(std::move(userIds)), "PublicProfilesOf");
}

ApiResponse<std::vector<PublicProfile>> ProfileRestControllerApi::PublicProfilesOfWithHttpInfo(UserIds userIds) {
  return Call<std::vector<PublicProfile>>(Verb::Get, "PublicProfilesOf", kPublicProfilesPath,
                                          PublicProfilesOfOptions(userIds));
}

engine::Task<std::vector<PublicProfile>> ProfileRestControllerApi::PublicProfilesOfAsync(
    UserIds userIds, engine::CancellationToken token) {
  co_return DataOf(co_await PublicProfilesOfWithHttpInfoAsync(std::move(userIds), std::move(token)),
                   "PublicProfilesOf");
}

engine::Task<ApiResponse<std::vector<PublicProfile>>> ProfileRestControllerApi::PublicProfilesOfWithHttpInfoAsync(
    UserIds userIds, engine::CancellationToken token) {
  co_return co_await CallAsync<std::vector<PublicProfile>>(Verb::Get, "PublicProfilesOf", kPublicProfilesPath,
                                                           PublicProfilesOfOptions(userIds), std::move(token));
}

Profile ProfileRestControllerApi::Update(std::optional<Profile> profile) {
  return DataOf(UpdateWithHttpInfo(std::move(profile)), "Update");
}

ApiResponse<Profile> ProfileRestControllerApi::UpdateWithHttpInfo(std::optional<Profile> profile) {
  return Call<Profile>(Verb::Put, "Update", kProfilesPath, UpdateOptions(profile));
}

engine::Task<Profile> ProfileRestControllerApi::UpdateAsync(std::optional<Profile> profile,
                                                            engine::CancellationToken token) {
  co_return DataOf(co_await UpdateWithHttpInfoAsync(std::move(profile), std::move(token)), "Update");
}

engine::Task<ApiResponse<Profile>> ProfileRestControllerApi::UpdateWithHttpInfoAsync(std::optional<Profile> profile,
                                                                                     engine::CancellationToken token) {
  co_return co_await CallAsync<Profile>(Verb::Put, "Update", kProfilesPath, UpdateOptions(profile), std::move(token));
}

}  // namespace Velmo::BProfileApi::Api
