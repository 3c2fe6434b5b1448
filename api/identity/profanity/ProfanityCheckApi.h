#pragma once
#include <optional>

#include "api/identity/profanity/ProfanityCheckClient.h"
#include "api/identity/profanity/ProfanityCheckRequest.h"
#include "api/identity/profanity/ProfanityCheckResponse.h"
#include "api/identity/profanity/ProfanityProbabilityResponse.h"

namespace Velmo::BProfanityCheckApi::Api {

// Asks the profanity-check service to judge a text, as a verdict (POST "/check") or as a
// probability (POST "/check/probability"). Sends no game id and no access token, whatever the
// configuration holds; the request is sent whatever its text (its own Validate is the caller's
// choice).
#define VELMO_PROFANITY_CHECK_OPERATIONS(X)                                                                           \
  X(Model::ProfanityCheckResponse, CheckProfanityCheckPost, (Post, "/check"),                                         \
    (std::optional<Model::ProfanityCheckRequest>, profanityCheckRequest, Body.Required()))                            \
  X(Model::ProfanityProbabilityResponse, CheckProfanityProbabilityCheckProbabilityPost, (Post, "/check/probability",  \
      ), (std::optional<Model::ProfanityCheckRequest>, profanityCheckRequest, Body.Required()))
VELMO_ENDPOINT(ProfanityCheckApi, VELMO_PROFANITY_CHECK_OPERATIONS);

}  // namespace Velmo::BProfanityCheckApi::Api
