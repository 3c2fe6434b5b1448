#pragma once
#include <optional>

#include "api/identity/profanity/ProfanityCheckClient.h"
#include "api/identity/profanity/ProfanityCheckRequest.h"
#include "api/identity/profanity/ProfanityCheckResponse.h"
#include "api/identity/profanity/ProfanityProbabilityResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BProfanityCheckApi::Api {

// Asks the profanity-check service to judge a text, as a verdict (POST "/check") or as a
// probability (POST "/check/probability"). Sends no game id and no access token, whatever the
// configuration holds; the request is sent whatever its text (its own Validate is the caller's
// choice).
class IProfanityCheckApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::ProfanityCheckResponse> CheckProfanityCheckPost(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) = 0;
  virtual Client::ApiResponse<Model::ProfanityCheckResponse> CheckProfanityCheckPostWithHttpInfo(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) = 0;
  virtual std::optional<Model::ProfanityProbabilityResponse> CheckProfanityProbabilityCheckProbabilityPost(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) = 0;
  virtual Client::ApiResponse<Model::ProfanityProbabilityResponse>
  CheckProfanityProbabilityCheckProbabilityPostWithHttpInfo(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) = 0;
};

class IProfanityCheckApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::ProfanityCheckResponse>> CheckProfanityCheckPostAsync(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::ProfanityCheckResponse>> CheckProfanityCheckPostWithHttpInfoAsync(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::ProfanityProbabilityResponse>>
  CheckProfanityProbabilityCheckProbabilityPostAsync(std::optional<Model::ProfanityCheckRequest> profanityCheckRequest,
                                                     engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::ProfanityProbabilityResponse>>
  CheckProfanityProbabilityCheckProbabilityPostWithHttpInfoAsync(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token = {}) = 0;
};

class IProfanityCheckApi : public IProfanityCheckApiSync, public IProfanityCheckApiAsync {};

class ProfanityCheckApi : public Client::ApiAccessor, public IProfanityCheckApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::ProfanityCheckResponse> CheckProfanityCheckPost(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) override;
  Client::ApiResponse<Model::ProfanityCheckResponse> CheckProfanityCheckPostWithHttpInfo(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) override;
  std::optional<Model::ProfanityProbabilityResponse> CheckProfanityProbabilityCheckProbabilityPost(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) override;
  Client::ApiResponse<Model::ProfanityProbabilityResponse> CheckProfanityProbabilityCheckProbabilityPostWithHttpInfo(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) override;

  engine::Task<std::optional<Model::ProfanityCheckResponse>> CheckProfanityCheckPostAsync(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::ProfanityCheckResponse>> CheckProfanityCheckPostWithHttpInfoAsync(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::ProfanityProbabilityResponse>> CheckProfanityProbabilityCheckProbabilityPostAsync(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::ProfanityProbabilityResponse>>
  CheckProfanityProbabilityCheckProbabilityPostWithHttpInfoAsync(
      std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BProfanityCheckApi::Api
