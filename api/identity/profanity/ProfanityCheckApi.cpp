/*
 * Expands the profanity endpoint's operations, both under the same Identity::None setting.
 */
#include "api/identity/profanity/ProfanityCheckApi.h"

namespace Velmo::BProfanityCheckApi::Api {

VELMO_ENDPOINT_DEFINITIONS(ProfanityCheckApi, VELMO_PROFANITY_CHECK_OPERATIONS, .identity = Identity::None)

}  // namespace Velmo::BProfanityCheckApi::Api
