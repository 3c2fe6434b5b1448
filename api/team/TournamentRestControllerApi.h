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
#define VELMO_GAME_TOURNAMENT_REST_CONTROLLER_OPERATIONS(X)                                                            \
  X(Model::EventDates, ActiveEvent, (Get, "/v1/team/tournaments/active-event/{tournamentId}"),                         \
    (Velmo::Client::Uuid, tournamentId, Path))                                                                         \
  X(void, JoinTournament, (Get, "/v1/team/tournaments/join/{tournamentId}/{teamId}"),                                  \
    (Velmo::Client::Uuid, tournamentId, Path), (Velmo::Client::Uuid, teamId, Path))                                    \
  X(void, LeaveTournament, (Get, "/v1/team/tournaments/leave/{tournamentId}/{teamId}"),                                \
    (Velmo::Client::Uuid, tournamentId, Path), (Velmo::Client::Uuid, teamId, Path))                                    \
  X(Model::EventDates, NextEvent, (Get, "/v1/team/tournaments/next-event/{tournamentId}"),                             \
    (Velmo::Client::Uuid, tournamentId, Path))                                                                         \
  X(Model::EventDates, PreviousEvent, (Get, "/v1/team/tournaments/previous-event/{tournamentId}"),                     \
    (Velmo::Client::Uuid, tournamentId, Path))                                                                         \
  X(void, SubmitScore, (Post, "/v1/team/tournaments/submit-score/{tournamentId}/{memberId}"),                          \
    (Velmo::Client::Uuid, tournamentId, Path), (Velmo::Client::Uuid, memberId, Path), (std::int64_t, score, Query))    \
  X(std::vector<Model::Tournament>, Tournaments, (Get, "/v1/team/tournaments"))                                        \
  X(std::vector<Model::Tournament>, TournamentsOfTeam, (Get, "/v1/team/tournaments/team-active-tournaments/{teamId}",  \
      ), (Velmo::Client::Uuid, teamId, Path))
VELMO_ENDPOINT(TournamentRestControllerApi, VELMO_GAME_TOURNAMENT_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
