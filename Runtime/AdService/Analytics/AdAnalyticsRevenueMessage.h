#pragma once
#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

// The fields in wire order; the constructor takes revenue and currency before the network.
#define VELMO_AD_REVENUE_FIELDS(X, SEP) \
  X(Text, mediation) SEP \
  X(Text, adType) SEP \
  X(Text, network) SEP \
  X(double, revenue) SEP \
  X(Text, currency) SEP \
  X(Text, adUnit) SEP \
  X(Text, placement) SEP \
  X(Text, revenuePrecision) SEP \
  X(Text, requestId) SEP \
  X(Text, sdkRequestId) SEP \
  X(Text, offerId)

namespace Velmo::Ads::Analytics {

// The "AD_REVENUE" record; revenue in currency units.
class AdAnalyticsRevenueMessage final : public AdAnalyticsMessage {
 public:
  AdAnalyticsRevenueMessage(Text mediation, Text adType, double revenue, Text currency, Text network, Text adUnit,
                            Text placement, Text revenuePrecision, Text requestId, Text sdkRequestId, Text offerId);

  VELMO_AD_REVENUE_FIELDS(VELMO_AD_FIELD_MEMBER, )
};

}  // namespace Velmo::Ads::Analytics
