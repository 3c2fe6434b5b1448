/*
 * Defines a record of seven optional texts from one list.
 */
#pragma once
#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

// The fields in wire order.
#define VELMO_AD_FAILED_FIELDS(X, SEP) \
  X(Text, mediation) SEP \
  X(Text, adType) SEP \
  X(Text, network) SEP \
  X(Text, adUnit) SEP \
  X(Text, errorMessage) SEP \
  X(Text, requestId) SEP \
  X(Text, sdkRequestId)

namespace Velmo::Ads::Analytics {

// The "AD_FAILED" record.
class AdAnalyticsFailedMessage final : public AdAnalyticsMessage {
 public:
  // All parameters share one type, so reordering the list shifts the callers' positional arguments
  // without a compile error.
  AdAnalyticsFailedMessage(VELMO_AD_FAILED_FIELDS(VELMO_AD_FIELD_PARAM, VELMO_AD_FIELD_COMMA));

  VELMO_AD_FAILED_FIELDS(VELMO_AD_FIELD_MEMBER, )
};

}  // namespace Velmo::Ads::Analytics
