#include "api/events/externalevent/ExternalEventRestControllerApi.h"

#include <utility>

namespace Velmo::BExternalEventApi::Api {
namespace {

using Velmo::Client::ApiResponse;
using Velmo::Client::ClientUtils;
using Velmo::Client::Verb;
using Events = std::vector<Model::ExternalEventResponse>;

constexpr std::string_view kClassName = "ExternalEventRestControllerApi";
constexpr std::string_view kEventsPath = "/v1/events/{external-platform-name}";
constexpr std::string_view kPlatformParameter = "external-platform-name";

}  // namespace

Velmo::Client::RequestOptions ExternalEventRestControllerApi::FindOptions(
    const std::optional<std::string>& externalPlatformName) const {
  RequireParameter(externalPlatformName, "externalPlatformName", kClassName, "FindExternalEvents");
  auto options = NewOptions({});
  AddPathParameter(options, std::string(kPlatformParameter), *externalPlatformName);
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

// Storing is authorised by the Basic credentials alone; the key header and the bearer token are
// deliberately not read.
Velmo::Client::RequestOptions ExternalEventRestControllerApi::SaveOptions(
    const std::optional<std::string>& externalPlatformName,
    const std::optional<Model::ExternalEventRequest>& externalEventRequest) const {
  RequireParameter(externalPlatformName, "externalPlatformName", kClassName, "Save");
  RequireParameter(externalEventRequest, "externalEventRequest", kClassName, "Save");
  auto options = NewOptions({"application/json"});
  AddPathParameter(options, std::string(kPlatformParameter), *externalPlatformName);
  options.Data = *externalEventRequest;
  const std::string username = Configuration()->Username().value_or("");
  const std::string password = Configuration()->Password().value_or("");
  if (!username.empty() || !password.empty())
    options.HeaderParameters.Add("Authorization", "Basic " + ClientUtils::Base64Encode(username + ":" + password));
  return options;
}

Events ExternalEventRestControllerApi::FindExternalEvents(std::optional<std::string> externalPlatformName) {
  return DataOf(FindExternalEventsWithHttpInfo(std::move(externalPlatformName)), "FindExternalEvents");
}

ApiResponse<Events> ExternalEventRestControllerApi::FindExternalEventsWithHttpInfo(
    std::optional<std::string> externalPlatformName) {
  return Call<Events>(Verb::Get, "FindExternalEvents", kEventsPath, FindOptions(externalPlatformName));
}

engine::Task<Events> ExternalEventRestControllerApi::FindExternalEventsAsync(
    std::optional<std::string> externalPlatformName, engine::CancellationToken token) {
  co_return DataOf(co_await FindExternalEventsWithHttpInfoAsync(std::move(externalPlatformName), std::move(token)),
                   "FindExternalEvents");
}

engine::Task<ApiResponse<Events>> ExternalEventRestControllerApi::FindExternalEventsWithHttpInfoAsync(
    std::optional<std::string> externalPlatformName, engine::CancellationToken token) {
  co_return co_await CallAsync<Events>(Verb::Get, "FindExternalEvents", std::string(kEventsPath),
                                       FindOptions(externalPlatformName), std::move(token));
}

Model::StatusResponse ExternalEventRestControllerApi::Save(
    std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest) {
  return DataOf(SaveWithHttpInfo(std::move(externalPlatformName), std::move(externalEventRequest)), "Save");
}

ApiResponse<Model::StatusResponse> ExternalEventRestControllerApi::SaveWithHttpInfo(
    std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest) {
  return Call<Model::StatusResponse>(Verb::Post, "Save", kEventsPath,
                                     SaveOptions(externalPlatformName, externalEventRequest));
}

engine::Task<Model::StatusResponse> ExternalEventRestControllerApi::SaveAsync(
    std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
    engine::CancellationToken token) {
  co_return DataOf(co_await SaveWithHttpInfoAsync(std::move(externalPlatformName), std::move(externalEventRequest),
                                                  std::move(token)),
                   "Save");
}

engine::Task<ApiResponse<Model::StatusResponse>> ExternalEventRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
    engine::CancellationToken token) {
  co_return co_await CallAsync<Model::StatusResponse>(Verb::Post, "Save", std::string(kEventsPath),
                                                      SaveOptions(externalPlatformName, externalEventRequest),
                                                      std::move(token));
}

}  // namespace Velmo::BExternalEventApi::Api
