#include "api/competition/tournament/TournamentRestControllerApi.h"

namespace Velmo::BTournamentApi::Api {

namespace {
const Velmo::Client::Parameter kTournamentPath{"tournament", Velmo::Client::Place::Path};
const Velmo::Client::Parameter kMatchPath{"match", Velmo::Client::Place::Path};
}  // namespace

// Every operation of the class sends the game id and the bearer token; none has a body.
VELMO_OPERATION(TournamentRestControllerApi, ActiveEvent, .verb = Verb::Get,
                .path = "/v1/tournaments/active-event/{tournament}", .parameters = {kTournamentPath},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, ActivePlayer, .verb = Verb::Get,
                .path = "/v1/tournaments/active-player/{tournament}", .parameters = {kTournamentPath},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, EventInfo, .verb = Verb::Get,
                .path = "/v1/tournaments/event-info/{tournament}", .parameters = {kTournamentPath},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, JoinTournament, .verb = Verb::Get,
                .path = "/v1/tournaments/join/{tournament}", .parameters = {kTournamentPath},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, LastMatch, .verb = Verb::Get,
                .path = "/v1/tournaments/last-match/{tournament}", .parameters = {kTournamentPath},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, LeaveTournament, .verb = Verb::Get,
                .path = "/v1/tournaments/leave/{tournament}", .parameters = {kTournamentPath},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, Match, .verb = Verb::Get, .path = "/v1/tournaments/match/{match}",
                .parameters = {kMatchPath}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, Matches, .verb = Verb::Get, .path = "/v1/tournaments/matches/{tournament}",
                .parameters = {kTournamentPath}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, NextEvent, .verb = Verb::Get,
                .path = "/v1/tournaments/next-event/{tournament}", .parameters = {kTournamentPath},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, PreviousEvent, .verb = Verb::Get,
                .path = "/v1/tournaments/previous-event/{tournament}", .parameters = {kTournamentPath},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, RanksOfMatch, .verb = Verb::Get, .path = "/v1/tournaments/ranks/{match}",
                .parameters = {kMatchPath}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, SubmitScore, .verb = Verb::Post, .path = "/v1/tournaments/submit-score",
                .parameters = {{"player", Place::Query}, {"score", Place::Query}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, Tournaments, .verb = Verb::Get, .path = "/v1/tournaments",
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, TournamentsOfMine, .verb = Verb::Get, .path = "/v1/tournaments/mine",
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(TournamentRestControllerApi, VELMO_TOURNAMENT_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BTournamentApi::Api
