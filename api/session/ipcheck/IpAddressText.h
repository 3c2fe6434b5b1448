#pragma once
#include <string_view>

namespace Velmo::Api::IpCheck {

// Whether a text is an internet address: IPv4 in dotted-decimal form ("192.0.2.1") or IPv6 in
// its textual forms ("2001:db8::1", "::ffff:192.0.2.1"). No blanks, brackets, ports or zones.
struct IpAddressText {
  static bool IsValid(std::string_view text);
};

}  // namespace Velmo::Api::IpCheck
