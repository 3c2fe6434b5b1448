#include "Runtime/AdService/Analytics/AdAnalyticsRevenueMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsRevenueMessage::AdAnalyticsRevenueMessage(Text mediation, Text adType, double revenue, Text currency,
                                                     Text network, Text adUnit, Text placement, Text revenuePrecision,
                                                     Text requestId, Text sdkRequestId, Text offerId)
    : AdAnalyticsMessage("AD_REVENUE"),
      mediation(std::move(mediation)),
      adType(std::move(adType)),
      network(std::move(network)),
      revenue(revenue),
      currency(std::move(currency)),
      adUnit(std::move(adUnit)),
      placement(std::move(placement)),
      revenuePrecision(std::move(revenuePrecision)),
      requestId(std::move(requestId)),
      sdkRequestId(std::move(sdkRequestId)),
      offerId(std::move(offerId)) {
  Put("mediation", this->mediation);
  Put("adType", this->adType);
  Put("network", this->network);
  Put("revenue", this->revenue);
  Put("currency", this->currency);
  Put("adUnit", this->adUnit);
  Put("placement", this->placement);
  Put("revenuePrecision", this->revenuePrecision);
  Put("requestId", this->requestId);
  Put("sdkRequestId", this->sdkRequestId);
  Put("offerId", this->offerId);
}

}  // namespace Velmo::Ads::Analytics
