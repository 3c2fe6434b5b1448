/*
 * Defines the response model's code from the member list in its header.
 */
#include "api/session/ipcheck/ProxyCheckResponse.h"

namespace Velmo::Api::IpCheck {

VELMO_MODEL_DEFINITION(ProxyCheckResponse, VELMO_PROXY_CHECK_RESPONSE_MEMBERS)

}  // namespace Velmo::Api::IpCheck
