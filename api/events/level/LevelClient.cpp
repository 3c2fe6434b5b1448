/*
 * Instantiates the shared client runtime for the level service's traits.
 */
#include "api/events/level/LevelClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BLevelApi::Client::Traits)
