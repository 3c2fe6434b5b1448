/*
 * Declares the verdict through one member list, shared by the class and its source file.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BProfanityCheckApi::Model {

// Text is written with its full namespace because the member called Text hides the short type
// name.
#define VELMO_PROFANITY_PROFANITY_CHECK_RESPONSE_MEMBERS(X) \
  X(::Velmo::Client::Text, Text, "text", Required)          \
  X(bool, IsOffensive, "is_offensive", Required)            \
  X(std::int32_t, Prediction, "prediction", Required)

// The service's verdict on a text.
class ProfanityCheckResponse : public Velmo::Client::ModelBase<ProfanityCheckResponse> {
 public:
  VELMO_MODEL(ProfanityCheckResponse, VELMO_PROFANITY_PROFANITY_CHECK_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BProfanityCheckApi::Model
