#pragma once
#include <cstdint>

#include "api/client/model/DateTime.h"
#include "api/client/model/Decimal.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BAdEventService::Model {

// One ad event for the ad-event service. Every member is required and written even at its
// type's zero value; amounts are exact decimals, so the body carries the digits they were given.
class AdEvent : public Velmo::Client::ModelBase<AdEvent> {
 public:
  // Throws std::invalid_argument for the first null text, in member order
  // ("mediationName is a required property for AdEvent and cannot be null"); empty texts pass.
  explicit AdEvent(std::int32_t session = 0, Velmo::Client::Text mediationName = std::nullopt,
                   Velmo::Client::Text adType = std::nullopt, Velmo::Client::Decimal revenue = {},
                   Velmo::Client::Text currency = std::nullopt, Velmo::Client::Text networkName = std::nullopt,
                   Velmo::Client::DateTime adLoadTime = {}, Velmo::Client::DateTime adWatchTime = {},
                   std::int32_t timeSinceLastLoadedAd = 0, Velmo::Client::Text adPlacement = std::nullopt,
                   std::int32_t campaignType = 0, Velmo::Client::Text country = std::nullopt,
                   Velmo::Client::Text cmp = std::nullopt, std::int32_t att = 0,
                   Velmo::Client::Decimal adLoadedRevenue = {}, std::int32_t adUnitIdIndex = 0,
                   Velmo::Client::Text adUnitId = std::nullopt);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit AdEvent(Velmo::Client::DecodeKey) {}

  std::int32_t Session = 0;
  Velmo::Client::Text MediationName;
  Velmo::Client::Text AdType;
  Velmo::Client::Decimal Revenue;
  Velmo::Client::Text Currency;
  Velmo::Client::Text NetworkName;
  Velmo::Client::DateTime AdLoadTime;
  Velmo::Client::DateTime AdWatchTime;
  std::int32_t TimeSinceLastLoadedAd = 0;
  Velmo::Client::Text AdPlacement;
  std::int32_t CampaignType = 0;
  Velmo::Client::Text Country;
  Velmo::Client::Text Cmp;
  std::int32_t Att = 0;
  Velmo::Client::Decimal AdLoadedRevenue;
  std::int32_t AdUnitIdIndex = 0;
  Velmo::Client::Text AdUnitId;

  static const Velmo::Client::ModelDescription<AdEvent>& Describe();
};

}  // namespace Velmo::BAdEventService::Model
