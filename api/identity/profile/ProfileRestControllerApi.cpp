#include "api/identity/profile/ProfileRestControllerApi.h"

namespace Velmo::BProfileApi::Api {

VELMO_OPERATION(ProfileRestControllerApi, Get, .verb = Verb::Get, .path = "/v1/profiles",
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ProfileRestControllerApi, PublicProfilesOf, .verb = Verb::Get,
                .path = "/v1/profiles/public/{userIds}", .parameters = {{"userIds", Place::Path, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ProfileRestControllerApi, Update, .verb = Verb::Put, .path = "/v1/profiles",
                .parameters = {{"profile", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(ProfileRestControllerApi, VELMO_PROFILE_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BProfileApi::Api
