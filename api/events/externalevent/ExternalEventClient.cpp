/*
 * Instantiates the client runtime for the external-event service's traits.
 */
#include "api/events/externalevent/ExternalEventClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BExternalEventApi::Client::Traits)
