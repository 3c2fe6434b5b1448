/*
 * Defines the ad-event record from the member list in its header.
 */
#include "api/events/adevent/AdEvent.h"

namespace Velmo::BAdEventService::Model {

VELMO_MODEL_DEFINITION(AdEvent, VELMO_ADEVENT_AD_EVENT_MEMBERS)

}  // namespace Velmo::BAdEventService::Model
