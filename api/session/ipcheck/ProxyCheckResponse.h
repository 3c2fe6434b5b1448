/*
 * Models the top-level answer of an address check, with the location, network and detections as
 * nested records behind shared pointers. All seven members are marked Optional, so a caller has to
 * test a nested pointer for null before reading through it.
 */
#pragma once
#include <memory>
#include <optional>

#include "api/client/model/ModelBase.h"
#include "api/session/ipcheck/ProxyCheckDetections.h"
#include "api/session/ipcheck/ProxyCheckLocation.h"
#include "api/session/ipcheck/ProxyCheckNetwork.h"

namespace Velmo::Api::IpCheck {

// Each row gives the type, member name, JSON key and presence rule. The query time is a
// std::optional so that no value can be told from 0.
#define VELMO_PROXY_CHECK_RESPONSE_MEMBERS(X)                                                         \
  X(Text, Status, "status", Optional)                                                                 \
  X(Text, Message, "message", Optional)                                                               \
  X(Text, Address, "address", Optional)                                                               \
  X(std::shared_ptr<::Velmo::Api::IpCheck::ProxyCheckLocation>, Location, "location", Optional)       \
  X(std::shared_ptr<::Velmo::Api::IpCheck::ProxyCheckNetwork>, Network, "network", Optional)          \
  X(std::shared_ptr<::Velmo::Api::IpCheck::ProxyCheckDetections>, Detections, "detections", Optional) \
  X(std::optional<double>, QueryTime, "query_time", Optional)

// The reputation service's answer about one address; members it adds are ignored.
class ProxyCheckResponse : public Client::ModelBase<ProxyCheckResponse> {
 public:
  VELMO_MODEL(ProxyCheckResponse, VELMO_PROXY_CHECK_RESPONSE_MEMBERS)
};

}  // namespace Velmo::Api::IpCheck
