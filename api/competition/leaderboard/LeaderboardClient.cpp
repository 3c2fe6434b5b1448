/*
 * Expands the client runtime's instantiation macro with this service's Traits.
 */
#include "api/competition/leaderboard/LeaderboardClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BLeaderboardApi::Client::Traits)
