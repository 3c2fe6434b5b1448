/*
 * Describes the tournament calls in one list and declares the endpoint class from it. An entry
 * gives the result type, the operation's name, the HTTP method and path, and then the arguments
 * with the place each one travels in. Lookups start from a tournament's UUID, except that Match
 * and RanksOfMatch take a match's and the two tournament lists take nothing. JoinTournament and
 * ActivePlayer return a Player, which carries its own Id and its Match; SubmitScore takes a
 * player's UUID and returns a Player again.
 */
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
#define VELMO_TOURNAMENT_REST_CONTROLLER_OPERATIONS(X)                                                            \
  X(Model::Event, ActiveEvent, (Get, "/v1/tournaments/active-event/{tournament}"),                                \
    (Velmo::Client::Uuid, tournament, Path))                                                                      \
  X(Model::Player, ActivePlayer, (Get, "/v1/tournaments/active-player/{tournament}"),                             \
    (Velmo::Client::Uuid, tournament, Path))                                                                      \
  X(Model::EventInfo, EventInfo, (Get, "/v1/tournaments/event-info/{tournament}"),                                \
    (Velmo::Client::Uuid, tournament, Path))                                                                      \
  X(Model::Player, JoinTournament, (Get, "/v1/tournaments/join/{tournament}"),                                    \
    (Velmo::Client::Uuid, tournament, Path))                                                                      \
  X(Model::Match, LastMatch, (Get, "/v1/tournaments/last-match/{tournament}"),                                    \
    (Velmo::Client::Uuid, tournament, Path))                                                                      \
  X(void, LeaveTournament, (Get, "/v1/tournaments/leave/{tournament}"), (Velmo::Client::Uuid, tournament, Path))  \
  X(Model::Match, Match, (Get, "/v1/tournaments/match/{match}"), (Velmo::Client::Uuid, match, Path))              \
  X(std::vector<Model::Match>, Matches, (Get, "/v1/tournaments/matches/{tournament}"),                            \
    (Velmo::Client::Uuid, tournament, Path))                                                                      \
  X(Model::Event, NextEvent, (Get, "/v1/tournaments/next-event/{tournament}"),                                    \
    (Velmo::Client::Uuid, tournament, Path))                                                                      \
  X(Model::Event, PreviousEvent, (Get, "/v1/tournaments/previous-event/{tournament}"),                            \
    (Velmo::Client::Uuid, tournament, Path))                                                                      \
  X(std::vector<Model::Rank>, RanksOfMatch, (Get, "/v1/tournaments/ranks/{match}"),                               \
    (Velmo::Client::Uuid, match, Path))                                                                           \
  X(Model::Player, SubmitScore, (Post, "/v1/tournaments/submit-score"), (Velmo::Client::Uuid, player, Query),     \
    (std::int64_t, score, Query))                                                                                 \
  X(std::vector<Model::Tournament>, Tournaments, (Get, "/v1/tournaments"))                                        \
  X(std::vector<Model::Tournament>, TournamentsOfMine, (Get, "/v1/tournaments/mine"))
// The source file expands the same list, so an operation added to it is declared here and defined
// there together. A Path argument has the name of the placeholder it fills: tournament goes into
// {tournament} and match into {match}, so rename both at once. SubmitScore has no placeholder and
// sends both arguments in the query, as in "/v1/tournaments/submit-score?player=...&score=250".
// Tournament, match and player ids share the type Uuid, so the compiler does not notice when one
// is passed for another.
VELMO_ENDPOINT(TournamentRestControllerApi, VELMO_TOURNAMENT_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BTournamentApi::Api
