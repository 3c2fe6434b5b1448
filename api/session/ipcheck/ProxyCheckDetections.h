/*
 * Describes the detections part of a reputation answer through one member list, each row giving
 * type, member name and JSON key. IpCheckService derives the owner type from the flags and copies
 * the risk and confidence.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::Api::IpCheck {

// Row order is no ranking: DetermineType tests Tor before Compromised, for example.
#define VELMO_PROXY_CHECK_DETECTIONS_MEMBERS(X)       \
  X(bool, Proxy, "proxy", Optional)                   \
  X(bool, Vpn, "vpn", Optional)                       \
  X(bool, Compromised, "compromised", Optional)       \
  X(bool, Scraper, "scraper", Optional)               \
  X(bool, Tor, "tor", Optional)                       \
  X(bool, Hosting, "hosting", Optional)               \
  X(bool, Anonymous, "anonymous", Optional)           \
  X(std::int32_t, Risk, "risk", Optional)             \
  X(std::int32_t, Confidence, "confidence", Optional) \
  X(Text, FirstSeen, "first_seen", Optional)          \
  X(Text, LastSeen, "last_seen", Optional)

// What the reputation service detected on an address, with its risk and confidence scores.
class ProxyCheckDetections : public Client::ModelBase<ProxyCheckDetections> {
 public:
  VELMO_MODEL(ProxyCheckDetections, VELMO_PROXY_CHECK_DETECTIONS_MEMBERS)
};

}  // namespace Velmo::Api::IpCheck
