/*
 * Defines the loaded-ad record, with its parameters and members written out by name.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

namespace Velmo::Ads::Analytics {

// The "AD_LOADED" record.
class AdAnalyticsLoadedMessage final : public AdAnalyticsMessage {
 public:
  AdAnalyticsLoadedMessage(Text mediation, Text adType, Text network, Text adUnit, Text requestId, Text sdkRequestId,
                           std::optional<std::int64_t> loadDurationMs);

  // Const members can be set only during construction, and they rule out assigning one record to
  // another.
  const Text mediation;
  const Text adType;
  const Text network;
  const Text adUnit;
  const Text requestId;
  const Text sdkRequestId;
  const std::optional<std::int64_t> loadDurationMs;
};

}  // namespace Velmo::Ads::Analytics
