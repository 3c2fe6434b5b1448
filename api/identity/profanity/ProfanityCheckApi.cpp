#include "api/identity/profanity/ProfanityCheckApi.h"

namespace Velmo::BProfanityCheckApi::Api {

namespace {
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;
using Model::ProfanityCheckResponse;
using Model::ProfanityProbabilityResponse;

constexpr const char* kVerdict = "CheckProfanityCheckPost";
constexpr const char* kProbability = "CheckProfanityProbabilityCheckProbabilityPost";
constexpr const char* kVerdictPath = "/check";
constexpr const char* kProbabilityPath = "/check/probability";
}  // namespace

RequestOptions ProfanityCheckApi::CheckOptions(const Request& profanityCheckRequest, const char* operation) const {
  RequireParameter(profanityCheckRequest, "profanityCheckRequest", "ProfanityCheckApi", operation);
  auto options = NewOptions({"application/json"});
  options.Data = *profanityCheckRequest;
  return options;
}

ProfanityCheckResponse ProfanityCheckApi::CheckProfanityCheckPost(Request profanityCheckRequest) {
  return DataOf(CheckProfanityCheckPostWithHttpInfo(std::move(profanityCheckRequest)), kVerdict);
}

ApiResponse<ProfanityCheckResponse> ProfanityCheckApi::CheckProfanityCheckPostWithHttpInfo(
    Request profanityCheckRequest) {
  return Call<ProfanityCheckResponse>(Verb::Post, kVerdict, kVerdictPath,
                                      CheckOptions(profanityCheckRequest, kVerdict));
}

engine::Task<ProfanityCheckResponse> ProfanityCheckApi::CheckProfanityCheckPostAsync(Request profanityCheckRequest,
                                                                                     engine::CancellationToken token) {
  co_return DataOf(co_await CheckProfanityCheckPostWithHttpInfoAsync(std::move(profanityCheckRequest), std::move(token)),
                   kVerdict);
}

engine::Task<ApiResponse<ProfanityCheckResponse>> ProfanityCheckApi::CheckProfanityCheckPostWithHttpInfoAsync(
    Request profanityCheckRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<ProfanityCheckResponse>(Verb::Post, kVerdict, kVerdictPath,
                                                       CheckOptions(profanityCheckRequest, kVerdict), std::move(token));
}

ProfanityProbabilityResponse ProfanityCheckApi::CheckProfanityProbabilityCheckProbabilityPost(
    Request profanityCheckRequest) {
  return DataOf(CheckProfanityProbabilityCheckProbabilityPostWithHttpInfo(std::move(profanityCheckRequest)),
                kProbability);
}

ApiResponse<ProfanityProbabilityResponse> ProfanityCheckApi::CheckProfanityProbabilityCheckProbabilityPostWithHttpInfo(
    Request profanityCheckRequest) {
  return Call<ProfanityProbabilityResponse>(Verb::Post, kProbability, kProbabilityPath,
                                            CheckOptions(profanityCheckRequest, kProbability));
}

engine::Task<ProfanityProbabilityResponse> ProfanityCheckApi::CheckProfanityProbabilityCheckProbabilityPostAsync(
    Request profanityCheckRequest, engine::CancellationToken token) {
  co_return DataOf(co_await CheckProfanityProbabilityCheckProbabilityPostWithHttpInfoAsync(
                       std::move(profanityCheckRequest), std::move(token)),
                   kProbability);
}

engine::Task<ApiResponse<ProfanityProbabilityResponse>>
ProfanityCheckApi::CheckProfanityProbabilityCheckProbabilityPostWithHttpInfoAsync(Request profanityCheckRequest,
                                                                                  engine::CancellationToken token) {
  co_return co_await CallAsync<ProfanityProbabilityResponse>(
      Verb::Post, kProbability, kProbabilityPath, CheckOptions(profanityCheckRequest, kProbability), std::move(token));
}

}  // namespace Velmo::BProfanityCheckApi::Api
