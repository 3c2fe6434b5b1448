#include "api/team/TournamentRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(TournamentRestControllerApi, ActiveEvent, .verb = Verb::Get,
                .path = "/v1/team/tournaments/active-event/{tournamentId}",
                .parameters = {{"tournamentId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, JoinTournament, .verb = Verb::Get,
                .path = "/v1/team/tournaments/join/{tournamentId}/{teamId}",
                .parameters = {{"tournamentId", Place::Path}, {"teamId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, LeaveTournament, .verb = Verb::Get,
                .path = "/v1/team/tournaments/leave/{tournamentId}/{teamId}",
                .parameters = {{"tournamentId", Place::Path}, {"teamId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, NextEvent, .verb = Verb::Get,
                .path = "/v1/team/tournaments/next-event/{tournamentId}",
                .parameters = {{"tournamentId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, PreviousEvent, .verb = Verb::Get,
                .path = "/v1/team/tournaments/previous-event/{tournamentId}",
                .parameters = {{"tournamentId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, SubmitScore, .verb = Verb::Post,
                .path = "/v1/team/tournaments/submit-score/{tournamentId}/{memberId}",
                .parameters = {{"tournamentId", Place::Path}, {"memberId", Place::Path}, {"score", Place::Query}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, Tournaments, .verb = Verb::Get, .path = "/v1/team/tournaments",
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TournamentRestControllerApi, TournamentsOfTeam, .verb = Verb::Get,
                .path = "/v1/team/tournaments/team-active-tournaments/{teamId}",
                .parameters = {{"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(TournamentRestControllerApi, VELMO_GAME_TOURNAMENT_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
