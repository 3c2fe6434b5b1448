#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The ad block of a QA log line.
class AdLogRequest : public Velmo::Client::ModelBase<AdLogRequest> {
 public:
  explicit AdLogRequest(Velmo::Client::Text type = {},
                        Velmo::Client::Text mediation = {},
                        Velmo::Client::Text adType = {},
                        Velmo::Client::Text adUnit = {},
                        Velmo::Client::Text network = {},
                        double revenue = 0.0,
                        Velmo::Client::Text currency = {},
                        Velmo::Client::Text placement = {},
                        Velmo::Client::Text errorCode = {},
                        Velmo::Client::Text errorMessage = {},
                        std::int64_t latencyMs = 0);

  Velmo::Client::Text Type;
  Velmo::Client::Text Mediation;
  Velmo::Client::Text AdType;
  Velmo::Client::Text AdUnit;
  Velmo::Client::Text Network;
  double Revenue{0.0};
  Velmo::Client::Text Currency;
  Velmo::Client::Text Placement;
  Velmo::Client::Text ErrorCode;
  Velmo::Client::Text ErrorMessage;
  std::int64_t LatencyMs{0};

  static const Velmo::Client::ModelDescription<AdLogRequest>& Describe();
};

}  // namespace Velmo::BGameApi::Model
