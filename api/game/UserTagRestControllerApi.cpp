#include "api/game/UserTagRestControllerApi.h"

namespace Velmo::BGameApi::Api {

using Model::UserTag;
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;

namespace {
constexpr const char* kGet = "Get";
constexpr const char* kSave = "Save";
constexpr const char* kPath = "/v1/user-tags";
}  // namespace

RequestOptions UserTagRestControllerApi::GetOptions() const {
  auto options = NewOptions({});
  AddGameIdentity(options);
  return options;
}

RequestOptions UserTagRestControllerApi::SaveOptions(const std::optional<std::string>& tag,
                                                     const std::optional<std::string>& company) const {
  auto options = NewOptions({});
  AddQueryParameter(options, "tag", tag);
  AddQueryParameter(options, "company", company);
  AddGameIdentity(options);
  return options;
}

UserTag UserTagRestControllerApi::Get() { return DataOf(GetWithHttpInfo(), kGet); }

ApiResponse<UserTag> UserTagRestControllerApi::GetWithHttpInfo() {
  return Call<UserTag>(Verb::Get, kGet, kPath, GetOptions());
}

std::string UserTagRestControllerApi::Save(std::optional<std::string> tag, std::optional<std::string> company) {
  return DataOf(SaveWithHttpInfo(std::move(tag), std::move(company)), kSave);
}

ApiResponse<std::string> UserTagRestControllerApi::SaveWithHttpInfo(std::optional<std::string> tag,
                                                                    std::optional<std::string> company) {
  return Call<std::string>(Verb::Post, kSave, kPath, SaveOptions(tag, company));
}

engine::Task<UserTag> UserTagRestControllerApi::GetAsync(engine::CancellationToken token) {
  co_return DataOf(co_await GetWithHttpInfoAsync(std::move(token)), kGet);
}

engine::Task<ApiResponse<UserTag>> UserTagRestControllerApi::GetWithHttpInfoAsync(engine::CancellationToken token) {
  co_return co_await CallAsync<UserTag>(Verb::Get, kGet, kPath, GetOptions(), std::move(token));
}

engine::Task<std::string> UserTagRestControllerApi::SaveAsync(std::optional<std::string> tag,
                                                              std::optional<std::string> company,
                                                              engine::CancellationToken token) {
  co_return DataOf(co_await SaveWithHttpInfoAsync(std::move(tag), std::move(company), std::move(token)), kSave);
}

engine::Task<ApiResponse<std::string>> UserTagRestControllerApi::SaveWithHttpInfoAsync(
    std::optional<std::string> tag, std::optional<std::string> company, engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, kSave, kPath, SaveOptions(tag, company), std::move(token));
}

}  // namespace Velmo::BGameApi::Api
