#pragma once
#include <cstdint>
#include <string>

namespace Velmo::Api::IpCheck {

// Who an internet address belongs to: an ordinary subscriber line (the first three) or something
// that hides or automates traffic.
enum class IpOwnerType : std::int32_t {
  Residential = 0,
  Business = 1,
  Wireless = 2,
  Hosting = 3,
  Vpn = 4,
  Proxy = 5,
  Tor = 6,
  Scraper = 7,
  Compromised = 8,
  Anonymous = 9,
  Unknown = 10,
};

struct IpOwnerTypeExtensions {
  // Residential, business and wireless lines; any other value, one outside the list included, is not.
  static bool IsLegitimate(IpOwnerType type);
  // "Residential", "Vpn", ...; a value outside the list gives its number.
  static std::string Name(IpOwnerType type);
};

}  // namespace Velmo::Api::IpCheck
