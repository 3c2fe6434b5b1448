/*
 * Builds the "AD_SHOWN" record from one field list, expanded as the parameters, the member
 * initialisers and the constructor body.
 */
#include "Runtime/AdService/Analytics/AdAnalyticsShownMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsShownMessage::AdAnalyticsShownMessage(VELMO_AD_SHOWN_FIELDS(VELMO_AD_FIELD_PARAM, VELMO_AD_FIELD_COMMA))
    : AdAnalyticsMessage("AD_SHOWN"), VELMO_AD_SHOWN_FIELDS(VELMO_AD_FIELD_INIT, VELMO_AD_FIELD_COMMA) {
  VELMO_AD_SHOWN_FIELDS(VELMO_AD_FIELD_PUT, )
}

}  // namespace Velmo::Ads::Analytics
