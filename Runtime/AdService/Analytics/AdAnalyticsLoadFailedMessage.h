/*
 * Defines the load-failure record: six optional texts and an optional integer duration, all from
 * one list.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

// The fields in wire order.
#define VELMO_AD_LOAD_FAILED_FIELDS(X, SEP) \
  X(Text, mediation) SEP \
  X(Text, adType) SEP \
  X(Text, adUnit) SEP \
  X(Text, errorMessage) SEP \
  X(Text, requestId) SEP \
  X(Text, sdkRequestId) SEP \
  X(std::optional<std::int64_t>, loadDurationMs)

namespace Velmo::Ads::Analytics {

// The "AD_LOAD_FAILED" record.
class AdAnalyticsLoadFailedMessage final : public AdAnalyticsMessage {
 public:
  // The first six parameters are all Text, so two swapped arguments still compile; keep calls in
  // list order.
  AdAnalyticsLoadFailedMessage(VELMO_AD_LOAD_FAILED_FIELDS(VELMO_AD_FIELD_PARAM, VELMO_AD_FIELD_COMMA));

  VELMO_AD_LOAD_FAILED_FIELDS(VELMO_AD_FIELD_MEMBER, )
};

}  // namespace Velmo::Ads::Analytics
