#include "Runtime/AdService/Analytics/AdAnalyticsRevenueMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsRevenueMessage::AdAnalyticsRevenueMessage(VELMO_AD_REVENUE_FIELDS(VELMO_AD_FIELD_PARAM, VELMO_AD_FIELD_COMMA))
    : AdAnalyticsMessage("AD_REVENUE"), VELMO_AD_REVENUE_FIELDS(VELMO_AD_FIELD_INIT, VELMO_AD_FIELD_COMMA) {
  VELMO_AD_REVENUE_FIELDS(VELMO_AD_FIELD_PUT, )
}

}  // namespace Velmo::Ads::Analytics
