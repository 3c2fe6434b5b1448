/*
 * Fills the "AD_FAILED" record from its field list.
 */
#include "Runtime/AdService/Analytics/AdAnalyticsFailedMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsFailedMessage::AdAnalyticsFailedMessage(VELMO_AD_FAILED_FIELDS(VELMO_AD_FIELD_PARAM, VELMO_AD_FIELD_COMMA))
    : AdAnalyticsMessage("AD_FAILED"), VELMO_AD_FAILED_FIELDS(VELMO_AD_FIELD_INIT, VELMO_AD_FIELD_COMMA) {
  // Reads the members, as the like-named parameters are already moved from.
  VELMO_AD_FAILED_FIELDS(VELMO_AD_FIELD_PUT, )
}

}  // namespace Velmo::Ads::Analytics
