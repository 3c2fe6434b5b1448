#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "api/session/ipcheck/IpOwnerType.h"

namespace Velmo::Api::IpCheck {

// What a reputation check found about one address; fixed once built.
class IpCheckResult {
 public:
  IpCheckResult(std::string ipAddress, IpOwnerType type, bool completed, std::optional<std::string> provider,
                std::optional<std::string> networkType, std::int32_t risk, std::int32_t confidence,
                std::optional<std::string> countryCode, std::optional<std::string> error);

  // An unanswered check: owner unknown, not completed, risk 100, confidence 0, with the reason.
  static IpCheckResult Unknown(std::string ipAddress, std::optional<std::string> error);

  // The checked address, trimmed; empty when the device's public address could not be found.
  const std::string& IpAddress() const { return ipAddress_; }
  IpOwnerType Type() const { return type_; }
  // Whether the service gave a usable answer.
  bool Completed() const { return completed_; }
  const std::optional<std::string>& Provider() const { return provider_; }
  const std::optional<std::string>& NetworkType() const { return networkType_; }
  std::int32_t Risk() const { return risk_; }
  std::int32_t Confidence() const { return confidence_; }
  const std::optional<std::string>& CountryCode() const { return countryCode_; }
  const std::optional<std::string>& Error() const { return error_; }
  bool IsLegitimate() const { return IpOwnerTypeExtensions::IsLegitimate(type_); }

  // "1.2.3.4 Vpn (legitimate: False, risk: 80, confidence: 90, provider: X, country: DE)", with
  // "-" for a missing provider or country and ", error: ..." before ")" when there is one.
  std::string ToString() const;

  friend bool operator==(const IpCheckResult&, const IpCheckResult&) = default;

 private:
  std::string ipAddress_;
  IpOwnerType type_;
  bool completed_;
  std::optional<std::string> provider_;
  std::optional<std::string> networkType_;
  std::int32_t risk_;
  std::int32_t confidence_;
  std::optional<std::string> countryCode_;
  std::optional<std::string> error_;
};

}  // namespace Velmo::Api::IpCheck
