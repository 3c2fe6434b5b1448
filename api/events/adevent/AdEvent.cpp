#include "api/events/adevent/AdEvent.h"

#include <utility>

namespace Velmo::BAdEventService::Model {

AdEvent::AdEvent(std::int32_t session, Velmo::Client::Text mediationName, Velmo::Client::Text adType,
                 Velmo::Client::Decimal revenue, Velmo::Client::Text currency, Velmo::Client::Text networkName,
                 Velmo::Client::DateTime adLoadTime, Velmo::Client::DateTime adWatchTime,
                 std::int32_t timeSinceLastLoadedAd, Velmo::Client::Text adPlacement, std::int32_t campaignType,
                 Velmo::Client::Text country, Velmo::Client::Text cmp, std::int32_t att,
                 Velmo::Client::Decimal adLoadedRevenue, std::int32_t adUnitIdIndex, Velmo::Client::Text adUnitId)
    : Session(session),
      MediationName(std::move(mediationName)),
      AdType(std::move(adType)),
      Revenue(std::move(revenue)),
      Currency(std::move(currency)),
      NetworkName(std::move(networkName)),
      AdLoadTime(adLoadTime),
      AdWatchTime(adWatchTime),
      TimeSinceLastLoadedAd(timeSinceLastLoadedAd),
      AdPlacement(std::move(adPlacement)),
      CampaignType(campaignType),
      Country(std::move(country)),
      Cmp(std::move(cmp)),
      Att(att),
      AdLoadedRevenue(std::move(adLoadedRevenue)),
      AdUnitIdIndex(adUnitIdIndex),
      AdUnitId(std::move(adUnitId)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<AdEvent>& AdEvent::Describe() {
  static const auto description = Velmo::Client::ModelDescription<AdEvent>("AdEvent")
                                      .Required("session", &AdEvent::Session)
                                      .Required("mediationName", &AdEvent::MediationName)
                                      .Required("adType", &AdEvent::AdType)
                                      .Required("revenue", &AdEvent::Revenue)
                                      .Required("currency", &AdEvent::Currency)
                                      .Required("networkName", &AdEvent::NetworkName)
                                      .Required("adLoadTime", &AdEvent::AdLoadTime)
                                      .Required("adWatchTime", &AdEvent::AdWatchTime)
                                      .Required("timeSinceLastLoadedAd", &AdEvent::TimeSinceLastLoadedAd)
                                      .Required("adPlacement", &AdEvent::AdPlacement)
                                      .Required("campaignType", &AdEvent::CampaignType)
                                      .Required("country", &AdEvent::Country)
                                      .Required("cmp", &AdEvent::Cmp)
                                      .Required("att", &AdEvent::Att)
                                      .Required("adLoadedRevenue", &AdEvent::AdLoadedRevenue)
                                      .Required("adUnitIdIndex", &AdEvent::AdUnitIdIndex)
                                      .Required("adUnitId", &AdEvent::AdUnitId);
  return description;
}

}  // namespace Velmo::BAdEventService::Model
