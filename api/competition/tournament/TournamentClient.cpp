/*
 * Holds the explicit instantiation that the header's extern declaration refers to.
 */
#include "api/competition/tournament/TournamentClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BTournamentApi::Client::Traits)
