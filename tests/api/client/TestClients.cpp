#include "tests/api/client/TestClients.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::TestB::Client::Traits)
VELMO_CLIENT_COPY_INSTANTIATE(Velmo::TestA::Client::Traits)

namespace Velmo::TestB::Model {

VELMO_MODEL_DEFINITION(Profile, VELMO_TESTB_PROFILE_MEMBERS)

}  // namespace Velmo::TestB::Model

namespace Velmo::TestB::Api {

VELMO_OPERATION(ProfilesApi, GetProfile, .verb = Verb::Get, .path = "/v1/profiles/{userId}",
                .parameters = {{"userId", Place::Path, true}, {"fields", Place::Query}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ProfilesApi, SaveProfile, .verb = Verb::Post, .path = "/v1/profiles",
                .parameters = {{"profile", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(ProfilesApi, VELMO_TESTB_PROFILES_OPERATIONS)

}  // namespace Velmo::TestB::Api
