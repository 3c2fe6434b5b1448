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
#include "platform/engine/Task.h"

namespace Velmo::BTournamentApi::Api {

// The tournament service's tournaments: their events, matches and ranks, and the caller's
// participation (join, leave, score submission), all under "/v1/tournaments" with the game-id
// header and the bearer token of the configuration. Joining and leaving are GETs; leaving has
// no result.
class ITournamentRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::Event> ActiveEvent(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<Model::Event> ActiveEventWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual std::optional<Model::Player> ActivePlayer(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<Model::Player> ActivePlayerWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual std::optional<Model::EventInfo> EventInfo(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<Model::EventInfo> EventInfoWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual std::optional<Model::Player> JoinTournament(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<Model::Player> JoinTournamentWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual std::optional<Model::Match> LastMatch(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<Model::Match> LastMatchWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual void LeaveTournament(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> LeaveTournamentWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual std::optional<Model::Match> Match(Velmo::Client::Uuid match) = 0;
  virtual Client::ApiResponse<Model::Match> MatchWithHttpInfo(Velmo::Client::Uuid match) = 0;
  virtual std::vector<Model::Match> Matches(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<std::vector<Model::Match>> MatchesWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual std::optional<Model::Event> NextEvent(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<Model::Event> NextEventWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual std::optional<Model::Event> PreviousEvent(Velmo::Client::Uuid tournament) = 0;
  virtual Client::ApiResponse<Model::Event> PreviousEventWithHttpInfo(Velmo::Client::Uuid tournament) = 0;
  virtual std::vector<Model::Rank> RanksOfMatch(Velmo::Client::Uuid match) = 0;
  virtual Client::ApiResponse<std::vector<Model::Rank>> RanksOfMatchWithHttpInfo(Velmo::Client::Uuid match) = 0;
  virtual std::optional<Model::Player> SubmitScore(Velmo::Client::Uuid player, std::int64_t score) = 0;
  virtual Client::ApiResponse<Model::Player> SubmitScoreWithHttpInfo(Velmo::Client::Uuid player,
                                                                     std::int64_t score) = 0;
  virtual std::vector<Model::Tournament> Tournaments() = 0;
  virtual Client::ApiResponse<std::vector<Model::Tournament>> TournamentsWithHttpInfo() = 0;
  virtual std::vector<Model::Tournament> TournamentsOfMine() = 0;
  virtual Client::ApiResponse<std::vector<Model::Tournament>> TournamentsOfMineWithHttpInfo() = 0;
};

class ITournamentRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::Event>> ActiveEventAsync(Velmo::Client::Uuid tournament,
                                                                     engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Event>> ActiveEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Player>> ActivePlayerAsync(Velmo::Client::Uuid tournament,
                                                                       engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Player>> ActivePlayerWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::EventInfo>> EventInfoAsync(Velmo::Client::Uuid tournament,
                                                                       engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::EventInfo>> EventInfoWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Player>> JoinTournamentAsync(Velmo::Client::Uuid tournament,
                                                                         engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Player>> JoinTournamentWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Match>> LastMatchAsync(Velmo::Client::Uuid tournament,
                                                                   engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Match>> LastMatchWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> LeaveTournamentAsync(Velmo::Client::Uuid tournament,
                                                  engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> LeaveTournamentWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Match>> MatchAsync(Velmo::Client::Uuid match,
                                                               engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Match>> MatchWithHttpInfoAsync(
      Velmo::Client::Uuid match, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::Match>> MatchesAsync(Velmo::Client::Uuid tournament,
                                                               engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::Match>>> MatchesWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Event>> NextEventAsync(Velmo::Client::Uuid tournament,
                                                                   engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Event>> NextEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Event>> PreviousEventAsync(Velmo::Client::Uuid tournament,
                                                                       engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Event>> PreviousEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::Rank>> RanksOfMatchAsync(Velmo::Client::Uuid match,
                                                                   engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::Rank>>> RanksOfMatchWithHttpInfoAsync(
      Velmo::Client::Uuid match, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Player>> SubmitScoreAsync(Velmo::Client::Uuid player, std::int64_t score,
                                                                      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Player>> SubmitScoreWithHttpInfoAsync(
      Velmo::Client::Uuid player, std::int64_t score, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::Tournament>> TournamentsAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>> TournamentsWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::Tournament>> TournamentsOfMineAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>> TournamentsOfMineWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
};

class ITournamentRestControllerApi : public ITournamentRestControllerApiSync,
                                     public ITournamentRestControllerApiAsync {};

class TournamentRestControllerApi : public Client::ApiAccessor, public ITournamentRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::Event> ActiveEvent(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<Model::Event> ActiveEventWithHttpInfo(Velmo::Client::Uuid tournament) override;
  std::optional<Model::Player> ActivePlayer(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<Model::Player> ActivePlayerWithHttpInfo(Velmo::Client::Uuid tournament) override;
  std::optional<Model::EventInfo> EventInfo(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<Model::EventInfo> EventInfoWithHttpInfo(Velmo::Client::Uuid tournament) override;
  std::optional<Model::Player> JoinTournament(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<Model::Player> JoinTournamentWithHttpInfo(Velmo::Client::Uuid tournament) override;
  std::optional<Model::Match> LastMatch(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<Model::Match> LastMatchWithHttpInfo(Velmo::Client::Uuid tournament) override;
  void LeaveTournament(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<Velmo::Client::Json> LeaveTournamentWithHttpInfo(Velmo::Client::Uuid tournament) override;
  std::optional<Model::Match> Match(Velmo::Client::Uuid match) override;
  Client::ApiResponse<Model::Match> MatchWithHttpInfo(Velmo::Client::Uuid match) override;
  std::vector<Model::Match> Matches(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<std::vector<Model::Match>> MatchesWithHttpInfo(Velmo::Client::Uuid tournament) override;
  std::optional<Model::Event> NextEvent(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<Model::Event> NextEventWithHttpInfo(Velmo::Client::Uuid tournament) override;
  std::optional<Model::Event> PreviousEvent(Velmo::Client::Uuid tournament) override;
  Client::ApiResponse<Model::Event> PreviousEventWithHttpInfo(Velmo::Client::Uuid tournament) override;
  std::vector<Model::Rank> RanksOfMatch(Velmo::Client::Uuid match) override;
  Client::ApiResponse<std::vector<Model::Rank>> RanksOfMatchWithHttpInfo(Velmo::Client::Uuid match) override;
  std::optional<Model::Player> SubmitScore(Velmo::Client::Uuid player, std::int64_t score) override;
  Client::ApiResponse<Model::Player> SubmitScoreWithHttpInfo(Velmo::Client::Uuid player, std::int64_t score) override;
  std::vector<Model::Tournament> Tournaments() override;
  Client::ApiResponse<std::vector<Model::Tournament>> TournamentsWithHttpInfo() override;
  std::vector<Model::Tournament> TournamentsOfMine() override;
  Client::ApiResponse<std::vector<Model::Tournament>> TournamentsOfMineWithHttpInfo() override;

  engine::Task<std::optional<Model::Event>> ActiveEventAsync(Velmo::Client::Uuid tournament,
                                                             engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Event>> ActiveEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Player>> ActivePlayerAsync(Velmo::Client::Uuid tournament,
                                                               engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Player>> ActivePlayerWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::EventInfo>> EventInfoAsync(Velmo::Client::Uuid tournament,
                                                               engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::EventInfo>> EventInfoWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Player>> JoinTournamentAsync(Velmo::Client::Uuid tournament,
                                                                 engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Player>> JoinTournamentWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Match>> LastMatchAsync(Velmo::Client::Uuid tournament,
                                                           engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Match>> LastMatchWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<void> LeaveTournamentAsync(Velmo::Client::Uuid tournament,
                                          engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> LeaveTournamentWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Match>> MatchAsync(Velmo::Client::Uuid match,
                                                       engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Match>> MatchWithHttpInfoAsync(Velmo::Client::Uuid match,
                                                                         engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::Match>> MatchesAsync(Velmo::Client::Uuid tournament,
                                                       engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::Match>>> MatchesWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Event>> NextEventAsync(Velmo::Client::Uuid tournament,
                                                           engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Event>> NextEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Event>> PreviousEventAsync(Velmo::Client::Uuid tournament,
                                                               engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Event>> PreviousEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournament, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::Rank>> RanksOfMatchAsync(Velmo::Client::Uuid match,
                                                           engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::Rank>>> RanksOfMatchWithHttpInfoAsync(
      Velmo::Client::Uuid match, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Player>> SubmitScoreAsync(Velmo::Client::Uuid player, std::int64_t score,
                                                              engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Player>> SubmitScoreWithHttpInfoAsync(
      Velmo::Client::Uuid player, std::int64_t score, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::Tournament>> TournamentsAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>> TournamentsWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::Tournament>> TournamentsOfMineAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>> TournamentsOfMineWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BTournamentApi::Api
