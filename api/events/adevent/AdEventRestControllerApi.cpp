#include "api/events/adevent/AdEventRestControllerApi.h"

#include <utility>

namespace Velmo::BAdEventService::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kSave{.className = "AdEventRestControllerApi",
                                     .name = "Save",
                                     .verb = Verb::Post,
                                     .path = "/v1",
                                     .parameters = {{"adEvent", Place::Body, true}},
                                     .contentTypes = {"application/json"},
                                     .identity = Identity::GameIdAndBearer};
}  // namespace

std::string AdEventRestControllerApi::Save(std::optional<Model::AdEvent> adEvent) {
  return Data(SaveWithHttpInfo(std::move(adEvent)), kSave);
}
Client::ApiResponse<std::string> AdEventRestControllerApi::SaveWithHttpInfo(std::optional<Model::AdEvent> adEvent) {
  return Send<std::string>(kSave, {adEvent});
}
engine::Task<std::string> AdEventRestControllerApi::SaveAsync(std::optional<Model::AdEvent> adEvent,
                                                              engine::CancellationToken token) {
  return DataAsync(SaveWithHttpInfoAsync(std::move(adEvent), std::move(token)), kSave);
}
engine::Task<Client::ApiResponse<std::string>> AdEventRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<Model::AdEvent> adEvent, engine::CancellationToken token) {
  return SendAsync<std::string>(kSave, {adEvent}, std::move(token));
}

}  // namespace Velmo::BAdEventService::Api
