/*
 * Declares a record of six texts that are fixed once it is constructed.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

namespace Velmo::Ads::Analytics {

// The "AD_SHOWN" record.
class AdAnalyticsShownMessage final : public AdAnalyticsMessage {
 public:
  // This order must match VELMO_AD_SHOWN_FIELDS, which spells the definition's parameters; with
  // one type throughout, swapped arguments still compile.
  AdAnalyticsShownMessage(Text mediation, Text adType, Text network, Text adUnit, Text requestId, Text sdkRequestId);

  const Text mediation;
  const Text adType;
  const Text network;
  const Text adUnit;
  const Text requestId;
  const Text sdkRequestId;
};

}  // namespace Velmo::Ads::Analytics
