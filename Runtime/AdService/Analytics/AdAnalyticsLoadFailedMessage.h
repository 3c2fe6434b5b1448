#pragma once
#include <cstdint>
#include <optional>

#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

namespace Velmo::Ads::Analytics {

// The "AD_LOAD_FAILED" record.
class AdAnalyticsLoadFailedMessage final : public AdAnalyticsMessage {
 public:
  AdAnalyticsLoadFailedMessage(Text mediation, Text adType, Text adUnit, Text errorMessage, Text requestId,
                               Text sdkRequestId, std::optional<std::int64_t> loadDurationMs);

  const Text mediation;
  const Text adType;
  const Text adUnit;
  const Text errorMessage;
  const Text requestId;
  const Text sdkRequestId;
  const std::optional<std::int64_t> loadDurationMs;
};

}  // namespace Velmo::Ads::Analytics
