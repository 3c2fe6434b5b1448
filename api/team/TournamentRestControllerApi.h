#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/EventDates.h"
#include "api/team/Tournament.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Team tournaments of the game service (not the tournament service's class of that name): the event
// windows of a tournament, joining and leaving one (both GETs), submitting a member's score (always
// in the query), all tournaments and a team's active ones. No operation sends a body. Game-id
// header and bearer token from the configuration.
class ITournamentRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::EventDates> ActiveEvent(Velmo::Client::Uuid tournamentId) = 0;
  virtual Client::ApiResponse<Model::EventDates> ActiveEventWithHttpInfo(Velmo::Client::Uuid tournamentId) = 0;
  virtual void JoinTournament(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> JoinTournamentWithHttpInfo(Velmo::Client::Uuid tournamentId,
                                                                              Velmo::Client::Uuid teamId) = 0;
  virtual void LeaveTournament(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> LeaveTournamentWithHttpInfo(Velmo::Client::Uuid tournamentId,
                                                                               Velmo::Client::Uuid teamId) = 0;
  virtual std::optional<Model::EventDates> NextEvent(Velmo::Client::Uuid tournamentId) = 0;
  virtual Client::ApiResponse<Model::EventDates> NextEventWithHttpInfo(Velmo::Client::Uuid tournamentId) = 0;
  virtual std::optional<Model::EventDates> PreviousEvent(Velmo::Client::Uuid tournamentId) = 0;
  virtual Client::ApiResponse<Model::EventDates> PreviousEventWithHttpInfo(Velmo::Client::Uuid tournamentId) = 0;
  virtual void SubmitScore(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid memberId, std::int64_t score) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> SubmitScoreWithHttpInfo(Velmo::Client::Uuid tournamentId,
                                                                           Velmo::Client::Uuid memberId,
                                                                           std::int64_t score) = 0;
  virtual std::vector<Model::Tournament> Tournaments() = 0;
  virtual Client::ApiResponse<std::vector<Model::Tournament>> TournamentsWithHttpInfo() = 0;
  virtual std::vector<Model::Tournament> TournamentsOfTeam(Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<std::vector<Model::Tournament>> TournamentsOfTeamWithHttpInfo(
      Velmo::Client::Uuid teamId) = 0;
};

class ITournamentRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::EventDates>> ActiveEventAsync(Velmo::Client::Uuid tournamentId,
                                                                          engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::EventDates>> ActiveEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> JoinTournamentAsync(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId,
                                                 engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> JoinTournamentWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> LeaveTournamentAsync(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId,
                                                  engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> LeaveTournamentWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::EventDates>> NextEventAsync(Velmo::Client::Uuid tournamentId,
                                                                        engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::EventDates>> NextEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::EventDates>> PreviousEventAsync(Velmo::Client::Uuid tournamentId,
                                                                            engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::EventDates>> PreviousEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> SubmitScoreAsync(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid memberId,
                                              std::int64_t score, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> SubmitScoreWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid memberId, std::int64_t score,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::Tournament>> TournamentsAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>> TournamentsWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::Tournament>> TournamentsOfTeamAsync(Velmo::Client::Uuid teamId,
                                                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>> TournamentsOfTeamWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
};

class ITournamentRestControllerApi : public ITournamentRestControllerApiSync,
                                     public ITournamentRestControllerApiAsync {};

class TournamentRestControllerApi : public Client::ApiAccessor, public ITournamentRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::EventDates> ActiveEvent(Velmo::Client::Uuid tournamentId) override;
  Client::ApiResponse<Model::EventDates> ActiveEventWithHttpInfo(Velmo::Client::Uuid tournamentId) override;
  void JoinTournament(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<Velmo::Client::Json> JoinTournamentWithHttpInfo(Velmo::Client::Uuid tournamentId,
                                                                      Velmo::Client::Uuid teamId) override;
  void LeaveTournament(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<Velmo::Client::Json> LeaveTournamentWithHttpInfo(Velmo::Client::Uuid tournamentId,
                                                                       Velmo::Client::Uuid teamId) override;
  std::optional<Model::EventDates> NextEvent(Velmo::Client::Uuid tournamentId) override;
  Client::ApiResponse<Model::EventDates> NextEventWithHttpInfo(Velmo::Client::Uuid tournamentId) override;
  std::optional<Model::EventDates> PreviousEvent(Velmo::Client::Uuid tournamentId) override;
  Client::ApiResponse<Model::EventDates> PreviousEventWithHttpInfo(Velmo::Client::Uuid tournamentId) override;
  void SubmitScore(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid memberId, std::int64_t score) override;
  Client::ApiResponse<Velmo::Client::Json> SubmitScoreWithHttpInfo(Velmo::Client::Uuid tournamentId,
                                                                   Velmo::Client::Uuid memberId,
                                                                   std::int64_t score) override;
  std::vector<Model::Tournament> Tournaments() override;
  Client::ApiResponse<std::vector<Model::Tournament>> TournamentsWithHttpInfo() override;
  std::vector<Model::Tournament> TournamentsOfTeam(Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<std::vector<Model::Tournament>> TournamentsOfTeamWithHttpInfo(
      Velmo::Client::Uuid teamId) override;

  engine::Task<std::optional<Model::EventDates>> ActiveEventAsync(Velmo::Client::Uuid tournamentId,
                                                                  engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::EventDates>> ActiveEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, engine::CancellationToken token = {}) override;
  engine::Task<void> JoinTournamentAsync(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId,
                                         engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> JoinTournamentWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<void> LeaveTournamentAsync(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId,
                                          engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> LeaveTournamentWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::EventDates>> NextEventAsync(Velmo::Client::Uuid tournamentId,
                                                                engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::EventDates>> NextEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::EventDates>> PreviousEventAsync(Velmo::Client::Uuid tournamentId,
                                                                    engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::EventDates>> PreviousEventWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, engine::CancellationToken token = {}) override;
  engine::Task<void> SubmitScoreAsync(Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid memberId,
                                      std::int64_t score, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> SubmitScoreWithHttpInfoAsync(
      Velmo::Client::Uuid tournamentId, Velmo::Client::Uuid memberId, std::int64_t score,
      engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::Tournament>> TournamentsAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>> TournamentsWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::Tournament>> TournamentsOfTeamAsync(Velmo::Client::Uuid teamId,
                                                                      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::Tournament>>> TournamentsOfTeamWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
