/*
 * Instantiates the client runtime for the activity service's traits.
 */
#include "api/events/activity/ActivityClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BActivityApi::Client::Traits)
