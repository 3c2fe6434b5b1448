#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/identity/profile/Profile.h"
#include "api/identity/profile/ProfileClient.h"
#include "api/identity/profile/PublicProfile.h"

namespace Velmo::BProfileApi::Api {

// Reads (GET "/v1/profiles") and replaces (PUT "/v1/profiles", the profile as JSON body) the
// caller's own profile and fetches the public profiles of other users (GET
// "/v1/profiles/public/{userIds}": the ids joined by ",", escaped as "%2C"; an empty list is
// allowed and leaves the path ending in "/"). Every operation sends the game id and the
// configuration's access token.
#define VELMO_PROFILE_REST_CONTROLLER_OPERATIONS(X)                                                            \
  X(Model::Profile, Get, (Get, "/v1/profiles"))                                                                \
  X(std::vector<Model::PublicProfile>, PublicProfilesOf, (Get, "/v1/profiles/public/{userIds}"),               \
    (std::optional<std::vector<Velmo::Client::Uuid>>, userIds, Path))                                          \
  X(Model::Profile, Update, (Put, "/v1/profiles"), (std::optional<Model::Profile>, profile, Body.Required()))
VELMO_ENDPOINT(ProfileRestControllerApi, VELMO_PROFILE_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BProfileApi::Api
