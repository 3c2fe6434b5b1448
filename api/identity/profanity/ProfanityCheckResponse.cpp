/*
 * Expands the out-of-line model code of ProfanityCheckResponse from its header's list.
 */
#include "api/identity/profanity/ProfanityCheckResponse.h"

namespace Velmo::BProfanityCheckApi::Model {

VELMO_MODEL_DEFINITION(ProfanityCheckResponse, VELMO_PROFANITY_PROFANITY_CHECK_RESPONSE_MEMBERS)

}  // namespace Velmo::BProfanityCheckApi::Model
