/*
 * Expands the request's model code with one validation rule on the length of its text.
 */
#include "api/identity/profanity/ProfanityCheckRequest.h"

#include <optional>

namespace Velmo::BProfanityCheckApi::Model {

VELMO_MODEL_DEFINITION(
    ProfanityCheckRequest, VELMO_PROFANITY_PROFANITY_CHECK_REQUEST_MEMBERS,
    .Validation([](const ProfanityCheckRequest& request) -> std::optional<Velmo::Client::ValidationResult> {
      // An absent text passes this rule; only a present and empty one yields a result, which names
      // Text as the member at fault.
      if (request.Text.has_value() && request.Text->empty())
        return Velmo::Client::ValidationResult{"Invalid value for Text, length must be greater than or equal to 1.",
                                               {"Text"}};
      return std::nullopt;
    }))

}  // namespace Velmo::BProfanityCheckApi::Model
