#include "Runtime/AdService/Analytics/AdAnalyticsLoadedMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsLoadedMessage::AdAnalyticsLoadedMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                   Text requestId, Text sdkRequestId,
                                                   std::optional<std::int64_t> loadDurationMs)
    : AdAnalyticsMessage("AD_LOADED"),
      mediation(std::move(mediation)),
      adType(std::move(adType)),
      network(std::move(network)),
      adUnit(std::move(adUnit)),
      requestId(std::move(requestId)),
      sdkRequestId(std::move(sdkRequestId)),
      loadDurationMs(std::move(loadDurationMs)) {
  Put("mediation", this->mediation);
  Put("adType", this->adType);
  Put("network", this->network);
  Put("adUnit", this->adUnit);
  Put("requestId", this->requestId);
  Put("sdkRequestId", this->sdkRequestId);
  Put("loadDurationMs", this->loadDurationMs);
}

}  // namespace Velmo::Ads::Analytics
