#include "api/competition/tournament/TournamentRestControllerApi.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::BTournamentApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "TournamentRestControllerApi";
const Velmo::Client::Parameter kTournament{"tournament", Place::Path};
const Velmo::Client::Parameter kMatchId{"match", Place::Path};

// Every operation of the class sends the game id and the bearer token; none has a body.
Velmo::Client::Operation Described(std::string_view name, Verb verb, std::string_view path,
                                   std::vector<Velmo::Client::Parameter> parameters = {}) {
  return {.className = kClass, .name = name, .verb = verb, .path = path, .parameters = std::move(parameters),
          .identity = Identity::GameIdAndBearer};
}

const auto kActiveEvent =
    Described("ActiveEvent", Verb::Get, "/v1/tournaments/active-event/{tournament}", {kTournament});
const auto kActivePlayer =
    Described("ActivePlayer", Verb::Get, "/v1/tournaments/active-player/{tournament}", {kTournament});
const auto kEventInfo = Described("EventInfo", Verb::Get, "/v1/tournaments/event-info/{tournament}", {kTournament});
const auto kJoinTournament = Described("JoinTournament", Verb::Get, "/v1/tournaments/join/{tournament}", {kTournament});
const auto kLastMatch = Described("LastMatch", Verb::Get, "/v1/tournaments/last-match/{tournament}", {kTournament});
const auto kLeaveTournament =
    Described("LeaveTournament", Verb::Get, "/v1/tournaments/leave/{tournament}", {kTournament});
const auto kMatch = Described("Match", Verb::Get, "/v1/tournaments/match/{match}", {kMatchId});
const auto kMatches = Described("Matches", Verb::Get, "/v1/tournaments/matches/{tournament}", {kTournament});
const auto kNextEvent = Described("NextEvent", Verb::Get, "/v1/tournaments/next-event/{tournament}", {kTournament});
const auto kPreviousEvent =
    Described("PreviousEvent", Verb::Get, "/v1/tournaments/previous-event/{tournament}", {kTournament});
const auto kRanksOfMatch = Described("RanksOfMatch", Verb::Get, "/v1/tournaments/ranks/{match}", {kMatchId});
const auto kSubmitScore = Described("SubmitScore", Verb::Post, "/v1/tournaments/submit-score",
                                    {{"player", Place::Query}, {"score", Place::Query}});
const auto kTournaments = Described("Tournaments", Verb::Get, "/v1/tournaments");
const auto kTournamentsOfMine = Described("TournamentsOfMine", Verb::Get, "/v1/tournaments/mine");
}  // namespace

std::optional<Model::Event> TournamentRestControllerApi::ActiveEvent(Velmo::Client::Uuid tournament) {
  return Data(ActiveEventWithHttpInfo(tournament), kActiveEvent);
}
Client::ApiResponse<Model::Event> TournamentRestControllerApi::ActiveEventWithHttpInfo(Velmo::Client::Uuid tournament) {
  return Send<Model::Event>(kActiveEvent, {tournament});
}
engine::Task<std::optional<Model::Event>> TournamentRestControllerApi::ActiveEventAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return DataAsync(ActiveEventWithHttpInfoAsync(tournament, std::move(token)), kActiveEvent);
}
engine::Task<Client::ApiResponse<Model::Event>> TournamentRestControllerApi::ActiveEventWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<Model::Event>(kActiveEvent, {tournament}, std::move(token));
}
std::optional<Model::Player> TournamentRestControllerApi::ActivePlayer(Velmo::Client::Uuid tournament) {
  return Data(ActivePlayerWithHttpInfo(tournament), kActivePlayer);
}
Client::ApiResponse<Model::Player> TournamentRestControllerApi::ActivePlayerWithHttpInfo(
    Velmo::Client::Uuid tournament) {
  return Send<Model::Player>(kActivePlayer, {tournament});
}
engine::Task<std::optional<Model::Player>> TournamentRestControllerApi::ActivePlayerAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return DataAsync(ActivePlayerWithHttpInfoAsync(tournament, std::move(token)), kActivePlayer);
}
engine::Task<Client::ApiResponse<Model::Player>> TournamentRestControllerApi::ActivePlayerWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<Model::Player>(kActivePlayer, {tournament}, std::move(token));
}
std::optional<Model::EventInfo> TournamentRestControllerApi::EventInfo(Velmo::Client::Uuid tournament) {
  return Data(EventInfoWithHttpInfo(tournament), kEventInfo);
}
Client::ApiResponse<Model::EventInfo> TournamentRestControllerApi::EventInfoWithHttpInfo(
    Velmo::Client::Uuid tournament) {
  return Send<Model::EventInfo>(kEventInfo, {tournament});
}
engine::Task<std::optional<Model::EventInfo>> TournamentRestControllerApi::EventInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return DataAsync(EventInfoWithHttpInfoAsync(tournament, std::move(token)), kEventInfo);
}
engine::Task<Client::ApiResponse<Model::EventInfo>> TournamentRestControllerApi::EventInfoWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<Model::EventInfo>(kEventInfo, {tournament}, std::move(token));
}
std::optional<Model::Player> TournamentRestControllerApi::JoinTournament(Velmo::Client::Uuid tournament) {
  return Data(JoinTournamentWithHttpInfo(tournament), kJoinTournament);
}
Client::ApiResponse<Model::Player> TournamentRestControllerApi::JoinTournamentWithHttpInfo(
    Velmo::Client::Uuid tournament) {
  return Send<Model::Player>(kJoinTournament, {tournament});
}
engine::Task<std::optional<Model::Player>> TournamentRestControllerApi::JoinTournamentAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return DataAsync(JoinTournamentWithHttpInfoAsync(tournament, std::move(token)), kJoinTournament);
}
engine::Task<Client::ApiResponse<Model::Player>> TournamentRestControllerApi::JoinTournamentWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<Model::Player>(kJoinTournament, {tournament}, std::move(token));
}
std::optional<Model::Match> TournamentRestControllerApi::LastMatch(Velmo::Client::Uuid tournament) {
  return Data(LastMatchWithHttpInfo(tournament), kLastMatch);
}
Client::ApiResponse<Model::Match> TournamentRestControllerApi::LastMatchWithHttpInfo(Velmo::Client::Uuid tournament) {
  return Send<Model::Match>(kLastMatch, {tournament});
}
engine::Task<std::optional<Model::Match>> TournamentRestControllerApi::LastMatchAsync(Velmo::Client::Uuid tournament,
                                                                                      engine::CancellationToken token) {
  return DataAsync(LastMatchWithHttpInfoAsync(tournament, std::move(token)), kLastMatch);
}
engine::Task<Client::ApiResponse<Model::Match>> TournamentRestControllerApi::LastMatchWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<Model::Match>(kLastMatch, {tournament}, std::move(token));
}
void TournamentRestControllerApi::LeaveTournament(Velmo::Client::Uuid tournament) {
  LeaveTournamentWithHttpInfo(tournament);
}
Client::ApiResponse<Velmo::Client::Json> TournamentRestControllerApi::LeaveTournamentWithHttpInfo(
    Velmo::Client::Uuid tournament) {
  return Send<Velmo::Client::Json>(kLeaveTournament, {tournament});
}
engine::Task<void> TournamentRestControllerApi::LeaveTournamentAsync(Velmo::Client::Uuid tournament,
                                                                     engine::CancellationToken token) {
  return DoneAsync(LeaveTournamentWithHttpInfoAsync(tournament, std::move(token)));
}
engine::Task<Client::ApiResponse<Velmo::Client::Json>> TournamentRestControllerApi::LeaveTournamentWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<Velmo::Client::Json>(kLeaveTournament, {tournament}, std::move(token));
}
std::optional<Model::Match> TournamentRestControllerApi::Match(Velmo::Client::Uuid match) {
  return Data(MatchWithHttpInfo(match), kMatch);
}
Client::ApiResponse<Model::Match> TournamentRestControllerApi::MatchWithHttpInfo(Velmo::Client::Uuid match) {
  return Send<Model::Match>(kMatch, {match});
}
engine::Task<std::optional<Model::Match>> TournamentRestControllerApi::MatchAsync(Velmo::Client::Uuid match,
                                                                                  engine::CancellationToken token) {
  return DataAsync(MatchWithHttpInfoAsync(match, std::move(token)), kMatch);
}
engine::Task<Client::ApiResponse<Model::Match>> TournamentRestControllerApi::MatchWithHttpInfoAsync(
    Velmo::Client::Uuid match, engine::CancellationToken token) {
  return SendAsync<Model::Match>(kMatch, {match}, std::move(token));
}
std::vector<Model::Match> TournamentRestControllerApi::Matches(Velmo::Client::Uuid tournament) {
  return Data(MatchesWithHttpInfo(tournament), kMatches);
}
Client::ApiResponse<std::vector<Model::Match>> TournamentRestControllerApi::MatchesWithHttpInfo(
    Velmo::Client::Uuid tournament) {
  return Send<std::vector<Model::Match>>(kMatches, {tournament});
}
engine::Task<std::vector<Model::Match>> TournamentRestControllerApi::MatchesAsync(Velmo::Client::Uuid tournament,
                                                                                  engine::CancellationToken token) {
  return DataAsync(MatchesWithHttpInfoAsync(tournament, std::move(token)), kMatches);
}
engine::Task<Client::ApiResponse<std::vector<Model::Match>>> TournamentRestControllerApi::MatchesWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::Match>>(kMatches, {tournament}, std::move(token));
}
std::optional<Model::Event> TournamentRestControllerApi::NextEvent(Velmo::Client::Uuid tournament) {
  return Data(NextEventWithHttpInfo(tournament), kNextEvent);
}
Client::ApiResponse<Model::Event> TournamentRestControllerApi::NextEventWithHttpInfo(Velmo::Client::Uuid tournament) {
  return Send<Model::Event>(kNextEvent, {tournament});
}
engine::Task<std::optional<Model::Event>> TournamentRestControllerApi::NextEventAsync(Velmo::Client::Uuid tournament,
                                                                                      engine::CancellationToken token) {
  return DataAsync(NextEventWithHttpInfoAsync(tournament, std::move(token)), kNextEvent);
}
engine::Task<Client::ApiResponse<Model::Event>> TournamentRestControllerApi::NextEventWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<Model::Event>(kNextEvent, {tournament}, std::move(token));
}
std::optional<Model::Event> TournamentRestControllerApi::PreviousEvent(Velmo::Client::Uuid tournament) {
  return Data(PreviousEventWithHttpInfo(tournament), kPreviousEvent);
}
Client::ApiResponse<Model::Event> TournamentRestControllerApi::PreviousEventWithHttpInfo(
    Velmo::Client::Uuid tournament) {
  return Send<Model::Event>(kPreviousEvent, {tournament});
}
engine::Task<std::optional<Model::Event>> TournamentRestControllerApi::PreviousEventAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return DataAsync(PreviousEventWithHttpInfoAsync(tournament, std::move(token)), kPreviousEvent);
}
engine::Task<Client::ApiResponse<Model::Event>> TournamentRestControllerApi::PreviousEventWithHttpInfoAsync(
    Velmo::Client::Uuid tournament, engine::CancellationToken token) {
  return SendAsync<Model::Event>(kPreviousEvent, {tournament}, std::move(token));
}
std::vector<Model::Rank> TournamentRestControllerApi::RanksOfMatch(Velmo::Client::Uuid match) {
  return Data(RanksOfMatchWithHttpInfo(match), kRanksOfMatch);
}
Client::ApiResponse<std::vector<Model::Rank>> TournamentRestControllerApi::RanksOfMatchWithHttpInfo(
    Velmo::Client::Uuid match) {
  return Send<std::vector<Model::Rank>>(kRanksOfMatch, {match});
}
engine::Task<std::vector<Model::Rank>> TournamentRestControllerApi::RanksOfMatchAsync(Velmo::Client::Uuid match,
                                                                                      engine::CancellationToken token) {
  return DataAsync(RanksOfMatchWithHttpInfoAsync(match, std::move(token)), kRanksOfMatch);
}
engine::Task<Client::ApiResponse<std::vector<Model::Rank>>> TournamentRestControllerApi::RanksOfMatchWithHttpInfoAsync(
    Velmo::Client::Uuid match, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::Rank>>(kRanksOfMatch, {match}, std::move(token));
}
std::optional<Model::Player> TournamentRestControllerApi::SubmitScore(Velmo::Client::Uuid player, std::int64_t score) {
  return Data(SubmitScoreWithHttpInfo(player, score), kSubmitScore);
}
Client::ApiResponse<Model::Player> TournamentRestControllerApi::SubmitScoreWithHttpInfo(Velmo::Client::Uuid player,
                                                                                        std::int64_t score) {
  return Send<Model::Player>(kSubmitScore, {player, score});
}
engine::Task<std::optional<Model::Player>> TournamentRestControllerApi::SubmitScoreAsync(
    Velmo::Client::Uuid player, std::int64_t score, engine::CancellationToken token) {
  return DataAsync(SubmitScoreWithHttpInfoAsync(player, score, std::move(token)), kSubmitScore);
}
engine::Task<Client::ApiResponse<Model::Player>> TournamentRestControllerApi::SubmitScoreWithHttpInfoAsync(
    Velmo::Client::Uuid player, std::int64_t score, engine::CancellationToken token) {
  return SendAsync<Model::Player>(kSubmitScore, {player, score}, std::move(token));
}
std::vector<Model::Tournament> TournamentRestControllerApi::Tournaments() {
  return Data(TournamentsWithHttpInfo(), kTournaments);
}
Client::ApiResponse<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsWithHttpInfo() {
  return Send<std::vector<Model::Tournament>>(kTournaments);
}
engine::Task<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsAsync(
    engine::CancellationToken token) {
  return DataAsync(TournamentsWithHttpInfoAsync(std::move(token)), kTournaments);
}
engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>>
TournamentRestControllerApi::TournamentsWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<std::vector<Model::Tournament>>(kTournaments, {}, std::move(token));
}
std::vector<Model::Tournament> TournamentRestControllerApi::TournamentsOfMine() {
  return Data(TournamentsOfMineWithHttpInfo(), kTournamentsOfMine);
}
Client::ApiResponse<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsOfMineWithHttpInfo() {
  return Send<std::vector<Model::Tournament>>(kTournamentsOfMine);
}
engine::Task<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsOfMineAsync(
    engine::CancellationToken token) {
  return DataAsync(TournamentsOfMineWithHttpInfoAsync(std::move(token)), kTournamentsOfMine);
}
engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>>
TournamentRestControllerApi::TournamentsOfMineWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<std::vector<Model::Tournament>>(kTournamentsOfMine, {}, std::move(token));
}

}  // namespace Velmo::BTournamentApi::Api
