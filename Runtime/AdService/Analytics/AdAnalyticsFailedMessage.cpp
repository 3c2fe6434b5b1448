#include "Runtime/AdService/Analytics/AdAnalyticsFailedMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsFailedMessage::AdAnalyticsFailedMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                   Text errorMessage, Text requestId, Text sdkRequestId)
    : AdAnalyticsMessage("AD_FAILED"),
      mediation(std::move(mediation)),
      adType(std::move(adType)),
      network(std::move(network)),
      adUnit(std::move(adUnit)),
      errorMessage(std::move(errorMessage)),
      requestId(std::move(requestId)),
      sdkRequestId(std::move(sdkRequestId)) {
  Put("mediation", this->mediation);
  Put("adType", this->adType);
  Put("network", this->network);
  Put("adUnit", this->adUnit);
  Put("errorMessage", this->errorMessage);
  Put("requestId", this->requestId);
  Put("sdkRequestId", this->sdkRequestId);
}

}  // namespace Velmo::Ads::Analytics
