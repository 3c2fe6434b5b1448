#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "api/client/model/ModelBase.h"
#include "api/session/UserSummary.h"

namespace Velmo::Api::Session {

#define VELMO_REWARD_OFFER_CLAIM_SUMMARY_MEMBERS(X)                                 \
  X(std::shared_ptr<UserSummary>, User, "user", Optional)                           \
  X(Uuid, PartnerUserId, "partnerUserId", Optional)                                 \
  X(bool, Redeemed, "redeemed", Optional)                                           \
  X(bool, OfferCreated, "offerCreated", Optional)                                   \
  X(std::optional<Uuid>, OfferId, "offerId", Optional)                              \
  X(std::int32_t, TaskCompletionRatioPercentage, "taskCompletionRatioPercentage", Optional)

// One player's claim of a reward offer: who claimed, whether the offer was made and redeemed,
// and how far the partner app's task has come. A missing member keeps its default.
class OfferClaimSummary : public Velmo::Client::ModelBase<OfferClaimSummary> {
 public:
  VELMO_MODEL(OfferClaimSummary, VELMO_REWARD_OFFER_CLAIM_SUMMARY_MEMBERS)
};

}  // namespace Velmo::Api::Session
