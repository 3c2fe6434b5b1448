#include "Runtime/AdService/Analytics/AdAnalyticsShownMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsShownMessage::AdAnalyticsShownMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                 Text requestId, Text sdkRequestId)
    : AdAnalyticsMessage("AD_SHOWN"),
      mediation(std::move(mediation)),
      adType(std::move(adType)),
      network(std::move(network)),
      adUnit(std::move(adUnit)),
      requestId(std::move(requestId)),
      sdkRequestId(std::move(sdkRequestId)) {
  Put("mediation", this->mediation);
  Put("adType", this->adType);
  Put("network", this->network);
  Put("adUnit", this->adUnit);
  Put("requestId", this->requestId);
  Put("sdkRequestId", this->sdkRequestId);
}

}  // namespace Velmo::Ads::Analytics
