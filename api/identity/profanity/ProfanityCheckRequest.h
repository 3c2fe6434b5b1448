#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BProfanityCheckApi::Model {

// A text for the profanity-check service to judge.
class ProfanityCheckRequest : public Velmo::Client::ModelBase<ProfanityCheckRequest> {
 public:
  explicit ProfanityCheckRequest(Velmo::Client::Text text = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit ProfanityCheckRequest(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Text;

  static const Velmo::Client::ModelDescription<ProfanityCheckRequest>& Describe();
};

}  // namespace Velmo::BProfanityCheckApi::Model
