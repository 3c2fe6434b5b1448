#pragma once
#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

// The fields in wire order.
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
  AdAnalyticsRevenueMessage(VELMO_AD_REVENUE_FIELDS(VELMO_AD_FIELD_PARAM, VELMO_AD_FIELD_COMMA));

  VELMO_AD_REVENUE_FIELDS(VELMO_AD_FIELD_MEMBER, )
};

}  // namespace Velmo::Ads::Analytics
