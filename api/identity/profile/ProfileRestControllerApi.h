#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/identity/profile/Profile.h"
#include "api/identity/profile/ProfileClient.h"
#include "api/identity/profile/PublicProfile.h"
#include "platform/engine/Task.h"

namespace Velmo::BProfileApi::Api {

// Reads (GET "/v1/profiles") and replaces (PUT "/v1/profiles", the profile as JSON body) the
// caller's own profile and fetches the public profiles of other users (GET
// "/v1/profiles/public/{userIds}": the ids joined by ",", escaped as "%2C"; an empty list is
// allowed and leaves the path ending in "/"). Every operation sends the game id and the
// configuration's access token.
class IProfileRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::Profile> Get() = 0;
  virtual Client::ApiResponse<Model::Profile> GetWithHttpInfo() = 0;
  virtual std::vector<Model::PublicProfile> PublicProfilesOf(
      std::optional<std::vector<Velmo::Client::Uuid>> userIds) = 0;
  virtual Client::ApiResponse<std::vector<Model::PublicProfile>> PublicProfilesOfWithHttpInfo(
      std::optional<std::vector<Velmo::Client::Uuid>> userIds) = 0;
  virtual std::optional<Model::Profile> Update(std::optional<Model::Profile> profile) = 0;
  virtual Client::ApiResponse<Model::Profile> UpdateWithHttpInfo(std::optional<Model::Profile> profile) = 0;
};

class IProfileRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::Profile>> GetAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Profile>> GetWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::PublicProfile>> PublicProfilesOfAsync(
      std::optional<std::vector<Velmo::Client::Uuid>> userIds, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::PublicProfile>>> PublicProfilesOfWithHttpInfoAsync(
      std::optional<std::vector<Velmo::Client::Uuid>> userIds, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Profile>> UpdateAsync(std::optional<Model::Profile> profile,
                                                                  engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Profile>> UpdateWithHttpInfoAsync(
      std::optional<Model::Profile> profile, engine::CancellationToken token = {}) = 0;
};

class IProfileRestControllerApi : public IProfileRestControllerApiSync, public IProfileRestControllerApiAsync {};

class ProfileRestControllerApi : public Client::ApiAccessor, public IProfileRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::Profile> Get() override;
  Client::ApiResponse<Model::Profile> GetWithHttpInfo() override;
  std::vector<Model::PublicProfile> PublicProfilesOf(std::optional<std::vector<Velmo::Client::Uuid>> userIds) override;
  Client::ApiResponse<std::vector<Model::PublicProfile>> PublicProfilesOfWithHttpInfo(
      std::optional<std::vector<Velmo::Client::Uuid>> userIds) override;
  std::optional<Model::Profile> Update(std::optional<Model::Profile> profile) override;
  Client::ApiResponse<Model::Profile> UpdateWithHttpInfo(std::optional<Model::Profile> profile) override;

  engine::Task<std::optional<Model::Profile>> GetAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Profile>> GetWithHttpInfoAsync(engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::PublicProfile>> PublicProfilesOfAsync(
      std::optional<std::vector<Velmo::Client::Uuid>> userIds, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::PublicProfile>>> PublicProfilesOfWithHttpInfoAsync(
      std::optional<std::vector<Velmo::Client::Uuid>> userIds, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Profile>> UpdateAsync(std::optional<Model::Profile> profile,
                                                          engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Profile>> UpdateWithHttpInfoAsync(
      std::optional<Model::Profile> profile, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BProfileApi::Api
