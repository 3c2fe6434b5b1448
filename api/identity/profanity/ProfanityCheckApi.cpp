#include "api/identity/profanity/ProfanityCheckApi.h"

namespace Velmo::BProfanityCheckApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kCheckProfanityCheckPost{.className = "ProfanityCheckApi",
                                                        .name = "CheckProfanityCheckPost",
                                                        .verb = Verb::Post,
                                                        .path = "/check",
                                                        .parameters = {{"profanityCheckRequest", Place::Body, true}},
                                                        .contentTypes = {"application/json"},
                                                        .identity = Identity::None};
const Velmo::Client::Operation kCheckProfanityProbabilityCheckProbabilityPost{
    .className = "ProfanityCheckApi",
    .name = "CheckProfanityProbabilityCheckProbabilityPost",
    .verb = Verb::Post,
    .path = "/check/probability",
    .parameters = {{"profanityCheckRequest", Place::Body, true}},
    .contentTypes = {"application/json"},
    .identity = Identity::None};
}  // namespace

std::optional<Model::ProfanityCheckResponse> ProfanityCheckApi::CheckProfanityCheckPost(
    std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) {
  return Data(CheckProfanityCheckPostWithHttpInfo(std::move(profanityCheckRequest)), kCheckProfanityCheckPost);
}
Client::ApiResponse<Model::ProfanityCheckResponse> ProfanityCheckApi::CheckProfanityCheckPostWithHttpInfo(
    std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) {
  return Send<Model::ProfanityCheckResponse>(kCheckProfanityCheckPost, {profanityCheckRequest});
}
engine::Task<std::optional<Model::ProfanityCheckResponse>> ProfanityCheckApi::CheckProfanityCheckPostAsync(
    std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token) {
  return DataAsync(CheckProfanityCheckPostWithHttpInfoAsync(std::move(profanityCheckRequest), std::move(token)),
                   kCheckProfanityCheckPost);
}
engine::Task<Client::ApiResponse<Model::ProfanityCheckResponse>>
ProfanityCheckApi::CheckProfanityCheckPostWithHttpInfoAsync(
    std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token) {
  return SendAsync<Model::ProfanityCheckResponse>(kCheckProfanityCheckPost, {profanityCheckRequest}, std::move(token));
}

std::optional<Model::ProfanityProbabilityResponse> ProfanityCheckApi::CheckProfanityProbabilityCheckProbabilityPost(
    std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) {
  return Data(CheckProfanityProbabilityCheckProbabilityPostWithHttpInfo(std::move(profanityCheckRequest)),
              kCheckProfanityProbabilityCheckProbabilityPost);
}
Client::ApiResponse<Model::ProfanityProbabilityResponse>
ProfanityCheckApi::CheckProfanityProbabilityCheckProbabilityPostWithHttpInfo(
    std::optional<Model::ProfanityCheckRequest> profanityCheckRequest) {
  return Send<Model::ProfanityProbabilityResponse>(kCheckProfanityProbabilityCheckProbabilityPost,
                                                   {profanityCheckRequest});
}
engine::Task<std::optional<Model::ProfanityProbabilityResponse>>
ProfanityCheckApi::CheckProfanityProbabilityCheckProbabilityPostAsync(
    std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token) {
  return DataAsync(CheckProfanityProbabilityCheckProbabilityPostWithHttpInfoAsync(std::move(profanityCheckRequest),
                                                                                  std::move(token)),
                   kCheckProfanityProbabilityCheckProbabilityPost);
}
engine::Task<Client::ApiResponse<Model::ProfanityProbabilityResponse>>
ProfanityCheckApi::CheckProfanityProbabilityCheckProbabilityPostWithHttpInfoAsync(
    std::optional<Model::ProfanityCheckRequest> profanityCheckRequest, engine::CancellationToken token) {
  return SendAsync<Model::ProfanityProbabilityResponse>(kCheckProfanityProbabilityCheckProbabilityPost,
                                                        {profanityCheckRequest}, std::move(token));
}

}  // namespace Velmo::BProfanityCheckApi::Api
