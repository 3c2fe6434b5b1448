#pragma once
#include <optional>

#include "api/identity/profanity/ProfanityCheckClient.h"
#include "api/identity/profanity/ProfanityCheckRequest.h"
#include "api/identity/profanity/ProfanityCheckResponse.h"
#include "api/identity/profanity/ProfanityProbabilityResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BProfanityCheckApi::Api {

// Asks the profanity-check service to judge a text, as a verdict or as a probability. Sends no
// game id and no access token, whatever the configuration holds; the request is sent whatever
// its text (its own Validate is the caller's choice).
class ProfanityCheckApi : public ::Velmo::BProfanityCheckApi::Client::ApiAccessor {
 public:
  using Request = std::optional<Model::ProfanityCheckRequest>;
  using ApiAccessor::ApiAccessor;

  // POST "/check".
  Model::ProfanityCheckResponse CheckProfanityCheckPost(Request profanityCheckRequest);
  Velmo::Client::ApiResponse<Model::ProfanityCheckResponse> CheckProfanityCheckPostWithHttpInfo(
      Request profanityCheckRequest);
  // POST "/check/probability".
  Model::ProfanityProbabilityResponse CheckProfanityProbabilityCheckProbabilityPost(Request profanityCheckRequest);
  Velmo::Client::ApiResponse<Model::ProfanityProbabilityResponse>
  CheckProfanityProbabilityCheckProbabilityPostWithHttpInfo(Request profanityCheckRequest);

  engine::Task<Model::ProfanityCheckResponse> CheckProfanityCheckPostAsync(Request profanityCheckRequest,
                                                                           engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::ProfanityCheckResponse>> CheckProfanityCheckPostWithHttpInfoAsync(
      Request profanityCheckRequest, engine::CancellationToken token = {});
  engine::Task<Model::ProfanityProbabilityResponse> CheckProfanityProbabilityCheckProbabilityPostAsync(
      Request profanityCheckRequest, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::ProfanityProbabilityResponse>>
  CheckProfanityProbabilityCheckProbabilityPostWithHttpInfoAsync(Request profanityCheckRequest,
                                                                 engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions CheckOptions(const Request& profanityCheckRequest, const char* operation) const;
};

}  // namespace Velmo::BProfanityCheckApi::Api
