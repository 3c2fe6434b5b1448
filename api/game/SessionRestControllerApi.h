#pragma once
#include <optional>
#include <string>

#include "api/game/GameServiceApi.h"
#include "api/game/SessionCreateRequest.h"
#include "api/game/SessionCreateWithoutAdIdsRequest.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Opens an event-log session for the device, with advertising ids (POST "/v1/eventlog/session")
// or without them (POST "/v1/eventlog/session/without-ad-ids"). The answer is the new session id
// as the raw body text. Game-id header and bearer token from the configuration.
class SessionRestControllerApi : public GameServiceApi {
 public:
  using GameServiceApi::GameServiceApi;

  std::string Create(std::optional<Model::SessionCreateRequest> sessionCreateRequest);
  Velmo::Client::ApiResponse<std::string> CreateWithHttpInfo(
      std::optional<Model::SessionCreateRequest> sessionCreateRequest);
  std::string CreateWithoutAdIds(std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest);
  Velmo::Client::ApiResponse<std::string> CreateWithoutAdIdsWithHttpInfo(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest);

  engine::Task<std::string> CreateAsync(std::optional<Model::SessionCreateRequest> sessionCreateRequest,
                                        engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(
      std::optional<Model::SessionCreateRequest> sessionCreateRequest, engine::CancellationToken token = {});
  engine::Task<std::string> CreateWithoutAdIdsAsync(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest,
      engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::string>> CreateWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest,
      engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions CreateOptions(
      const std::optional<Model::SessionCreateRequest>& sessionCreateRequest) const;
  Velmo::Client::RequestOptions CreateWithoutAdIdsOptions(
      const std::optional<Model::SessionCreateWithoutAdIdsRequest>& sessionCreateWithoutAdIdsRequest) const;
};

}  // namespace Velmo::BGameApi::Api
