#include "api/game/DeletionRequestsApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Verb;

namespace {
// POST without a body.
const Velmo::Client::Operation kCreateDeletionRequest{.className = "DeletionRequestsApi",
                                                      .name = "CreateDeletionRequest",
                                                      .verb = Verb::Post,
                                                      .path = "/v1/deletion-requests",
                                                      .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::DeletionRequestResponse> DeletionRequestsApi::CreateDeletionRequest() {
  return Data(CreateDeletionRequestWithHttpInfo(), kCreateDeletionRequest);
}
Client::ApiResponse<Model::DeletionRequestResponse> DeletionRequestsApi::CreateDeletionRequestWithHttpInfo() {
  return Send<Model::DeletionRequestResponse>(kCreateDeletionRequest);
}
engine::Task<std::optional<Model::DeletionRequestResponse>> DeletionRequestsApi::CreateDeletionRequestAsync(
    engine::CancellationToken token) {
  return DataAsync(CreateDeletionRequestWithHttpInfoAsync(std::move(token)), kCreateDeletionRequest);
}
engine::Task<Client::ApiResponse<Model::DeletionRequestResponse>>
DeletionRequestsApi::CreateDeletionRequestWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<Model::DeletionRequestResponse>(kCreateDeletionRequest, {}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
