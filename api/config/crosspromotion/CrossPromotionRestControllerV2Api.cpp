#include "api/config/crosspromotion/CrossPromotionRestControllerV2Api.h"

#include <utility>

namespace Velmo::BCrossPromotionApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kAward{.className = "CrossPromotionRestControllerV2Api",
                                      .name = "Award",
                                      .verb = Verb::Put,
                                      .path = "/v2/cross-promotions/award",
                                      .parameters = {{"game", Place::Query}},
                                      .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kAwardTargetGame{.className = "CrossPromotionRestControllerV2Api",
                                                .name = "AwardTargetGame",
                                                .verb = Verb::Put,
                                                .path = "/v2/cross-promotions/award-target",
                                                .identity = Identity::GameIdAndBearer};
// A POST without a body: no Content-Type, only the query.
const Velmo::Client::Operation kCreate{.className = "CrossPromotionRestControllerV2Api",
                                       .name = "Create",
                                       .verb = Verb::Post,
                                       .path = "/v2/cross-promotions",
                                       .parameters = {{"game", Place::Query}},
                                       .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kDelete{.className = "CrossPromotionRestControllerV2Api",
                                       .name = "Delete",
                                       .verb = Verb::Delete,
                                       .path = "/v2/cross-promotions",
                                       .parameters = {{"game", Place::Query}},
                                       .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kFindAll{.className = "CrossPromotionRestControllerV2Api",
                                        .name = "FindAll",
                                        .verb = Verb::Get,
                                        .path = "/v2/cross-promotions",
                                        .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kLaunch{.className = "CrossPromotionRestControllerV2Api",
                                       .name = "Launch",
                                       .verb = Verb::Put,
                                       .path = "/v2/cross-promotions/launch",
                                       .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kListCrossPromotionInfos{.className = "CrossPromotionRestControllerV2Api",
                                                        .name = "ListCrossPromotionInfos",
                                                        .verb = Verb::Get,
                                                        .path = "/v2/cross-promotions/promotions",
                                                        .identity = Identity::GameIdAndBearer};
// Accepts the event stream too; this copy's Accept rule then sends "application/json" alone.
const Velmo::Client::Operation kListenEvents{.className = "CrossPromotionRestControllerV2Api",
                                             .name = "ListenEvents",
                                             .verb = Verb::Get,
                                             .path = "/v2/cross-promotions/listen/{deviceId}",
                                             .parameters = {{"deviceId", Place::Path, true}},
                                             .identity = Identity::GameIdAndBearer,
                                             .accepts = {"application/json", "text/event-stream"}};

// The plain asynchronous form of an operation without a result: the answer is checked, nothing kept.
engine::Task<void> Completed(engine::Task<Client::ApiResponse<Velmo::Client::Json>> call) {
  co_await std::move(call);
}
}  // namespace

std::optional<Model::CrossPromotion> CrossPromotionRestControllerV2Api::Award(Velmo::Client::Uuid game) {
  return Data(AwardWithHttpInfo(game), kAward);
}
Client::ApiResponse<Model::CrossPromotion> CrossPromotionRestControllerV2Api::AwardWithHttpInfo(
    Velmo::Client::Uuid game) {
  return Send<Model::CrossPromotion>(kAward, {game});
}
engine::Task<std::optional<Model::CrossPromotion>> CrossPromotionRestControllerV2Api::AwardAsync(
    Velmo::Client::Uuid game, engine::CancellationToken token) {
  return DataAsync(AwardWithHttpInfoAsync(game, std::move(token)), kAward);
}
engine::Task<Client::ApiResponse<Model::CrossPromotion>> CrossPromotionRestControllerV2Api::AwardWithHttpInfoAsync(
    Velmo::Client::Uuid game, engine::CancellationToken token) {
  return SendAsync<Model::CrossPromotion>(kAward, {game}, std::move(token));
}

std::optional<Model::CrossPromotion> CrossPromotionRestControllerV2Api::AwardTargetGame() {
  return Data(AwardTargetGameWithHttpInfo(), kAwardTargetGame);
}
Client::ApiResponse<Model::CrossPromotion> CrossPromotionRestControllerV2Api::AwardTargetGameWithHttpInfo() {
  return Send<Model::CrossPromotion>(kAwardTargetGame);
}
engine::Task<std::optional<Model::CrossPromotion>> CrossPromotionRestControllerV2Api::AwardTargetGameAsync(
    engine::CancellationToken token) {
  return DataAsync(AwardTargetGameWithHttpInfoAsync(std::move(token)), kAwardTargetGame);
}
engine::Task<Client::ApiResponse<Model::CrossPromotion>>
CrossPromotionRestControllerV2Api::AwardTargetGameWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<Model::CrossPromotion>(kAwardTargetGame, {}, std::move(token));
}

std::optional<Model::CrossPromotion> CrossPromotionRestControllerV2Api::Create(Velmo::Client::Uuid game) {
  return Data(CreateWithHttpInfo(game), kCreate);
}
Client::ApiResponse<Model::CrossPromotion> CrossPromotionRestControllerV2Api::CreateWithHttpInfo(
    Velmo::Client::Uuid game) {
  return Send<Model::CrossPromotion>(kCreate, {game});
}
engine::Task<std::optional<Model::CrossPromotion>> CrossPromotionRestControllerV2Api::CreateAsync(
    Velmo::Client::Uuid game, engine::CancellationToken token) {
  return DataAsync(CreateWithHttpInfoAsync(game, std::move(token)), kCreate);
}
engine::Task<Client::ApiResponse<Model::CrossPromotion>> CrossPromotionRestControllerV2Api::CreateWithHttpInfoAsync(
    Velmo::Client::Uuid game, engine::CancellationToken token) {
  return SendAsync<Model::CrossPromotion>(kCreate, {game}, std::move(token));
}

void CrossPromotionRestControllerV2Api::Delete(Velmo::Client::Uuid game) {
  DeleteWithHttpInfo(game);
}
Client::ApiResponse<Velmo::Client::Json> CrossPromotionRestControllerV2Api::DeleteWithHttpInfo(
    Velmo::Client::Uuid game) {
  return Send<Velmo::Client::Json>(kDelete, {game});
}
engine::Task<void> CrossPromotionRestControllerV2Api::DeleteAsync(
    Velmo::Client::Uuid game, engine::CancellationToken token) {
  return Completed(DeleteWithHttpInfoAsync(game, std::move(token)));
}
engine::Task<Client::ApiResponse<Velmo::Client::Json>> CrossPromotionRestControllerV2Api::DeleteWithHttpInfoAsync(
    Velmo::Client::Uuid game, engine::CancellationToken token) {
  return SendAsync<Velmo::Client::Json>(kDelete, {game}, std::move(token));
}

CrossPromotions CrossPromotionRestControllerV2Api::FindAll() {
  return Data(FindAllWithHttpInfo(), kFindAll);
}
Client::ApiResponse<CrossPromotions> CrossPromotionRestControllerV2Api::FindAllWithHttpInfo() {
  return Send<CrossPromotions>(kFindAll);
}
engine::Task<CrossPromotions> CrossPromotionRestControllerV2Api::FindAllAsync(engine::CancellationToken token) {
  return DataAsync(FindAllWithHttpInfoAsync(std::move(token)), kFindAll);
}
engine::Task<Client::ApiResponse<CrossPromotions>> CrossPromotionRestControllerV2Api::FindAllWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<CrossPromotions>(kFindAll, {}, std::move(token));
}

void CrossPromotionRestControllerV2Api::Launch() {
  LaunchWithHttpInfo();
}
Client::ApiResponse<Velmo::Client::Json> CrossPromotionRestControllerV2Api::LaunchWithHttpInfo() {
  return Send<Velmo::Client::Json>(kLaunch);
}
engine::Task<void> CrossPromotionRestControllerV2Api::LaunchAsync(engine::CancellationToken token) {
  return Completed(LaunchWithHttpInfoAsync(std::move(token)));
}
engine::Task<Client::ApiResponse<Velmo::Client::Json>> CrossPromotionRestControllerV2Api::LaunchWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<Velmo::Client::Json>(kLaunch, {}, std::move(token));
}

CrossPromotionInfos CrossPromotionRestControllerV2Api::ListCrossPromotionInfos() {
  return Data(ListCrossPromotionInfosWithHttpInfo(), kListCrossPromotionInfos);
}
Client::ApiResponse<CrossPromotionInfos> CrossPromotionRestControllerV2Api::ListCrossPromotionInfosWithHttpInfo() {
  return Send<CrossPromotionInfos>(kListCrossPromotionInfos);
}
engine::Task<CrossPromotionInfos> CrossPromotionRestControllerV2Api::ListCrossPromotionInfosAsync(
    engine::CancellationToken token) {
  return DataAsync(ListCrossPromotionInfosWithHttpInfoAsync(std::move(token)), kListCrossPromotionInfos);
}
engine::Task<Client::ApiResponse<CrossPromotionInfos>>
CrossPromotionRestControllerV2Api::ListCrossPromotionInfosWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<CrossPromotionInfos>(kListCrossPromotionInfos, {}, std::move(token));
}

std::optional<Model::SseEmitter> CrossPromotionRestControllerV2Api::ListenEvents(std::optional<std::string> deviceId) {
  return Data(ListenEventsWithHttpInfo(std::move(deviceId)), kListenEvents);
}
Client::ApiResponse<Model::SseEmitter> CrossPromotionRestControllerV2Api::ListenEventsWithHttpInfo(
    std::optional<std::string> deviceId) {
  return Send<Model::SseEmitter>(kListenEvents, {deviceId});
}
engine::Task<std::optional<Model::SseEmitter>> CrossPromotionRestControllerV2Api::ListenEventsAsync(
    std::optional<std::string> deviceId, engine::CancellationToken token) {
  return DataAsync(ListenEventsWithHttpInfoAsync(std::move(deviceId), std::move(token)), kListenEvents);
}
engine::Task<Client::ApiResponse<Model::SseEmitter>> CrossPromotionRestControllerV2Api::ListenEventsWithHttpInfoAsync(
    std::optional<std::string> deviceId, engine::CancellationToken token) {
  return SendAsync<Model::SseEmitter>(kListenEvents, {deviceId}, std::move(token));
}

}  // namespace Velmo::BCrossPromotionApi::Api
