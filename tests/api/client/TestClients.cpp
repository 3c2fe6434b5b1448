/*
 * Supplies the definitions behind the header: both test clients are instantiated here, along with
 * the Profile model and the ProfilesApi endpoints.
 */
#include "tests/api/client/TestClients.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::TestB::Client::Traits)
VELMO_CLIENT_COPY_INSTANTIATE(Velmo::TestA::Client::Traits)

namespace Velmo::TestB::Model {

VELMO_MODEL_DEFINITION(Profile, VELMO_TESTB_PROFILE_MEMBERS)

}  // namespace Velmo::TestB::Model

namespace Velmo::TestB::Api {

VELMO_ENDPOINT_DEFINITIONS(ProfilesApi, VELMO_TESTB_PROFILES_OPERATIONS)

}  // namespace Velmo::TestB::Api
