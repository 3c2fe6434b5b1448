#include "api/identity/profanity/ProfanityCheckRequest.h"

#include <optional>

namespace Velmo::BProfanityCheckApi::Model {

ProfanityCheckRequest::ProfanityCheckRequest(Velmo::Client::Text text) : Text(std::move(text)) { CheckRequired(); }

const Velmo::Client::ModelDescription<ProfanityCheckRequest>& ProfanityCheckRequest::Describe() {
  static const auto description =
      Velmo::Client::ModelDescription<ProfanityCheckRequest>("ProfanityCheckRequest")
          .Required("text", &ProfanityCheckRequest::Text)
          .Validation([](const ProfanityCheckRequest& request) -> std::optional<Velmo::Client::ValidationResult> {
            if (request.Text.has_value() && request.Text->empty())
              return Velmo::Client::ValidationResult{
                  "Invalid value for Text, length must be greater than or equal to 1.", {"Text"}};
            return std::nullopt;
          });
  return description;
}

}  // namespace Velmo::BProfanityCheckApi::Model
