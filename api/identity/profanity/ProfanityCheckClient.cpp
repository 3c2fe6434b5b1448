/*
 * Instantiates the client runtime for the Traits that the header declares extern.
 */
#include "api/identity/profanity/ProfanityCheckClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BProfanityCheckApi::Client::Traits)
