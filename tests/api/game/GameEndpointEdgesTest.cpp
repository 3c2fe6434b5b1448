#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/client/model/JsonErrors.h"
#include "api/game/GameSettingsApi.h"
#include "api/game/QATestObservabilityApi.h"
#include "api/game/SessionRestControllerApi.h"
#include "api/game/UserTagRestControllerApi.h"
#include "api/game/WalletRestControllerApi.h"
#include "platform/http/HttpClient.h"
#include "tests/api/game/GameEndpointFixture.h"
#include "tests/api/game/SettingsFixtures.h"

namespace game_endpoints {
namespace {

using namespace Velmo::BGameApi::Api;
using namespace Velmo::BGameApi::Model;
using testing_support::ErrorOf;
using testing_support::Reply;
using Velmo::BGameApi::Client::ApiException;
using Velmo::BGameApi::Client::Configuration;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;

class GameEndpointEdgesTest : public GameEndpointFixture {};

// The request exactly as the runtime hands it to the transport: header order and values the
// loopback server would trim or reorder.
TEST_F(GameEndpointEdgesTest, WireHeadersComeInThePatternsOrderWithTheGameIdAsTheConfigurationGivesIt) {
  auto recorder = testing_support::Recorder::Answering(R"({"data":{}})");
  auto configuration = GameConfiguration();
  configuration->SetBasePath("https://game.test");
  WalletRestControllerApi api(recorder.client, configuration, nullptr);

  api.UpdateData(JsonMap{{"coins", 1}});
  const http::HttpRequestMessage request = recorder.handler->LastRequest();
  EXPECT_EQ(request.Method, "PUT");
  EXPECT_EQ(request.RequestUri, "https://game.test/v1/wallet");
  const http::HeaderList expected{{"User-Agent", std::string(Configuration::kDefaultUserAgent)},
                                  {"Accept", "application/json"},
                                  {"X-GAME-ID", "game-1 "},
                                  {"Authorization", "Bearer token-1"}};
  EXPECT_EQ(request.Headers, expected);
  ASSERT_TRUE(request.Content.has_value());
  EXPECT_EQ(request.Content->Bytes, R"({"coins":1})");
  EXPECT_EQ(request.Content->Headers, (http::HeaderList{{"Content-Type", "application/json; charset=utf-8"}}));

  // Without a token or a game id nothing of either is sent; an empty token counts as none.
  auto bare = std::make_shared<Configuration>();
  bare->SetBasePath("https://game.test");
  bare->SetAccessToken(std::string());
  WalletRestControllerApi anonymous(std::make_shared<http::HttpClient>(recorder.handler), bare, nullptr);
  anonymous.DeleteValue("coins");
  const http::HttpRequestMessage plain = recorder.handler->LastRequest();
  EXPECT_EQ(plain.Headers, (http::HeaderList{{"User-Agent", std::string(Configuration::kDefaultUserAgent)},
                                             {"Accept", "application/json"}}));
  EXPECT_FALSE(plain.Content.has_value());
}

// A key is always one path segment: reserved characters are escaped, an empty key leaves an
// empty last segment, and "." or ".." (which escaping leaves as they are and which would name
// another resource) are refused before anything is sent.
TEST_F(GameEndpointEdgesTest, WalletKeysStayOnePathSegment) {
  struct Case {
    std::string key;
    std::optional<std::string> target;  // none: refused
  };
  const Case cases[] = {
      {"coins", "/v1/wallet/coins"},
      {"a/b c", "/v1/wallet/a%2Fb%20c"},
      {"", "/v1/wallet/"},
      {"debug", "/v1/wallet/debug"},
      {"..x", "/v1/wallet/..x"},
      {"%2e%2e", "/v1/wallet/%252e%252e"},
      {".", std::nullopt},
      {"..", std::nullopt},
  };
  server_.Route("GET", "/v1/wallet/coins", Reply::Json(200, "1"));
  auto api = Make<WalletRestControllerApi>(GameConfiguration());
  for (const Case& c : cases) {
    SCOPED_TRACE("key '" + c.key + "'");
    const std::size_t before = server_.Count();
    if (c.target) {
      // Unrouted paths answer 404: the request went out, which is all this checks.
      try {
        api->GetValue(c.key);
      } catch (const ApiException&) {
      }
      ASSERT_EQ(server_.Count(), before + 1);
      EXPECT_EQ(server_.Last().Target, *c.target);
    } else {
      EXPECT_THROW(api->GetValue(c.key), Velmo::Client::ArgumentError);
      EXPECT_THROW(api->DeleteValue(c.key), Velmo::Client::ArgumentError);
      EXPECT_THROW(Run(api->DeleteValueAsync(c.key)), Velmo::Client::ArgumentError);
      EXPECT_EQ(server_.Count(), before);
    }
  }
}

TEST_F(GameEndpointEdgesTest, EmptyBodiesAndArgumentsAreSentAsTheyAre) {
  server_.Route("PUT", "/v1/wallet", Reply::Json(200, R"({"data":{}})"));
  server_.Route("POST", "/v1/qa/logs", Reply::Json(200, R"({"accepted":0,"duplicates":0,"duplicate":false})"));
  server_.Route("GET", "/v1/qa/pairing",
                Reply::Json(200, R"({"paired":false,"ownerName":null,"deviceAlias":null,"loggingEnabled":false})"));
  server_.Route("POST", "/v1/eventlog/session", Reply::Text(200, "id"));

  auto wallet = Make<WalletRestControllerApi>(GameConfiguration());
  EXPECT_TRUE(wallet->UpdateData(JsonMap{})->Data->empty());
  EXPECT_EQ(server_.Last().Body, "{}");
  EXPECT_EQ(server_.Last().Header("Content-Type"), "application/json; charset=utf-8");

  auto qa = Make<QATestObservabilityApi>(GameConfiguration());
  EXPECT_EQ(qa->Logs(std::vector<TestLogRequest>{})->Accepted, 0);
  EXPECT_EQ(server_.Last().Body, "[]");
  std::optional<PairingStatusResponse> status = qa->Status("");
  EXPECT_EQ(server_.Last().Target, "/v1/qa/pairing?deviceId=");
  EXPECT_FALSE(status->OwnerName.has_value());

  // Ids that are none stay out of the body; an empty id is sent.
  auto session = Make<SessionRestControllerApi>(GameConfiguration());
  session->Create(SessionCreateRequest("d", JsonMap{}, std::nullopt, "", 3, "v"));
  EXPECT_EQ(server_.Last().Body,
            R"({"platform":"IOS","deviceId":"d","deviceInfo":{},"vendorId":"","gameVersionCode":3,"gameVersionName":"v"})");
}

// The QA log delivery sends batches without waiting for the one before; each answer reaches
// its own caller.
TEST_F(GameEndpointEdgesTest, LogBatchesMayBeInFlightTogetherOnOneObject) {
  server_.Route("POST", "/v1/qa/logs", [](const testing_support::ReceivedRequest& request) {
    const auto lines = Velmo::Client::Json::parse(request.Body);
    return Reply::Json(200, R"({"accepted":)" + std::to_string(lines.size()) + R"(,"duplicates":0,"duplicate":false})");
  });
  auto qa = Make<QATestObservabilityApi>(GameConfiguration());
  std::vector<engine::Task<std::optional<IngestLogsResponse>>> batches;
  for (std::size_t size : {1u, 2u, 3u}) {
    std::vector<TestLogRequest> lines;
    for (std::size_t i = 0; i < size; ++i)
      lines.emplace_back("log-" + std::to_string(i), Velmo::Client::DateTime{}, "s", "", "1.0", "0", "a", "ANDROID", "b",
                         "m", "14", "info", "c", "E", "", JsonMap{});
    batches.push_back(qa->LogsAsync(std::move(lines)));
  }
  std::vector<std::optional<IngestLogsResponse>> results = Run(engine::WhenAll(std::move(batches)));
  ASSERT_EQ(results.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(results[i]->Accepted, i + 1);
  EXPECT_EQ(server_.Count(), 3u);
}

// A task keeps what it needs from its endpoint object: released before the tasks are awaited,
// the object's calls still go out whole (path, body, identity) and answer their callers, and a
// refused call still fails through its task.
TEST_F(GameEndpointEdgesTest, TasksCompleteAfterTheirEndpointIsReleased) {
  server_.Route("PUT", "/v1/wallet", Reply::Json(200, R"({"data":{"coins":2}})"));
  server_.Route("GET", "/v1/wallet/coins", Reply::Json(200, "2"));
  auto api = Make<WalletRestControllerApi>(GameConfiguration());
  auto update = api->UpdateDataAsync(JsonMap{{"coins", 2}});
  auto value = api->GetValueWithHttpInfoAsync("coins");
  auto refused = api->DeleteValueAsync(std::nullopt);
  api.reset();

  EXPECT_EQ(Run(std::move(update))->Data->at("coins"), 2);
  EXPECT_EQ(server_.Last().Body, R"({"coins":2})");
  EXPECT_EQ(Run(std::move(value)).Data(), 2);
  EXPECT_EQ(server_.Last().Target, "/v1/wallet/coins");
  EXPECT_EQ(server_.Last().Header("Authorization"), std::string("Bearer ") + kToken);
  EXPECT_EQ(server_.Last().Header("X-GAME-ID"), kGameId);
  EXPECT_THROW(Run(std::move(refused)), ApiException);
  EXPECT_EQ(server_.Count(), 2u);
}

// Each query member goes only when it holds a value; an empty text still goes.
TEST_F(GameEndpointEdgesTest, UserTagSaveSendsOnlyTheGivenQueryMembers) {
  struct Case {
    std::optional<std::string> tag;
    std::optional<std::string> company;
    const char* target;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, "/v1/user-tags"},
      {"T1", std::nullopt, "/v1/user-tags?tag=T1"},
      {"T1", "C1", "/v1/user-tags?tag=T1&company=C1"},
      {std::nullopt, "", "/v1/user-tags?company="},
  };
  server_.Route("POST", "/v1/user-tags", Reply::Text(200, "ok"));
  auto api = Make<UserTagRestControllerApi>(GameConfiguration());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(Run(api->SaveAsync(c.tag, c.company)), "ok");
    EXPECT_EQ(server_.Last().Target, c.target);
    EXPECT_EQ(server_.Last().Body, "");
  }
}

// The build key is the class's only credential: whatever token and game-id prefix the
// configuration holds, and with a key prefix set before the key.
TEST_F(GameEndpointEdgesTest, GameSettingsSendTheBuildKeyAloneOrNoCredential) {
  struct Case {
    const char* label;
    std::optional<std::string> key;
    std::optional<std::string> prefix;
    std::optional<std::string> header;  // none: no X-BUILD-KEY
  };
  const Case cases[] = {
      {"key", "build-key-1", std::nullopt, "build-key-1"},
      {"prefix and key", "build-key-1", "Key", "Key build-key-1"},
      {"empty key", "", std::nullopt, std::nullopt},
      {"no key", std::nullopt, std::nullopt, std::nullopt},
  };
  server_.Route("GET", "/v1/mediation-configs", Reply::Json(200, "[]"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto configuration = GameConfiguration();
    if (c.key) configuration->AddApiKey("X-BUILD-KEY", *c.key);
    if (c.prefix) configuration->AddApiKeyPrefix("X-BUILD-KEY", *c.prefix);
    EXPECT_TRUE(Make<GameSettingsApi>(configuration)->Configs().empty());
    const auto request = server_.Last();
    EXPECT_EQ(request.Target, "/v1/mediation-configs");
    EXPECT_EQ(request.HasHeader("X-BUILD-KEY"), c.header.has_value());
    if (c.header) {
      EXPECT_EQ(request.Header("X-BUILD-KEY"), *c.header);
    }
    EXPECT_FALSE(request.HasHeader("X-GAME-ID"));
    EXPECT_FALSE(request.HasHeader("Authorization"));
  }
}

TEST_F(GameEndpointEdgesTest, GameIdsGoInTheirCanonicalFormAndTheBuildKeyIsNeverLogged) {
  const std::string zero = "/v1/game-settings/00000000-0000-0000-0000-000000000000";
  server_.Route("GET", zero, Reply::Json(200, std::string(game_fixtures::kFullGameSettings)));
  server_.Route("GET", zero + "/validation", Reply::Json(401, "unknown build key"));
  auto api = Make<GameSettingsApi>(EveryCredentialConfiguration());

  std::optional<GameSettingsEnvelope> envelope = api->Settings(Uuid{});
  EXPECT_EQ(server_.Last().Target, zero);
  // The document's secrets print masked wherever it is shown.
  EXPECT_EQ(envelope->ToString().find("adjust-app-token-4d3e"), std::string::npos);

  if (const auto error = ErrorOf<ApiException>([&] { Run(api->ValidationAsync(Uuid{})); })) {
    EXPECT_EQ(std::string(error->what()).find(kBuildKey), std::string::npos);
  }
  EXPECT_FALSE(log_.Contains(kBuildKey));
}

// A document that breaks a required member at any depth reaches the caller as ApiException 500
// with the decoder's message; no partial document is handed on.
TEST_F(GameEndpointEdgesTest, BrokenDocumentsFailAsUndecodableAnswers) {
  struct Case {
    const char* path;
    std::string body;
    const char* member;
    std::function<void(GameSettingsApi&)> call;
  };
  const std::string game = "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7";
  const Uuid id = *Uuid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
  const Case cases[] = {
      {"", game_fixtures::Without(game_fixtures::kFullGameSettings, "/gameSettings/ads/max/nefta"), "nefta",
       [&](GameSettingsApi& api) { api.Settings(id); }},
      {"/library-versions", game_fixtures::Without(game_fixtures::kFullLibraryVersions, "/common"), "common",
       [&](GameSettingsApi& api) { Run(api.LibraryVersionsAsync(id)); }},
      {"/networks", game_fixtures::Without(game_fixtures::kFullGameNetworks, "/mediations/0/networks/1/active"),
       "active", [&](GameSettingsApi& api) { api.NetworksWithHttpInfo(id); }},
      {"/validation", R"({"valid": true})", "issues", [&](GameSettingsApi& api) { api.Validation(id); }},
  };
  auto api = Make<GameSettingsApi>(EveryCredentialConfiguration());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    server_.Route("GET", game + c.path, Reply::Json(200, c.body));
    if (const auto error = ErrorOf<ApiException>([&] { c.call(*api); })) {
      EXPECT_EQ(error->ErrorCode(), 500);
      EXPECT_NE(std::string(error->what()).find(std::string("'") + c.member + "'"), std::string::npos) << error->what();
    }
  }
}

// A JSON value nested depth levels deep, built without recursion.
Velmo::Client::Json Nested(std::size_t depth) {
  Velmo::Client::Json value = 1;
  for (std::size_t level = 0; level < depth; ++level) {
    Velmo::Client::Json outer = Velmo::Client::Json::array();
    outer.push_back(std::move(value));
    value = std::move(outer);
  }
  return value;
}

// A caller's body too deep for any reader is refused in every form before it is copied (copying
// recurses once per level) and before anything is sent.
TEST_F(GameEndpointEdgesTest, ABodyNestedTooDeepIsRefusedByTheOperationBeforeAnythingIsSent) {
  server_.Route("PUT", "/v1/wallet", Reply::Json(200, R"({"data":{}})"));
  auto api = Make<WalletRestControllerApi>(GameConfiguration());
  for (std::size_t depth : {std::size_t{1000}, std::size_t{100000}}) {
    SCOPED_TRACE(depth);
    auto body = [depth] {
      JsonMap map;
      map.emplace("deep", Nested(depth));
      return map;
    };
    EXPECT_EQ(testing_support::ThrownMessage<Velmo::Client::JsonEncodeError>([&] { api->UpdateData(body()); }),
              "The body nests deeper than 64 levels");
    EXPECT_THROW(api->UpdateDataWithHttpInfo(body()), Velmo::Client::JsonEncodeError);
    EXPECT_THROW(Run(api->UpdateDataAsync(body())), Velmo::Client::JsonEncodeError);
    EXPECT_THROW(Run(api->UpdateDataWithHttpInfoAsync(body())), Velmo::Client::JsonEncodeError);
  }
  EXPECT_EQ(server_.Count(), 0u);
}

}  // namespace
}  // namespace game_endpoints
