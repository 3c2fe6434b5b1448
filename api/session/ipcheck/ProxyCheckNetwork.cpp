/*
 * Defines the network model's code from the member list in its header.
 */
#include "api/session/ipcheck/ProxyCheckNetwork.h"

namespace Velmo::Api::IpCheck {

VELMO_MODEL_DEFINITION(ProxyCheckNetwork, VELMO_PROXY_CHECK_NETWORK_MEMBERS)

}  // namespace Velmo::Api::IpCheck
