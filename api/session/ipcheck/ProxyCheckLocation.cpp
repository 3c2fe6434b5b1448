/*
 * Defines the location model's code from the member list in its header.
 */
#include "api/session/ipcheck/ProxyCheckLocation.h"

namespace Velmo::Api::IpCheck {

VELMO_MODEL_DEFINITION(ProxyCheckLocation, VELMO_PROXY_CHECK_LOCATION_MEMBERS)

}  // namespace Velmo::Api::IpCheck
