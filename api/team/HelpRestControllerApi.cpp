#include "api/team/HelpRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Json;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "HelpRestControllerApi";
const Velmo::Client::Operation kCreateHelpRequest{.className = kClass, .name = "CreateHelpRequest", .verb = Verb::Post,
    .path = "/v1/team/help/request", .parameters = {{"amount", Place::Query}, {"type", Place::Query, true}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetAllActiveRequestsByTeam{.className = kClass, .name = "GetAllActiveRequestsByTeam",
    .verb = Verb::Get, .path = "/v1/team/help/{teamId}/requests", .parameters = {{"teamId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetWeeklyHelpResponseCount{.className = kClass, .name = "GetWeeklyHelpResponseCount",
    .verb = Verb::Get, .path = "/v1/team/help/{teamId}/count",
    .parameters = {{"teamId", Place::Path}, {"userId", Place::Query}}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kResponseToRequest{.className = kClass, .name = "ResponseToRequest", .verb = Verb::Post,
    .path = "/v1/team/help/{requestId}/response", .parameters = {{"requestId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
}  // namespace

void HelpRestControllerApi::CreateHelpRequest(std::int32_t amount, std::optional<std::string> type) {
  CreateHelpRequestWithHttpInfo(amount, std::move(type));
}
Client::ApiResponse<Json> HelpRestControllerApi::CreateHelpRequestWithHttpInfo(std::int32_t amount,
                                                                               std::optional<std::string> type) {
  return Send<Json>(kCreateHelpRequest, {amount, type});
}
std::vector<Model::HelpRequestDto> HelpRestControllerApi::GetAllActiveRequestsByTeam(Uuid teamId) {
  return Data(GetAllActiveRequestsByTeamWithHttpInfo(teamId), kGetAllActiveRequestsByTeam);
}
Client::ApiResponse<std::vector<Model::HelpRequestDto>> HelpRestControllerApi::GetAllActiveRequestsByTeamWithHttpInfo(
    Uuid teamId) {
  return Send<std::vector<Model::HelpRequestDto>>(kGetAllActiveRequestsByTeam, {teamId});
}
std::int32_t HelpRestControllerApi::GetWeeklyHelpResponseCount(Uuid teamId, std::optional<Uuid> userId) {
  return Data(GetWeeklyHelpResponseCountWithHttpInfo(teamId, std::move(userId)), kGetWeeklyHelpResponseCount);
}
Client::ApiResponse<std::int32_t> HelpRestControllerApi::GetWeeklyHelpResponseCountWithHttpInfo(
    Uuid teamId, std::optional<Uuid> userId) {
  return Send<std::int32_t>(kGetWeeklyHelpResponseCount, {teamId, userId});
}
void HelpRestControllerApi::ResponseToRequest(Uuid requestId) { ResponseToRequestWithHttpInfo(requestId); }
Client::ApiResponse<Json> HelpRestControllerApi::ResponseToRequestWithHttpInfo(Uuid requestId) {
  return Send<Json>(kResponseToRequest, {requestId});
}

engine::Task<void> HelpRestControllerApi::CreateHelpRequestAsync(std::int32_t amount, std::optional<std::string> type,
                                                                 engine::CancellationToken token) {
  return DoneAsync(CreateHelpRequestWithHttpInfoAsync(amount, std::move(type), std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> HelpRestControllerApi::CreateHelpRequestWithHttpInfoAsync(
    std::int32_t amount, std::optional<std::string> type, engine::CancellationToken token) {
  return SendAsync<Json>(kCreateHelpRequest, {amount, type}, std::move(token));
}
engine::Task<std::vector<Model::HelpRequestDto>> HelpRestControllerApi::GetAllActiveRequestsByTeamAsync(
    Uuid teamId, engine::CancellationToken token) {
  return DataAsync(GetAllActiveRequestsByTeamWithHttpInfoAsync(teamId, std::move(token)), kGetAllActiveRequestsByTeam);
}
engine::Task<Client::ApiResponse<std::vector<Model::HelpRequestDto>>>
HelpRestControllerApi::GetAllActiveRequestsByTeamWithHttpInfoAsync(Uuid teamId, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::HelpRequestDto>>(kGetAllActiveRequestsByTeam, {teamId}, std::move(token));
}
engine::Task<std::int32_t> HelpRestControllerApi::GetWeeklyHelpResponseCountAsync(Uuid teamId,
                                                                                  std::optional<Uuid> userId,
                                                                                  engine::CancellationToken token) {
  return DataAsync(GetWeeklyHelpResponseCountWithHttpInfoAsync(teamId, std::move(userId), std::move(token)),
                   kGetWeeklyHelpResponseCount);
}
engine::Task<Client::ApiResponse<std::int32_t>> HelpRestControllerApi::GetWeeklyHelpResponseCountWithHttpInfoAsync(
    Uuid teamId, std::optional<Uuid> userId, engine::CancellationToken token) {
  return SendAsync<std::int32_t>(kGetWeeklyHelpResponseCount, {teamId, userId}, std::move(token));
}
engine::Task<void> HelpRestControllerApi::ResponseToRequestAsync(Uuid requestId, engine::CancellationToken token) {
  return DoneAsync(ResponseToRequestWithHttpInfoAsync(requestId, std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> HelpRestControllerApi::ResponseToRequestWithHttpInfoAsync(
    Uuid requestId, engine::CancellationToken token) {
  return SendAsync<Json>(kResponseToRequest, {requestId}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
