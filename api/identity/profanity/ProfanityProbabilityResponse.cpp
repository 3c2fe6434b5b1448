/*
 * Expands the probability answer's model code with two range rules, one for each bound. Each rule
 * passes its comparison to ProbabilityRule, which turns a broken bound into a validation result.
 */
#include "api/identity/profanity/ProfanityProbabilityResponse.h"

#include <optional>
#include <string>

namespace Velmo::BProfanityCheckApi::Model {

namespace {

// Exact comparisons with the bounds, on the decimal's own digits (no rounding through binary
// floating point).
bool GreaterThanOne(const Velmo::Client::Decimal& value) {
  // With negatives and exactly 1 out of the way, a nonzero digit before the point can only mean a
  // value above 1.
  if (value.IsNegative() || value == Velmo::Client::Decimal(1)) return false;
  const std::string text = value.ToString();
  // "1.5" leaves "1" and is too large, "0.75" leaves "0" and is not; without a point the whole
  // text is kept.
  const std::string whole = text.substr(0, text.find('.'));
  return whole.find_first_not_of('0') != std::string::npos;
}

// A zero that carries a minus sign still counts as within range.
bool LessThanZero(const Velmo::Client::Decimal& value) { return value.IsNegative() && !value.IsZero(); }

std::optional<Velmo::Client::ValidationResult> ProbabilityRule(bool broken, const char* message) {
  if (!broken) return std::nullopt;
  return Velmo::Client::ValidationResult{message, {"Probability"}};
}

}  // namespace

VELMO_MODEL_DEFINITION(
    ProfanityProbabilityResponse, VELMO_PROFANITY_PROFANITY_PROBABILITY_RESPONSE_MEMBERS,
    .Validation([](const ProfanityProbabilityResponse& response) {
      return ProbabilityRule(GreaterThanOne(response.Probability),
                             "Invalid value for Probability, must be a value less than or equal to 1.0.");
    })
    .Validation([](const ProfanityProbabilityResponse& response) {
      return ProbabilityRule(LessThanZero(response.Probability),
                             "Invalid value for Probability, must be a value greater than or equal to 0.0.");
    }))

}  // namespace Velmo::BProfanityCheckApi::Model
