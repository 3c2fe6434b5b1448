/*
 * Carries the outcome of one check as plain values, whether the service answered or not.
 * Legitimacy is derived from the owner type on each call rather than stored, so the two cannot
 * disagree.
 */
#include "api/session/ipcheck/IpCheckResult.h"

#include <utility>

namespace Velmo::Api::IpCheck {

IpCheckResult::IpCheckResult(std::string ipAddress, IpOwnerType type, bool completed,
                             std::optional<std::string> provider, std::optional<std::string> networkType,
                             std::int32_t risk, std::int32_t confidence, std::optional<std::string> countryCode,
                             std::optional<std::string> error)
    : ipAddress_(std::move(ipAddress)),
      type_(type),
      completed_(completed),
      provider_(std::move(provider)),
      networkType_(std::move(networkType)),
      risk_(risk),
      confidence_(confidence),
      countryCode_(std::move(countryCode)),
      error_(std::move(error)) {}

// The result is never legitimate, since the owner type is Unknown. Risk 100 also sets it apart
// from an answer without detections, which the service rates at 50.
IpCheckResult IpCheckResult::Unknown(std::string ipAddress, std::optional<std::string> error) {
  return IpCheckResult(std::move(ipAddress), IpOwnerType::Unknown, false, std::nullopt, std::nullopt, 100, 0,
                       std::nullopt, std::move(error));
}

std::string IpCheckResult::ToString() const {
  // An empty address leaves the text starting with a blank, as in " Unknown (legitimate: False,
  // risk: 100, confidence: 0, provider: -, country: -".
  std::string text = ipAddress_ + " " + IpOwnerTypeExtensions::Name(type_) +
                     " (legitimate: " + (IsLegitimate() ? "True" : "False") + ", risk: " + std::to_string(risk_) +
                     ", confidence: " + std::to_string(confidence_) + ", provider: " + provider_.value_or("-") +
                     ", country: " + countryCode_.value_or("-");
  if (error_) text += ", error: " + *error_;
  return text + ")";
}

}  // namespace Velmo::Api::IpCheck
