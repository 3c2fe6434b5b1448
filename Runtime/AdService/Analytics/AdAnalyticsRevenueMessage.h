#pragma once
#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

namespace Velmo::Ads::Analytics {

// The "AD_REVENUE" record; revenue in currency units.
class AdAnalyticsRevenueMessage final : public AdAnalyticsMessage {
 public:
  AdAnalyticsRevenueMessage(Text mediation, Text adType, double revenue, Text currency, Text network, Text adUnit,
                            Text placement, Text revenuePrecision, Text requestId, Text sdkRequestId, Text offerId);

  const Text mediation;
  const Text adType;
  const Text network;
  const double revenue;
  const Text currency;
  const Text adUnit;
  const Text placement;
  const Text revenuePrecision;
  const Text requestId;
  const Text sdkRequestId;
  const Text offerId;
};

}  // namespace Velmo::Ads::Analytics
