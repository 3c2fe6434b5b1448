/*
 * Instantiates the client runtime for the Traits that the header declares extern.
 */
#include "api/identity/profile/ProfileClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BProfileApi::Client::Traits)
