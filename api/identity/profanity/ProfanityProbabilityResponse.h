#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BProfanityCheckApi::Model {

#define VELMO_PROFANITY_PROFANITY_PROBABILITY_RESPONSE_MEMBERS(X) \
  X(::Velmo::Client::Text, Text, "text", Required)                \
  X(Decimal, Probability, "probability", Required)

// The probability, from 0 to 1, that a text is offensive.
class ProfanityProbabilityResponse : public Velmo::Client::ModelBase<ProfanityProbabilityResponse> {
 public:
  VELMO_MODEL(ProfanityProbabilityResponse, VELMO_PROFANITY_PROFANITY_PROBABILITY_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BProfanityCheckApi::Model
