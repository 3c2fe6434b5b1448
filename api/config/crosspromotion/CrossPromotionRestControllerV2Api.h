#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/config/crosspromotion/CrossPromotion.h"
#include "api/config/crosspromotion/CrossPromotionClient.h"
#include "api/config/crosspromotion/CrossPromotionInfo.h"
#include "api/config/crosspromotion/SseEmitter.h"
#include "platform/engine/Task.h"

namespace Velmo::BCrossPromotionApi::Api {

using CrossPromotions = std::vector<Model::CrossPromotion>;
using CrossPromotionInfos = std::vector<Model::CrossPromotionInfo>;

// Creates, lists, awards, launches and deletes cross-promotions between games.
class ICrossPromotionRestControllerV2ApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::CrossPromotion> Award(Velmo::Client::Uuid game) = 0;
  virtual Client::ApiResponse<Model::CrossPromotion> AwardWithHttpInfo(Velmo::Client::Uuid game) = 0;
  virtual std::optional<Model::CrossPromotion> AwardTargetGame() = 0;
  virtual Client::ApiResponse<Model::CrossPromotion> AwardTargetGameWithHttpInfo() = 0;
  virtual std::optional<Model::CrossPromotion> Create(Velmo::Client::Uuid game) = 0;
  virtual Client::ApiResponse<Model::CrossPromotion> CreateWithHttpInfo(Velmo::Client::Uuid game) = 0;
  virtual void Delete(Velmo::Client::Uuid game) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> DeleteWithHttpInfo(Velmo::Client::Uuid game) = 0;
  virtual CrossPromotions FindAll() = 0;
  virtual Client::ApiResponse<CrossPromotions> FindAllWithHttpInfo() = 0;
  virtual void Launch() = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> LaunchWithHttpInfo() = 0;
  virtual CrossPromotionInfos ListCrossPromotionInfos() = 0;
  virtual Client::ApiResponse<CrossPromotionInfos> ListCrossPromotionInfosWithHttpInfo() = 0;
  virtual std::optional<Model::SseEmitter> ListenEvents(std::optional<std::string> deviceId) = 0;
  virtual Client::ApiResponse<Model::SseEmitter> ListenEventsWithHttpInfo(std::optional<std::string> deviceId) = 0;
};

class ICrossPromotionRestControllerV2ApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::CrossPromotion>> AwardAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::CrossPromotion>> AwardWithHttpInfoAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::CrossPromotion>> AwardTargetGameAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::CrossPromotion>> AwardTargetGameWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::CrossPromotion>> CreateAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::CrossPromotion>> CreateWithHttpInfoAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> DeleteAsync(Velmo::Client::Uuid game, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> DeleteWithHttpInfoAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<CrossPromotions> FindAllAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<CrossPromotions>> FindAllWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> LaunchAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> LaunchWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<CrossPromotionInfos> ListCrossPromotionInfosAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<CrossPromotionInfos>> ListCrossPromotionInfosWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::SseEmitter>> ListenEventsAsync(
      std::optional<std::string> deviceId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::SseEmitter>> ListenEventsWithHttpInfoAsync(
      std::optional<std::string> deviceId, engine::CancellationToken token = {}) = 0;
};

class ICrossPromotionRestControllerV2Api : public ICrossPromotionRestControllerV2ApiSync,
                                           public ICrossPromotionRestControllerV2ApiAsync {};

// The cross-promotion service under "/v2/cross-promotions": creating, listing, awarding, launching
// and deleting cross-promotions between games, the entries to display, and the listen resource of a
// device. No operation has a body; "game" is a UUID, so it is always sent. Delete and Launch
// return nothing (their with-response forms an untyped record). Every request sends the game-id
// header and the bearer token.
class CrossPromotionRestControllerV2Api : public Client::ApiAccessor, public ICrossPromotionRestControllerV2Api {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::CrossPromotion> Award(Velmo::Client::Uuid game) override;
  Client::ApiResponse<Model::CrossPromotion> AwardWithHttpInfo(Velmo::Client::Uuid game) override;
  engine::Task<std::optional<Model::CrossPromotion>> AwardAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::CrossPromotion>> AwardWithHttpInfoAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) override;

  std::optional<Model::CrossPromotion> AwardTargetGame() override;
  Client::ApiResponse<Model::CrossPromotion> AwardTargetGameWithHttpInfo() override;
  engine::Task<std::optional<Model::CrossPromotion>> AwardTargetGameAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::CrossPromotion>> AwardTargetGameWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;

  std::optional<Model::CrossPromotion> Create(Velmo::Client::Uuid game) override;
  Client::ApiResponse<Model::CrossPromotion> CreateWithHttpInfo(Velmo::Client::Uuid game) override;
  engine::Task<std::optional<Model::CrossPromotion>> CreateAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::CrossPromotion>> CreateWithHttpInfoAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) override;

  void Delete(Velmo::Client::Uuid game) override;
  Client::ApiResponse<Velmo::Client::Json> DeleteWithHttpInfo(Velmo::Client::Uuid game) override;
  engine::Task<void> DeleteAsync(Velmo::Client::Uuid game, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> DeleteWithHttpInfoAsync(
      Velmo::Client::Uuid game, engine::CancellationToken token = {}) override;

  CrossPromotions FindAll() override;
  Client::ApiResponse<CrossPromotions> FindAllWithHttpInfo() override;
  engine::Task<CrossPromotions> FindAllAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<CrossPromotions>> FindAllWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;

  void Launch() override;
  Client::ApiResponse<Velmo::Client::Json> LaunchWithHttpInfo() override;
  engine::Task<void> LaunchAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> LaunchWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;

  CrossPromotionInfos ListCrossPromotionInfos() override;
  Client::ApiResponse<CrossPromotionInfos> ListCrossPromotionInfosWithHttpInfo() override;
  engine::Task<CrossPromotionInfos> ListCrossPromotionInfosAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<CrossPromotionInfos>> ListCrossPromotionInfosWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;

  std::optional<Model::SseEmitter> ListenEvents(std::optional<std::string> deviceId) override;
  Client::ApiResponse<Model::SseEmitter> ListenEventsWithHttpInfo(std::optional<std::string> deviceId) override;
  engine::Task<std::optional<Model::SseEmitter>> ListenEventsAsync(
      std::optional<std::string> deviceId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::SseEmitter>> ListenEventsWithHttpInfoAsync(
      std::optional<std::string> deviceId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BCrossPromotionApi::Api
