#pragma once
#include <cstdint>
#include <optional>

#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

namespace Velmo::Ads::Analytics {

// The "AD_FAILED" record.
class AdAnalyticsFailedMessage final : public AdAnalyticsMessage {
 public:
  AdAnalyticsFailedMessage(Text mediation, Text adType, Text network, Text adUnit, Text errorMessage, Text requestId,
                           Text sdkRequestId);

  const Text mediation;
  const Text adType;
  const Text network;
  const Text adUnit;
  const Text errorMessage;
  const Text requestId;
  const Text sdkRequestId;
};

}  // namespace Velmo::Ads::Analytics
