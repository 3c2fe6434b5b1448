#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BProfanityCheckApi::Model {

// The type is spelled out: the member's name hides the short one.
#define VELMO_PROFANITY_PROFANITY_CHECK_REQUEST_MEMBERS(X) X(::Velmo::Client::Text, Text, "text", Required)

// A text for the profanity-check service to judge.
class ProfanityCheckRequest : public Velmo::Client::ModelBase<ProfanityCheckRequest> {
 public:
  VELMO_MODEL(ProfanityCheckRequest, VELMO_PROFANITY_PROFANITY_CHECK_REQUEST_MEMBERS)
};

}  // namespace Velmo::BProfanityCheckApi::Model
