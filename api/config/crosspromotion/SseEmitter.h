#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BCrossPromotionApi::Model {

// The answer of the listen operation: the service's time-out for the event stream. It has one
// constructor and no required member; a time-out of 0 is left out of the body, and reading {}
// gives 0.
class SseEmitter : public Velmo::Client::ModelBase<SseEmitter> {
 public:
  explicit SseEmitter(std::int64_t timeout = 0);

  std::int64_t Timeout{0};

  static const Velmo::Client::ModelDescription<SseEmitter>& Describe();
};

}  // namespace Velmo::BCrossPromotionApi::Model
