#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BProfanityCheckApi::Model {

// The service's verdict on a text.
class ProfanityCheckResponse : public Velmo::Client::ModelBase<ProfanityCheckResponse> {
 public:
  explicit ProfanityCheckResponse(Velmo::Client::Text text = {}, bool isOffensive = false, std::int32_t prediction = 0);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit ProfanityCheckResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Text;
  bool IsOffensive{false};
  std::int32_t Prediction{0};

  static const Velmo::Client::ModelDescription<ProfanityCheckResponse>& Describe();
};

}  // namespace Velmo::BProfanityCheckApi::Model
