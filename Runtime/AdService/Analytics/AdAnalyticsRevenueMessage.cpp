/*
 * Builds the "AD_REVENUE" record from parameters that are not in wire order; the macros match them
 * by name, so revenue is the third argument but the fourth field put.
 */
#include "Runtime/AdService/Analytics/AdAnalyticsRevenueMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsRevenueMessage::AdAnalyticsRevenueMessage(Text mediation, Text adType, double revenue, Text currency,
                                                     Text network, Text adUnit, Text placement, Text revenuePrecision,
                                                     Text requestId, Text sdkRequestId, Text offerId)
    : AdAnalyticsMessage("AD_REVENUE"), VELMO_AD_REVENUE_FIELDS(VELMO_AD_FIELD_INIT, VELMO_AD_FIELD_COMMA) {
  VELMO_AD_REVENUE_FIELDS(VELMO_AD_FIELD_PUT, )
}

}  // namespace Velmo::Ads::Analytics
