#include "api/events/adevent/AdEventRestControllerApi.h"

#include <utility>

namespace Velmo::BAdEventService::Api {
namespace {

using Velmo::Client::ApiResponse;
using Velmo::Client::Verb;

constexpr std::string_view kSavePath = "/v1";

}  // namespace

Velmo::Client::RequestOptions AdEventRestControllerApi::SaveOptions(
    const std::optional<Model::AdEvent>& adEvent) const {
  RequireParameter(adEvent, "adEvent", "AdEventRestControllerApi", "Save");
  auto options = NewOptions({"application/json"});
  options.Data = *adEvent;
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

std::string AdEventRestControllerApi::Save(std::optional<Model::AdEvent> adEvent) {
  return DataOf(SaveWithHttpInfo(std::move(adEvent)), "Save");
}

ApiResponse<std::string> AdEventRestControllerApi::SaveWithHttpInfo(std::optional<Model::AdEvent> adEvent) {
  return Call<std::string>(Verb::Post, "Save", kSavePath, SaveOptions(adEvent));
}

engine::Task<std::string> AdEventRestControllerApi::SaveAsync(std::optional<Model::AdEvent> adEvent,
                                                              engine::CancellationToken token) {
  co_return DataOf(co_await SaveWithHttpInfoAsync(std::move(adEvent), std::move(token)), "Save");
}

engine::Task<ApiResponse<std::string>> AdEventRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<Model::AdEvent> adEvent, engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, "Save", std::string(kSavePath), SaveOptions(adEvent),
                                            std::move(token));
}

}  // namespace Velmo::BAdEventService::Api
