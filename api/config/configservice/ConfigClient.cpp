/*
 * Holds the explicit instantiation that the header's extern declaration refers to.
 */
#include "api/config/configservice/ConfigClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BConfigApi::Client::Traits)
