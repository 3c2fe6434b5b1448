/*
 * Instantiates the client runtime for the authorization server's Traits.
 */
#include "api/identity/auth/AuthServerClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BAuthServer::Client::Traits)
