/*
 * Fills the "AD_LOAD_FAILED" record; the optional duration goes through the integer Put.
 */
#include "Runtime/AdService/Analytics/AdAnalyticsLoadFailedMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsLoadFailedMessage::AdAnalyticsLoadFailedMessage(VELMO_AD_LOAD_FAILED_FIELDS(VELMO_AD_FIELD_PARAM, VELMO_AD_FIELD_COMMA))
    : AdAnalyticsMessage("AD_LOAD_FAILED"), VELMO_AD_LOAD_FAILED_FIELDS(VELMO_AD_FIELD_INIT, VELMO_AD_FIELD_COMMA) {
  // Must follow the initialisers, since each entry is read from its member.
  VELMO_AD_LOAD_FAILED_FIELDS(VELMO_AD_FIELD_PUT, )
}

}  // namespace Velmo::Ads::Analytics
