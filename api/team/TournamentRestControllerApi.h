#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/EventDates.h"
#include "api/team/Tournament.h"

namespace Velmo::BGameApi::Api {

// Team tournaments of the game service (not the tournament service's class of that name): the event
// windows of a tournament, joining and leaving one (both GETs), submitting a member's score (always
// in the query), all tournaments and a team's active ones. No operation sends a body. Game-id
// header and bearer token from the configuration.
#define VELMO_GAME_TOURNAMENT_REST_CONTROLLER_OPERATIONS(X)                                                         \
  X(Model::EventDates, ActiveEvent, (Velmo::Client::Uuid, tournamentId))                                            \
  X(void, JoinTournament, (Velmo::Client::Uuid, tournamentId), (Velmo::Client::Uuid, teamId))                       \
  X(void, LeaveTournament, (Velmo::Client::Uuid, tournamentId), (Velmo::Client::Uuid, teamId))                      \
  X(Model::EventDates, NextEvent, (Velmo::Client::Uuid, tournamentId))                                              \
  X(Model::EventDates, PreviousEvent, (Velmo::Client::Uuid, tournamentId))                                          \
  X(void, SubmitScore, (Velmo::Client::Uuid, tournamentId), (Velmo::Client::Uuid, memberId), (std::int64_t, score)) \
  X(std::vector<Model::Tournament>, Tournaments)                                                                    \
  X(std::vector<Model::Tournament>, TournamentsOfTeam, (Velmo::Client::Uuid, teamId))
VELMO_ENDPOINT(TournamentRestControllerApi, VELMO_GAME_TOURNAMENT_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
