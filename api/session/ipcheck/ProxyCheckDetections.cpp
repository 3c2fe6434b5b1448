/*
 * Hands the header's member list to the model macro.
 */
#include "api/session/ipcheck/ProxyCheckDetections.h"

namespace Velmo::Api::IpCheck {

VELMO_MODEL_DEFINITION(ProxyCheckDetections, VELMO_PROXY_CHECK_DETECTIONS_MEMBERS)

}  // namespace Velmo::Api::IpCheck
