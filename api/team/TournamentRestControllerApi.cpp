#include "api/team/TournamentRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Json;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "TournamentRestControllerApi";
const Velmo::Client::Operation kActiveEvent{.className = kClass, .name = "ActiveEvent", .verb = Verb::Get,
    .path = "/v1/team/tournaments/active-event/{tournamentId}", .parameters = {{"tournamentId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kJoinTournament{.className = kClass, .name = "JoinTournament", .verb = Verb::Get,
    .path = "/v1/team/tournaments/join/{tournamentId}/{teamId}",
    .parameters = {{"tournamentId", Place::Path}, {"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kLeaveTournament{.className = kClass, .name = "LeaveTournament", .verb = Verb::Get,
    .path = "/v1/team/tournaments/leave/{tournamentId}/{teamId}",
    .parameters = {{"tournamentId", Place::Path}, {"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kNextEvent{.className = kClass, .name = "NextEvent", .verb = Verb::Get,
    .path = "/v1/team/tournaments/next-event/{tournamentId}", .parameters = {{"tournamentId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kPreviousEvent{.className = kClass, .name = "PreviousEvent", .verb = Verb::Get,
    .path = "/v1/team/tournaments/previous-event/{tournamentId}", .parameters = {{"tournamentId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSubmitScore{.className = kClass, .name = "SubmitScore", .verb = Verb::Post,
    .path = "/v1/team/tournaments/submit-score/{tournamentId}/{memberId}",
    .parameters = {{"tournamentId", Place::Path}, {"memberId", Place::Path}, {"score", Place::Query}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kTournaments{.className = kClass, .name = "Tournaments", .verb = Verb::Get,
    .path = "/v1/team/tournaments", .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kTournamentsOfTeam{.className = kClass, .name = "TournamentsOfTeam", .verb = Verb::Get,
    .path = "/v1/team/tournaments/team-active-tournaments/{teamId}", .parameters = {{"teamId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::EventDates> TournamentRestControllerApi::ActiveEvent(Uuid tournamentId) {
  return Data(ActiveEventWithHttpInfo(tournamentId), kActiveEvent);
}
Client::ApiResponse<Model::EventDates> TournamentRestControllerApi::ActiveEventWithHttpInfo(Uuid tournamentId) {
  return Send<Model::EventDates>(kActiveEvent, {tournamentId});
}
void TournamentRestControllerApi::JoinTournament(Uuid tournamentId, Uuid teamId) {
  JoinTournamentWithHttpInfo(tournamentId, teamId);
}
Client::ApiResponse<Json> TournamentRestControllerApi::JoinTournamentWithHttpInfo(Uuid tournamentId, Uuid teamId) {
  return Send<Json>(kJoinTournament, {tournamentId, teamId});
}
void TournamentRestControllerApi::LeaveTournament(Uuid tournamentId, Uuid teamId) {
  LeaveTournamentWithHttpInfo(tournamentId, teamId);
}
Client::ApiResponse<Json> TournamentRestControllerApi::LeaveTournamentWithHttpInfo(Uuid tournamentId, Uuid teamId) {
  return Send<Json>(kLeaveTournament, {tournamentId, teamId});
}
std::optional<Model::EventDates> TournamentRestControllerApi::NextEvent(Uuid tournamentId) {
  return Data(NextEventWithHttpInfo(tournamentId), kNextEvent);
}
Client::ApiResponse<Model::EventDates> TournamentRestControllerApi::NextEventWithHttpInfo(Uuid tournamentId) {
  return Send<Model::EventDates>(kNextEvent, {tournamentId});
}
std::optional<Model::EventDates> TournamentRestControllerApi::PreviousEvent(Uuid tournamentId) {
  return Data(PreviousEventWithHttpInfo(tournamentId), kPreviousEvent);
}
Client::ApiResponse<Model::EventDates> TournamentRestControllerApi::PreviousEventWithHttpInfo(Uuid tournamentId) {
  return Send<Model::EventDates>(kPreviousEvent, {tournamentId});
}
void TournamentRestControllerApi::SubmitScore(Uuid tournamentId, Uuid memberId, std::int64_t score) {
  SubmitScoreWithHttpInfo(tournamentId, memberId, score);
}
Client::ApiResponse<Json> TournamentRestControllerApi::SubmitScoreWithHttpInfo(Uuid tournamentId, Uuid memberId,
                                                                               std::int64_t score) {
  return Send<Json>(kSubmitScore, {tournamentId, memberId, score});
}
std::vector<Model::Tournament> TournamentRestControllerApi::Tournaments() {
  return Data(TournamentsWithHttpInfo(), kTournaments);
}
Client::ApiResponse<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsWithHttpInfo() {
  return Send<std::vector<Model::Tournament>>(kTournaments);
}
std::vector<Model::Tournament> TournamentRestControllerApi::TournamentsOfTeam(Uuid teamId) {
  return Data(TournamentsOfTeamWithHttpInfo(teamId), kTournamentsOfTeam);
}
Client::ApiResponse<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsOfTeamWithHttpInfo(
    Uuid teamId) {
  return Send<std::vector<Model::Tournament>>(kTournamentsOfTeam, {teamId});
}

engine::Task<std::optional<Model::EventDates>> TournamentRestControllerApi::ActiveEventAsync(
    Uuid tournamentId, engine::CancellationToken token) {
  return DataAsync(ActiveEventWithHttpInfoAsync(tournamentId, std::move(token)), kActiveEvent);
}
engine::Task<Client::ApiResponse<Model::EventDates>> TournamentRestControllerApi::ActiveEventWithHttpInfoAsync(
    Uuid tournamentId, engine::CancellationToken token) {
  return SendAsync<Model::EventDates>(kActiveEvent, {tournamentId}, std::move(token));
}
engine::Task<void> TournamentRestControllerApi::JoinTournamentAsync(Uuid tournamentId, Uuid teamId,
                                                                    engine::CancellationToken token) {
  return DoneAsync(JoinTournamentWithHttpInfoAsync(tournamentId, teamId, std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> TournamentRestControllerApi::JoinTournamentWithHttpInfoAsync(
    Uuid tournamentId, Uuid teamId, engine::CancellationToken token) {
  return SendAsync<Json>(kJoinTournament, {tournamentId, teamId}, std::move(token));
}
engine::Task<void> TournamentRestControllerApi::LeaveTournamentAsync(Uuid tournamentId, Uuid teamId,
                                                                     engine::CancellationToken token) {
  return DoneAsync(LeaveTournamentWithHttpInfoAsync(tournamentId, teamId, std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> TournamentRestControllerApi::LeaveTournamentWithHttpInfoAsync(
    Uuid tournamentId, Uuid teamId, engine::CancellationToken token) {
  return SendAsync<Json>(kLeaveTournament, {tournamentId, teamId}, std::move(token));
}
engine::Task<std::optional<Model::EventDates>> TournamentRestControllerApi::NextEventAsync(
    Uuid tournamentId, engine::CancellationToken token) {
  return DataAsync(NextEventWithHttpInfoAsync(tournamentId, std::move(token)), kNextEvent);
}
engine::Task<Client::ApiResponse<Model::EventDates>> TournamentRestControllerApi::NextEventWithHttpInfoAsync(
    Uuid tournamentId, engine::CancellationToken token) {
  return SendAsync<Model::EventDates>(kNextEvent, {tournamentId}, std::move(token));
}
engine::Task<std::optional<Model::EventDates>> TournamentRestControllerApi::PreviousEventAsync(
    Uuid tournamentId, engine::CancellationToken token) {
  return DataAsync(PreviousEventWithHttpInfoAsync(tournamentId, std::move(token)), kPreviousEvent);
}
engine::Task<Client::ApiResponse<Model::EventDates>> TournamentRestControllerApi::PreviousEventWithHttpInfoAsync(
    Uuid tournamentId, engine::CancellationToken token) {
  return SendAsync<Model::EventDates>(kPreviousEvent, {tournamentId}, std::move(token));
}
engine::Task<void> TournamentRestControllerApi::SubmitScoreAsync(Uuid tournamentId, Uuid memberId, std::int64_t score,
                                                                 engine::CancellationToken token) {
  return DoneAsync(SubmitScoreWithHttpInfoAsync(tournamentId, memberId, score, std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> TournamentRestControllerApi::SubmitScoreWithHttpInfoAsync(
    Uuid tournamentId, Uuid memberId, std::int64_t score, engine::CancellationToken token) {
  return SendAsync<Json>(kSubmitScore, {tournamentId, memberId, score}, std::move(token));
}
engine::Task<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsAsync(
    engine::CancellationToken token) {
  return DataAsync(TournamentsWithHttpInfoAsync(std::move(token)), kTournaments);
}
engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>>
TournamentRestControllerApi::TournamentsWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<std::vector<Model::Tournament>>(kTournaments, {}, std::move(token));
}
engine::Task<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsOfTeamAsync(
    Uuid teamId, engine::CancellationToken token) {
  return DataAsync(TournamentsOfTeamWithHttpInfoAsync(teamId, std::move(token)), kTournamentsOfTeam);
}
engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>>
TournamentRestControllerApi::TournamentsOfTeamWithHttpInfoAsync(Uuid teamId, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::Tournament>>(kTournamentsOfTeam, {teamId}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
