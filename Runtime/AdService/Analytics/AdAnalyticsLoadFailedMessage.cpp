#include "Runtime/AdService/Analytics/AdAnalyticsLoadFailedMessage.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsLoadFailedMessage::AdAnalyticsLoadFailedMessage(Text mediation, Text adType, Text adUnit,
                                                           Text errorMessage, Text requestId, Text sdkRequestId,
                                                           std::optional<std::int64_t> loadDurationMs)
    : AdAnalyticsMessage("AD_LOAD_FAILED"),
      mediation(std::move(mediation)),
      adType(std::move(adType)),
      adUnit(std::move(adUnit)),
      errorMessage(std::move(errorMessage)),
      requestId(std::move(requestId)),
      sdkRequestId(std::move(sdkRequestId)),
      loadDurationMs(std::move(loadDurationMs)) {
  Put("mediation", this->mediation);
  Put("adType", this->adType);
  Put("adUnit", this->adUnit);
  Put("errorMessage", this->errorMessage);
  Put("requestId", this->requestId);
  Put("sdkRequestId", this->sdkRequestId);
  Put("loadDurationMs", this->loadDurationMs);
}

}  // namespace Velmo::Ads::Analytics
