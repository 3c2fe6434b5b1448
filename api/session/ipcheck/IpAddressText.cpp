#include "api/session/ipcheck/IpAddressText.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <string>

namespace Velmo::Api::IpCheck {

bool IpAddressText::IsValid(std::string_view text) {
  // inet_pton needs the text NUL-terminated; a NUL inside is no address.
  if (text.empty() || text.find('\0') != std::string_view::npos) return false;
  const std::string address(text);
  in6_addr bytes{};
  return inet_pton(AF_INET, address.c_str(), &bytes) == 1 || inet_pton(AF_INET6, address.c_str(), &bytes) == 1;
}

}  // namespace Velmo::Api::IpCheck
