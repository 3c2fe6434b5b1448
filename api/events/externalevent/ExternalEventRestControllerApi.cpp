#include "api/events/externalevent/ExternalEventRestControllerApi.h"

#include <utility>

namespace Velmo::BExternalEventApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;
using Events = std::vector<Model::ExternalEventResponse>;

namespace {
const Velmo::Client::Operation kFindExternalEvents{
    .className = "ExternalEventRestControllerApi",
    .name = "FindExternalEvents",
    .verb = Verb::Get,
    .path = "/v1/events/{external-platform-name}",
    .parameters = {{"externalPlatformName", Place::Path, true, "external-platform-name"}},
    .identity = Identity::GameIdAndBearer};
// Storing is authorised by the Basic credentials alone: no key header, no bearer token.
const Velmo::Client::Operation kSave{
    .className = "ExternalEventRestControllerApi",
    .name = "Save",
    .verb = Verb::Post,
    .path = "/v1/events/{external-platform-name}",
    .parameters = {{"externalPlatformName", Place::Path, true, "external-platform-name"},
                   {"externalEventRequest", Place::Body, true}},
    .contentTypes = {"application/json"},
    .identity = Identity::Basic};
}  // namespace

Events ExternalEventRestControllerApi::FindExternalEvents(std::optional<std::string> externalPlatformName) {
  return Data(FindExternalEventsWithHttpInfo(std::move(externalPlatformName)), kFindExternalEvents);
}
Client::ApiResponse<Events> ExternalEventRestControllerApi::FindExternalEventsWithHttpInfo(
    std::optional<std::string> externalPlatformName) {
  return Send<Events>(kFindExternalEvents, {externalPlatformName});
}
engine::Task<Events> ExternalEventRestControllerApi::FindExternalEventsAsync(
    std::optional<std::string> externalPlatformName, engine::CancellationToken token) {
  return DataAsync(FindExternalEventsWithHttpInfoAsync(std::move(externalPlatformName), std::move(token)),
                   kFindExternalEvents);
}
engine::Task<Client::ApiResponse<Events>> ExternalEventRestControllerApi::FindExternalEventsWithHttpInfoAsync(
    std::optional<std::string> externalPlatformName, engine::CancellationToken token) {
  return SendAsync<Events>(kFindExternalEvents, {externalPlatformName}, std::move(token));
}

std::optional<Model::StatusResponse> ExternalEventRestControllerApi::Save(
    std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest) {
  return Data(SaveWithHttpInfo(std::move(externalPlatformName), std::move(externalEventRequest)), kSave);
}
Client::ApiResponse<Model::StatusResponse> ExternalEventRestControllerApi::SaveWithHttpInfo(
    std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest) {
  return Send<Model::StatusResponse>(kSave, {externalPlatformName, externalEventRequest});
}
engine::Task<std::optional<Model::StatusResponse>> ExternalEventRestControllerApi::SaveAsync(
    std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
    engine::CancellationToken token) {
  return DataAsync(
      SaveWithHttpInfoAsync(std::move(externalPlatformName), std::move(externalEventRequest), std::move(token)), kSave);
}
engine::Task<Client::ApiResponse<Model::StatusResponse>> ExternalEventRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
    engine::CancellationToken token) {
  return SendAsync<Model::StatusResponse>(kSave, {externalPlatformName, externalEventRequest}, std::move(token));
}

}  // namespace Velmo::BExternalEventApi::Api
