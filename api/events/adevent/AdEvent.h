#pragma once
#include <cstdint>

#include "api/client/model/DateTime.h"
#include "api/client/model/Decimal.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BAdEventService::Model {

#define VELMO_ADEVENT_AD_EVENT_MEMBERS(X)                                   \
  X(std::int32_t, Session, "session", Required)                             \
  X(Text, MediationName, "mediationName", Required)                         \
  X(Text, AdType, "adType", Required)                                       \
  X(Decimal, Revenue, "revenue", Required)                                  \
  X(Text, Currency, "currency", Required)                                   \
  X(Text, NetworkName, "networkName", Required)                             \
  X(DateTime, AdLoadTime, "adLoadTime", Required)                           \
  X(DateTime, AdWatchTime, "adWatchTime", Required)                         \
  X(std::int32_t, TimeSinceLastLoadedAd, "timeSinceLastLoadedAd", Required) \
  X(Text, AdPlacement, "adPlacement", Required)                             \
  X(std::int32_t, CampaignType, "campaignType", Required)                   \
  X(Text, Country, "country", Required)                                     \
  X(Text, Cmp, "cmp", Required)                                             \
  X(std::int32_t, Att, "att", Required)                                     \
  X(Decimal, AdLoadedRevenue, "adLoadedRevenue", Required)                  \
  X(std::int32_t, AdUnitIdIndex, "adUnitIdIndex", Required)                 \
  X(Text, AdUnitId, "adUnitId", Required)

// One ad event for the ad-event service. Every member is required and written even at its
// type's zero value; amounts are exact decimals, so the body carries the digits they were given.
class AdEvent : public Velmo::Client::ModelBase<AdEvent> {
 public:
  VELMO_MODEL(AdEvent, VELMO_ADEVENT_AD_EVENT_MEMBERS)
};

}  // namespace Velmo::BAdEventService::Model
