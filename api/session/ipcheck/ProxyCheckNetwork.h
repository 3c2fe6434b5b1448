#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::Api::IpCheck {

#define VELMO_PROXY_CHECK_NETWORK_MEMBERS(X)      \
  X(Text, Asn, "asn", Optional)                   \
  X(Text, Range, "range", Optional)               \
  X(Text, Hostname, "hostname", Optional)         \
  X(Text, Provider, "provider", Optional)         \
  X(Text, Organisation, "organisation", Optional) \
  X(Text, Type, "type", Optional)

// The network an address belongs to, as the reputation service names it.
class ProxyCheckNetwork : public Client::ModelBase<ProxyCheckNetwork> {
 public:
  VELMO_MODEL(ProxyCheckNetwork, VELMO_PROXY_CHECK_NETWORK_MEMBERS)
};

}  // namespace Velmo::Api::IpCheck
