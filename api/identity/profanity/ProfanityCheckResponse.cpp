#include "api/identity/profanity/ProfanityCheckResponse.h"

namespace Velmo::BProfanityCheckApi::Model {

ProfanityCheckResponse::ProfanityCheckResponse(Velmo::Client::Text text, bool isOffensive, std::int32_t prediction)
    : Text(std::move(text)), IsOffensive(isOffensive), Prediction(prediction) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<ProfanityCheckResponse>& ProfanityCheckResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<ProfanityCheckResponse>("ProfanityCheckResponse")
      .Required("text", &ProfanityCheckResponse::Text)
      .Required("is_offensive", &ProfanityCheckResponse::IsOffensive)
      .Required("prediction", &ProfanityCheckResponse::Prediction);
  return description;
}

}  // namespace Velmo::BProfanityCheckApi::Model
