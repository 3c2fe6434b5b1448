#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/competition/tournament/Event.h"
#include "api/competition/tournament/EventInfo.h"
#include "api/competition/tournament/Match.h"
#include "api/competition/tournament/Player.h"
#include "api/competition/tournament/Rank.h"
#include "api/competition/tournament/Tournament.h"
#include "api/competition/tournament/TournamentClient.h"

namespace Velmo::BTournamentApi::Api {

// The tournament service's tournaments: their events, matches and ranks, and the caller's
// participation (join, leave, score submission), all under "/v1/tournaments" with the game-id
// header and the bearer token of the configuration. Joining and leaving are GETs; leaving has
// no result.
#define VELMO_TOURNAMENT_REST_CONTROLLER_OPERATIONS(X)                                \
  X(Model::Event, ActiveEvent, (Velmo::Client::Uuid, tournament))                     \
  X(Model::Player, ActivePlayer, (Velmo::Client::Uuid, tournament))                   \
  X(Model::EventInfo, EventInfo, (Velmo::Client::Uuid, tournament))                   \
  X(Model::Player, JoinTournament, (Velmo::Client::Uuid, tournament))                 \
  X(Model::Match, LastMatch, (Velmo::Client::Uuid, tournament))                       \
  X(void, LeaveTournament, (Velmo::Client::Uuid, tournament))                         \
  X(Model::Match, Match, (Velmo::Client::Uuid, match))                                \
  X(std::vector<Model::Match>, Matches, (Velmo::Client::Uuid, tournament))            \
  X(Model::Event, NextEvent, (Velmo::Client::Uuid, tournament))                       \
  X(Model::Event, PreviousEvent, (Velmo::Client::Uuid, tournament))                   \
  X(std::vector<Model::Rank>, RanksOfMatch, (Velmo::Client::Uuid, match))             \
  X(Model::Player, SubmitScore, (Velmo::Client::Uuid, player), (std::int64_t, score)) \
  X(std::vector<Model::Tournament>, Tournaments)                                      \
  X(std::vector<Model::Tournament>, TournamentsOfMine)
VELMO_ENDPOINT(TournamentRestControllerApi, VELMO_TOURNAMENT_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BTournamentApi::Api
