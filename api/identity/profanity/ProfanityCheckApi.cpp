#include "api/identity/profanity/ProfanityCheckApi.h"

namespace Velmo::BProfanityCheckApi::Api {

VELMO_OPERATION(ProfanityCheckApi, CheckProfanityCheckPost, .verb = Verb::Post, .path = "/check",
                .parameters = {{"profanityCheckRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::None);
VELMO_OPERATION(ProfanityCheckApi, CheckProfanityProbabilityCheckProbabilityPost, .verb = Verb::Post,
                .path = "/check/probability", .parameters = {{"profanityCheckRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::None);
VELMO_ENDPOINT_DEFINITIONS(ProfanityCheckApi, VELMO_PROFANITY_CHECK_OPERATIONS)

}  // namespace Velmo::BProfanityCheckApi::Api
