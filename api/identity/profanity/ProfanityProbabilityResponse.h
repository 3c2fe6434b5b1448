#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BProfanityCheckApi::Model {

// The probability, from 0 to 1, that a text is offensive.
class ProfanityProbabilityResponse : public Velmo::Client::ModelBase<ProfanityProbabilityResponse> {
 public:
  explicit ProfanityProbabilityResponse(Velmo::Client::Text text = {}, Velmo::Client::Decimal probability = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit ProfanityProbabilityResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Text;
  Velmo::Client::Decimal Probability;

  static const Velmo::Client::ModelDescription<ProfanityProbabilityResponse>& Describe();
};

}  // namespace Velmo::BProfanityCheckApi::Model
