/*
 * Classifies and names owner types by their numeric value, so both methods depend on the order of
 * the enum: legitimate kinds must stay below Hosting.
 */
#include "api/session/ipcheck/IpOwnerType.h"

#include <array>

namespace Velmo::Api::IpCheck {

bool IpOwnerTypeExtensions::IsLegitimate(IpOwnerType type) {
  // The unsigned cast turns a negative value into a huge one: -1 becomes 4294967295, which fails
  // the test.
  return static_cast<std::uint32_t>(type) < static_cast<std::uint32_t>(IpOwnerType::Hosting);
}

std::string IpOwnerTypeExtensions::Name(IpOwnerType type) {
  static constexpr std::array<const char*, 11> kNames = {"Residential", "Business",  "Wireless", "Hosting",
                                                         "Vpn",         "Proxy",     "Tor",      "Scraper",
                                                         "Compromised", "Anonymous", "Unknown"};
  const auto value = static_cast<std::uint32_t>(type);
  return value < kNames.size() ? kNames[value] : std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Velmo::Api::IpCheck
