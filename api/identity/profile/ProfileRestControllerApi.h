#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/identity/profile/Profile.h"
#include "api/identity/profile/ProfileClient.h"
#include "api/identity/profile/PublicProfile.h"
#include "platform/engine/Task.h"

namespace Velmo::BProfileApi::Api {

// Reads and replaces the caller's own profile and fetches the public profiles of other users.
// Every operation sends the game id and the configuration's access token.
class ProfileRestControllerApi : public ::Velmo::BProfileApi::Client::ApiAccessor {
 public:
  using UserIds = std::optional<std::vector<Velmo::Client::Uuid>>;
  using ApiAccessor::ApiAccessor;

  // GET "/v1/profiles".
  Model::Profile Get();
  Velmo::Client::ApiResponse<Model::Profile> GetWithHttpInfo();
  // GET "/v1/profiles/public/{userIds}": the ids joined by "," (escaped as "%2C"); an empty
  // list is allowed and leaves the path ending in "/".
  std::vector<Model::PublicProfile> PublicProfilesOf(UserIds userIds);
  Velmo::Client::ApiResponse<std::vector<Model::PublicProfile>> PublicProfilesOfWithHttpInfo(UserIds userIds);
  // PUT "/v1/profiles" with the profile as JSON body.
  Model::Profile Update(std::optional<Model::Profile> profile);
  Velmo::Client::ApiResponse<Model::Profile> UpdateWithHttpInfo(std::optional<Model::Profile> profile);

  engine::Task<Model::Profile> GetAsync(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::Profile>> GetWithHttpInfoAsync(engine::CancellationToken token = {});
  engine::Task<std::vector<Model::PublicProfile>> PublicProfilesOfAsync(UserIds userIds,
                                                                        engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::vector<Model::PublicProfile>>> PublicProfilesOfWithHttpInfoAsync(
      UserIds userIds, engine::CancellationToken token = {});
  engine::Task<Model::Profile> UpdateAsync(std::optional<Model::Profile> profile, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::Profile>> UpdateWithHttpInfoAsync(
      std::optional<Model::Profile> profile, engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions GetOptions() const;
  Velmo::Client::RequestOptions PublicProfilesOfOptions(const UserIds& userIds) const;
  Velmo::Client::RequestOptions UpdateOptions(const std::optional<Model::Profile>& profile) const;
  // The game-id header, then the bearer token.
  void AddIdentity(Velmo::Client::RequestOptions& options) const;
};

}  // namespace Velmo::BProfileApi::Api
