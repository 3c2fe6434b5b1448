/*
 * Implements the listen operation's answer by hand instead of through the model macros, with the
 * time-out as its single, optional JSON member.
 */
#include "api/config/crosspromotion/SseEmitter.h"

namespace Velmo::BCrossPromotionApi::Model {

SseEmitter::SseEmitter(std::int64_t timeout) : Timeout(timeout) {}

const Velmo::Client::ModelDescription<SseEmitter>& SseEmitter::Describe() {
  static const auto description =
      Velmo::Client::ModelDescription<SseEmitter>("SseEmitter").Optional("timeout", &SseEmitter::Timeout);
  return description;
}

}  // namespace Velmo::BCrossPromotionApi::Model
