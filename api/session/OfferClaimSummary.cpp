/*
 * Builds the model's definitions from the member list in the header.
 */
#include "api/session/OfferClaimSummary.h"

namespace Velmo::Api::Session {

VELMO_MODEL_DEFINITION(OfferClaimSummary, VELMO_REWARD_OFFER_CLAIM_SUMMARY_MEMBERS)

}  // namespace Velmo::Api::Session
