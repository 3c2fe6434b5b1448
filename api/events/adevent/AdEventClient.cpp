/*
 * Instantiates the client runtime for the ad-event service's traits.
 */
#include "api/events/adevent/AdEventClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BAdEventService::Client::Traits)
