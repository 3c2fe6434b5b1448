#include "api/game/DeletionRequestsApi.h"

namespace Velmo::BGameApi::Api {

namespace {
constexpr const char* kOperation = "CreateDeletionRequest";
constexpr const char* kPath = "/v1/deletion-requests";
}  // namespace

Velmo::Client::RequestOptions DeletionRequestsApi::CreateDeletionRequestOptions() const {
  auto options = NewOptions({});
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

Model::DeletionRequestResponse DeletionRequestsApi::CreateDeletionRequest() {
  return DataOf(CreateDeletionRequestWithHttpInfo(), kOperation);
}

Velmo::Client::ApiResponse<Model::DeletionRequestResponse> DeletionRequestsApi::CreateDeletionRequestWithHttpInfo() {
  return Call<Model::DeletionRequestResponse>(Velmo::Client::Verb::Post, kOperation, kPath,
                                              CreateDeletionRequestOptions());
}

engine::Task<Model::DeletionRequestResponse> DeletionRequestsApi::CreateDeletionRequestAsync(
    engine::CancellationToken token) {
  co_return DataOf(co_await CreateDeletionRequestWithHttpInfoAsync(std::move(token)), kOperation);
}

engine::Task<Velmo::Client::ApiResponse<Model::DeletionRequestResponse>>
DeletionRequestsApi::CreateDeletionRequestWithHttpInfoAsync(engine::CancellationToken token) {
  co_return co_await CallAsync<Model::DeletionRequestResponse>(Velmo::Client::Verb::Post, kOperation, kPath,
                                                               CreateDeletionRequestOptions(), std::move(token));
}

}  // namespace Velmo::BGameApi::Api
