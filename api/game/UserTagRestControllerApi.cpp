#include "api/game/UserTagRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Model::UserTag;
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "UserTagRestControllerApi";
const Velmo::Client::Operation kGet{.className = kClass, .name = "Get", .verb = Verb::Get, .path = "/v1/user-tags",
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSave{.className = kClass, .name = "Save", .verb = Verb::Post, .path = "/v1/user-tags",
    .parameters = {{"tag", Place::Query}, {"company", Place::Query}}, .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<UserTag> UserTagRestControllerApi::Get() { return Data(GetWithHttpInfo(), kGet); }
Client::ApiResponse<UserTag> UserTagRestControllerApi::GetWithHttpInfo() { return Send<UserTag>(kGet); }
std::string UserTagRestControllerApi::Save(std::optional<std::string> tag, std::optional<std::string> company) {
  return Data(SaveWithHttpInfo(std::move(tag), std::move(company)), kSave);
}
Client::ApiResponse<std::string> UserTagRestControllerApi::SaveWithHttpInfo(std::optional<std::string> tag,
                                                                            std::optional<std::string> company) {
  return Send<std::string>(kSave, {tag, company});
}

engine::Task<std::optional<UserTag>> UserTagRestControllerApi::GetAsync(engine::CancellationToken token) {
  return DataAsync(GetWithHttpInfoAsync(std::move(token)), kGet);
}
engine::Task<Client::ApiResponse<UserTag>> UserTagRestControllerApi::GetWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<UserTag>(kGet, {}, std::move(token));
}
engine::Task<std::string> UserTagRestControllerApi::SaveAsync(std::optional<std::string> tag,
                                                              std::optional<std::string> company,
                                                              engine::CancellationToken token) {
  return DataAsync(SaveWithHttpInfoAsync(std::move(tag), std::move(company), std::move(token)), kSave);
}
engine::Task<Client::ApiResponse<std::string>> UserTagRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<std::string> tag, std::optional<std::string> company, engine::CancellationToken token) {
  return SendAsync<std::string>(kSave, {tag, company}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
