/*
 * Builds the "AD_LOADED" record; the base constructor runs first and sets the log type and time
 * before the fields.
 */
#include "Runtime/AdService/Analytics/AdAnalyticsLoadedMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsLoadedMessage::AdAnalyticsLoadedMessage(VELMO_AD_LOADED_FIELDS(VELMO_AD_FIELD_PARAM, VELMO_AD_FIELD_COMMA))
    : AdAnalyticsMessage("AD_LOADED"), VELMO_AD_LOADED_FIELDS(VELMO_AD_FIELD_INIT, VELMO_AD_FIELD_COMMA) {
  VELMO_AD_LOADED_FIELDS(VELMO_AD_FIELD_PUT, )
}

}  // namespace Velmo::Ads::Analytics
