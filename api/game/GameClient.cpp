/*
 * Holds the game client's template instantiation, matching the extern line in GameClient.h.
 */
#include "api/game/GameClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BGameApi::Client::Traits)
