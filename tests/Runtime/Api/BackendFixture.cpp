#include "tests/Runtime/Api/BackendFixture.h"

#include <nlohmann/json.hpp>

#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/VelmoApi.h"
#include "api/settings/ServiceAddresses.h"

namespace runtime_api_testing {

using testing_support::Reply;

const char kAccessToken[] =
    "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0.eyJzdWIiOiJkZXZpY2UiLCJleHAiOjQxMDI0NDQ4MDB9.c2lnbmF0dXJl";

const char kProfileBody[] =
    R"({"gender":"FEMALE","region":"WORLD_WIDE","platform":"ANDROID","displayName":"Ann",)"
    R"("avatarIconUrl":"https://cdn.example/a.png","age":31,"avatarIconIndex":2,"backgroundIndex":3,"frameIndex":4,)"
    R"("data":{"Stats":{"Wins":3}}})";
const char kTagBody[] = R"({"id":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","tag":"gold","company":"acme"})";

std::string RegistrationAnswer() {
  nlohmann::json answer = {
      {"result", "CREATED"},
      {"user", {{"id", "3f2504e0-4f89-11d3-9a0c-0305e82c3301"}, {"username", "player"}, {"deviceId", "adjust-1"}}},
      {"token", {{"access_token", kAccessToken}, {"refresh_token", kAccessToken}}}};
  return answer.dump();
}

BackendFixture::BackendFixture() {
  auto addresses = Velmo::Api::ServiceAddresses::Defaults();
  for (std::string* address : {&addresses.AuthServer, &addresses.Profile, &addresses.ProfanityCheck, &addresses.Game,
                               &addresses.Level, &addresses.ExternalEvent, &addresses.AdEvent, &addresses.Config, &addresses.UserService,
                               &addresses.RewardApi, &addresses.ProxyCheckApi})
    *address = server_.BaseUrl();
  Velmo::Api::ServiceAddresses::Set(addresses);
  server_.Route("POST", "/v1/users", Reply::Json(200, RegistrationAnswer()));
  server_.Route("POST", "/v1/users/without-ad-ids", Reply::Json(200, RegistrationAnswer()));
  server_.Route("POST", "/v2/progress", Reply::Text(200, "ok"));
  server_.Route("POST", "/v2/progress/without-ad-ids", Reply::Text(200, "ok"));
  server_.Route("GET", "/v1/profiles", Reply::Json(200, kProfileBody));
  server_.Route("GET", "/v1/user-tags", Reply::Json(200, kTagBody));
  server_.Route("POST", "/v1/user-tags", Reply::Text(200, "saved"));
  server_.Route("POST", "/v1/profiler-log", Reply::Text(200, "ok"));
  Velmo::Core::Config::VelmoConfig::ResetForTesting();
  Velmo::Core::Config::VelmoConfig::RegisterLogLevelResolver(
      [] { return Velmo::Core::Config::VelmoConfig::LogLevel::Debug; });
  Configure("game-1");
  Velmo::VelmoApi::ResetForTesting();
}

BackendFixture::~BackendFixture() {
  (void)RunUntilIdle();
  Velmo::VelmoApi::ResetForTesting();
  Velmo::Core::Config::VelmoConfig::ResetForTesting();
  Velmo::Api::ServiceAddresses::Set(Velmo::Api::ServiceAddresses::Defaults());
}

void BackendFixture::Configure(const std::string& gameId) {
  TestConfig config(gameId);
  Velmo::Core::Config::VelmoConfig::Instance().Apply(&config);
}

void BackendFixture::StartAndWait() {
  const auto profiles = CountRequests("/v1/profiles");
  const auto tags = CountRequests("/v1/user-tags");
  Velmo::VelmoApi::Init(fetcher_);
  Loop().RunUntil([] { return Velmo::VelmoApi::IsServicesCreated(); }, std::chrono::minutes(5));
  // The services' first fetches arrive before anything the test sends.
  if (Velmo::VelmoApi::IsServicesCreated())
    Loop().RunUntil([&] { return CountRequests("/v1/profiles") > profiles && CountRequests("/v1/user-tags") > tags; },
                    std::chrono::minutes(1));
}

bool BackendFixture::RunUntilRequests(std::size_t n) {
  return Loop().RunUntil([&] { return server_.Count() >= n; }, std::chrono::minutes(5));
}

std::size_t BackendFixture::CountRequests(const std::string& path) const {
  std::size_t count = 0;
  for (const auto& request : server_.Received())
    if (request.Path == path) ++count;
  return count;
}

}  // namespace runtime_api_testing
