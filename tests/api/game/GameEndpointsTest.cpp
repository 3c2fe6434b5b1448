/*
 * Runs the game endpoint classes against a loopback server through three tables: successful
 * exchanges, error statuses and missing arguments. A row holds the request or error to expect and
 * a function that makes the call on an Apis set. The loops build a new set for each row, hand the
 * call to the fixture's helpers and compare the outcome. In the first table the row's function
 * also checks the decoded result, while the helpers check what went over the wire. Asynchronous
 * calls are finished with Run, which is where their result or error comes out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/game/EventLogRestControllerApi.h"
#include "api/game/GameSettingsApi.h"
#include "api/game/QATestObservabilityApi.h"
#include "api/game/SessionRestControllerApi.h"
#include "api/game/UserTagRestControllerApi.h"
#include "api/game/WalletRestControllerApi.h"
#include "tests/api/game/GameEndpointFixture.h"
#include "tests/api/game/SettingsFixtures.h"

namespace game_endpoints {
namespace {

using namespace Velmo::BGameApi::Api;
using namespace Velmo::BGameApi::Model;
using testing_support::Reply;
using Velmo::Client::DateTime;
using Velmo::Client::DateTimeKind;
using Velmo::Client::Json;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;

// Parsed from upper case; the path always carries the canonical lower-case form.
const Uuid kGame = *Uuid::Parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

// The endpoint objects of one test, each made from a fresh configuration.
struct Apis {
  // MakeApis fills these members by position, so its list has to keep this order.
  std::shared_ptr<EventLogRestControllerApi> eventLog;
  std::shared_ptr<SessionRestControllerApi> session;
  std::shared_ptr<UserTagRestControllerApi> userTag;
  std::shared_ptr<QATestObservabilityApi> qa;
  std::shared_ptr<WalletRestControllerApi> wallet;
  std::shared_ptr<GameSettingsApi> settings;
};

// The version code is 0 on purpose for the body check: the Create row expects "gameVersionCode":0,
// so a zero must be written out, not dropped as unset. The platform is the last argument here but
// the first member of the JSON.
SessionCreateRequest SessionRequest() {
  return SessionCreateRequest("dev-1", JsonMap{{"device_model", "Pixel 8"}, {"device_ram", 8192}}, "idfv-1",
                              "vendor-1", 0, "1.2.3", SessionCreateRequest::PlatformEnum::ANDROID);
}

// The arguments follow the member order of the JSON in the Logs row. The fourth one and the
// message are empty and must appear there as "deviceId":"" and "message":"". The time has no
// fraction of a second and is UTC, so it is written as 2025-01-02T03:04:05Z.
TestLogRequest LogLine() {
  return TestLogRequest("log-1", DateTime(2025, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc), "6f1c", "", "1.2.3", "0",
                        "QA phone", "ANDROID", "Google", "Pixel 8", "Android 14", "info", "startup", "SDK_INIT", "",
                        JsonMap{{"sdk", "adjust"}, {"success", "true"}});
}

class GameEndpointsTest : public GameEndpointFixture {
 protected:
  // Each endpoint gets a configuration from its own call, so the build key added for the settings
  // object does not reach the other five.
  Apis MakeApis() {
    return {Make<EventLogRestControllerApi>(GameConfiguration()), Make<SessionRestControllerApi>(GameConfiguration()),
            Make<UserTagRestControllerApi>(GameConfiguration()), Make<QATestObservabilityApi>(GameConfiguration()),
            Make<WalletRestControllerApi>(GameConfiguration()),
            // Every credential is in the configuration; only the build key may go out.
            Make<GameSettingsApi>(EveryCredentialConfiguration())};
  }
};

// Picks the header set a row expects; the loop turns it into the buildKey flag of
// ExpectGameRequest, which also checks that the other set is absent.
enum class Identity { GameIdAndToken, BuildKey };

// One row of the success table. Rows are filled by position, so a new member has to be placed in
// every row as well.
struct Exchange {
  // Goes into SCOPED_TRACE, so a failed check names the operation it belongs to.
  const char* label;
  const char* method;
  const char* path;    // decoded, as the server routes it
  const char* target;  // as sent, escaped, with the query
  Identity identity;
  std::optional<std::string> body;  // exact JSON sent; none: no body and no Content-Type
  // Routed under method and path before the call is made, so it also decides which decoding the
  // row exercises.
  Reply reply;
  std::function<void(Apis&)> call;  // makes the call and checks the decoded result
};

// Every operation once: verb, path, query, identity headers, Accept, body and Content-Type as the
// service receives them, and the answer decoded into the operation's result type. The calls
// rotate through the four forms.
TEST_F(GameEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsAnswer) {
  // Bodies are compared as text, not as parsed JSON, so member order, number format and the lack
  // of white space all count. A change in the order in which a model writes its members breaks the
  // row even if the JSON means the same.
  const Exchange exchanges[] = {
      {"IndexAdEvent", "POST", "/v1/eventlog/index", "/v1/eventlog/index", Identity::GameIdAndToken,
       R"({"type":"ad_shown","time":1735787045,"session_id":"6f1c","Placement Name":"level_end"})",
       Reply::Json(200, R"({"indexed":true})"),
       [](Apis& apis) {
         // The members go out in the order given here, not sorted, and a key with a blank and
         // capitals, "Placement Name", is sent unchanged.
         Json result = apis.eventLog->IndexAdEvent(JsonMap{
             {"type", "ad_shown"}, {"time", 1735787045}, {"session_id", "6f1c"}, {"Placement Name", "level_end"}});
         EXPECT_EQ(result, Json({{"indexed", true}}));
       }},
      {"IndexEvent", "POST", "/v1/eventlog/index/ad revenue/v2", "/v1/eventlog/index/ad%20revenue%2Fv2",
       Identity::GameIdAndToken, R"({"revenue":0.0125,"currency":"USD"})", Reply::Json(201, "[1,2]"),
       [](Apis& apis) {
         // The index name is a single path segment: in "ad revenue/v2" the blank becomes %20 and
         // the slash %2F. Left as it is, the slash would split the name into two segments. The
         // route still uses the decoded text.
         auto response = Run(apis.eventLog->IndexEventWithHttpInfoAsync(
             "ad revenue/v2", JsonMap{{"revenue", 0.0125}, {"currency", "USD"}}));
         // A 201 is an ordinary success, and the WithHttpInfo form hands the caller the real
         // status.
         EXPECT_EQ(response.StatusCode(), 201);
         // The result is free JSON, so an array is as good an answer here as the object of the row
         // before.
         EXPECT_EQ(response.Data(), Json::parse("[1,2]"));
       }},
      {"Create", "POST", "/v1/eventlog/session", "/v1/eventlog/session", Identity::GameIdAndToken,
       R"({"platform":"ANDROID","deviceId":"dev-1","deviceInfo":{"device_model":"Pixel 8","device_ram":8192},)"
       R"("idfv":"idfv-1","vendorId":"vendor-1","gameVersionCode":0,"gameVersionName":"1.2.3"})",
       Reply::Json(200, " \"0b7a4c7e-1111-4a2b-9c3d-5e6f7a8b9c0d\"\n"),
       [](Apis& apis) {
         // The raw body, quotes and white space included: text results are never decoded.
         EXPECT_EQ(apis.session->Create(SessionRequest()), " \"0b7a4c7e-1111-4a2b-9c3d-5e6f7a8b9c0d\"\n");
       }},
      {"CreateWithoutAdIds", "POST", "/v1/eventlog/session/without-ad-ids", "/v1/eventlog/session/without-ad-ids",
       Identity::GameIdAndToken,
       R"({"platform":"ANDROID","deviceId":"dev-1","deviceInfo":{},"gameVersionCode":0,"gameVersionName":"1.2.3"})",
       Reply::Text(200, "0b7a4c7e-2222-4a2b-9c3d-5e6f7a8b9c0d"),
       [](Apis& apis) {
         // This request type takes no vendor ids, and the expected body has neither "idfv" nor
         // "vendorId". The empty device map is still sent, as "deviceInfo":{}.
         std::string id = Run(apis.session->CreateWithoutAdIdsAsync(SessionCreateWithoutAdIdsRequest(
             "dev-1", JsonMap{}, 0, "1.2.3", SessionCreateWithoutAdIdsRequest::PlatformEnum::ANDROID)));
         EXPECT_EQ(id, "0b7a4c7e-2222-4a2b-9c3d-5e6f7a8b9c0d");
       }},
      {"Get", "GET", "/v1/user-tags", "/v1/user-tags", Identity::GameIdAndToken, std::nullopt,
       Reply::Json(200, R"({"id":"9d2f6c1e-8b4d-4e2a-9c3f-1a2b3c4d5e6f","tag":"whale","company":"velmo"})"),
       [](Apis& apis) {
         auto response = apis.userTag->GetWithHttpInfo();
         EXPECT_EQ(response.Data()->Tag, "whale");
         EXPECT_EQ(response.Data()->Company, "velmo");
         // The id was decoded into a Uuid; printing it must give back the same lower-case text.
         EXPECT_EQ(response.Data()->Id.ToString(), "9d2f6c1e-8b4d-4e2a-9c3f-1a2b3c4d5e6f");
       }},
      {"Save", "POST", "/v1/user-tags", "/v1/user-tags?tag=T%201&company=C%261", Identity::GameIdAndToken, std::nullopt,
       Reply::Text(200, "saved"),
       [](Apis& apis) { EXPECT_EQ(apis.userTag->Save("T 1", "C&1"), "saved"); }},
      {"Logs", "POST", "/v1/qa/logs", "/v1/qa/logs", Identity::GameIdAndToken,
       R"([{"id":"log-1","timestamp":"2025-01-02T03:04:05Z","sessionId":"6f1c","deviceId":"","appVersion":"1.2.3",)"
       R"("buildNumber":"0","deviceAlias":"QA phone","platform":"ANDROID","brand":"Google","model":"Pixel 8",)"
       R"("osVersion":"Android 14","severity":"info","category":"startup","eventName":"SDK_INIT","message":"",)"
       R"("metadata":{"sdk":"adjust","success":"true"}}])",
       Reply::Json(200, R"({"accepted":1,"duplicates":0,"duplicate":false})"),
       [](Apis& apis) {
         // The body is a bare JSON array of lines with no object around it, so even a single line
         // has to be passed as a list.
         std::optional<IngestLogsResponse> result = Run(apis.qa->LogsAsync(std::vector<TestLogRequest>{LogLine()}));
         EXPECT_EQ(result->Accepted, 1);
         EXPECT_EQ(result->Duplicates, 0);
       }},
      {"Pair", "POST", "/v1/qa/pairing", "/v1/qa/pairing", Identity::GameIdAndToken,
       R"({"code":"482913","deviceId":"dev-1","deviceAlias":"QA phone","brand":"Google","model":"Google Pixel 8",)"
       R"("platform":"ANDROID","osVersion":"Android 14"})",
       Reply::Json(200, R"({"outcome":"PAIRED","ownerName":"Ann","deviceAlias":"Ann's Pixel",)"
                        R"("pairedAt":"2025-01-02T03:04:05.25Z","loggingEnabled":true})"),
       [](Apis& apis) {
         auto response = Run(apis.qa->PairWithHttpInfoAsync(PairDeviceRequest(
             "482913", "dev-1", "QA phone", "Google", "Google Pixel 8", "ANDROID", "Android 14")));
         EXPECT_EQ(response.Data()->Outcome, "PAIRED");
         // The request sent the alias "QA phone"; the answer carries a different one, which shows
         // the value is read from the answer and not echoed from the request.
         EXPECT_EQ(response.Data()->DeviceAlias, "Ann's Pixel");
         EXPECT_TRUE(response.Data()->LoggingEnabled);
       }},
      {"RemoteConfig", "POST", "/v1/qa/remote-config", "/v1/qa/remote-config", Identity::GameIdAndToken,
       R"({"sessionId":"6f1c","fetchId":"0","beforeFetch":{"app_open_ad_enabled":false},)"
       R"("afterFetch":{"app_open_ad_enabled":true,"test_int":-1}})",
       Reply::Json(200, R"({"keyCount":2,"changedCount":1,"duplicate":false,"sessionFound":true})"),
       [](Apis& apis) {
         // The third argument is empty and leaves no trace in the expected body, where "fetchId"
         // is followed directly by "beforeFetch".
         std::optional<RemoteConfigSnapshotResponse> result = apis.qa->RemoteConfig(RemoteConfigSnapshotRequest(
             "6f1c", "0", {}, JsonMap{{"app_open_ad_enabled", false}},
             JsonMap{{"app_open_ad_enabled", true}, {"test_int", -1}}));
         EXPECT_EQ(result->KeyCount, 2);
         EXPECT_EQ(result->ChangedCount, 1);
         EXPECT_TRUE(result->SessionFound);
       }},
      {"Status", "GET", "/v1/qa/pairing", "/v1/qa/pairing?deviceId=dev%201%2B2", Identity::GameIdAndToken, std::nullopt,
       Reply::Json(200, R"({"paired":true,"ownerName":"Ann","deviceAlias":"Ann's Pixel","loggingEnabled":false})"),
       [](Apis& apis) {
         // The blank must become %20 and the plus %2B. A plus left bare in a query is commonly
         // read as a blank, which would turn the id into "dev 1 2".
         auto response = apis.qa->StatusWithHttpInfo("dev 1+2");
         EXPECT_TRUE(response.Data()->Paired);
         EXPECT_FALSE(response.Data()->LoggingEnabled);
         // The answer has no "pairedAt". Decoding must still succeed and leave the time at its
         // zero value.
         EXPECT_TRUE(response.Data()->PairedAt.IsZero());
       }},
      {"DebugHeaders", "GET", "/v1/wallet/debug", "/v1/wallet/debug", Identity::GameIdAndToken, std::nullopt,
       Reply::Json(200, R"({"x-game-id":"game-1","accept":"application/json"})"),
       [](Apis& apis) {
         auto headers = Run(apis.wallet->DebugHeadersAsync());
         // Stops this function before begin() and at() are used on a map that may be empty. It
         // leaves only the lambda, so the request checks in the loop still run.
         ASSERT_EQ(headers.size(), 2u);
         // "accept" would come first in a sorted map; finding "x-game-id" in front shows that the
         // answer's own order is kept.
         EXPECT_EQ(headers.begin()->first, "x-game-id");
         EXPECT_EQ(headers.at("accept"), "application/json");
       }},
      {"DeleteValue", "DELETE", "/v1/wallet/coins", "/v1/wallet/coins", Identity::GameIdAndToken, std::nullopt,
       Reply::Json(200, R"({"data":{"gems":3}})"),
       [](Apis& apis) {
         // The response is a temporary that ends with this statement, so the wallet is copied out
         // of it before the next line reads it.
         Wallet wallet = *Run(apis.wallet->DeleteValueWithHttpInfoAsync("coins")).Data();
         EXPECT_EQ(*wallet.Data, JsonMap({{"gems", 3}}));
       }},
      {"GetData", "GET", "/v1/wallet", "/v1/wallet", Identity::GameIdAndToken, std::nullopt,
       Reply::Json(200, R"({"coins":5,"owned":["hint_pack"],"vip":null})"),
       [](Apis& apis) {
         // This answer is the plain map itself, whereas UpdateData and DeleteValue get theirs
         // inside a "data" member.
         JsonMap data = apis.wallet->GetData();
         EXPECT_EQ(data.at("coins"), 5);
         EXPECT_EQ(data.at("owned"), Json::parse(R"(["hint_pack"])"));
         // A member whose value is null stays in the map as null, so a caller can tell it from a
         // key that is not there.
         EXPECT_TRUE(data.at("vip").is_null());
       }},
      {"GetValue", "GET", "/v1/wallet/coins", "/v1/wallet/coins", Identity::GameIdAndToken, std::nullopt,
       Reply::Json(200, "5"),
       [](Apis& apis) { EXPECT_EQ(apis.wallet->GetValueWithHttpInfo("coins").Data(), 5); }},
      {"UpdateData", "PUT", "/v1/wallet", "/v1/wallet", Identity::GameIdAndToken,
       R"({"coins":5,"Owned Items":["hint_pack"],"profile":{"name":"Ann"},"vip":null})",
       Reply::Json(200, R"({"data":{"coins":5}})"),
       [](Apis& apis) {
         // Values of different kinds go out in one map: a number, a list, a nested object and a
         // null. The null is written as "vip":null rather than left out, and the members keep the
         // order given here.
         std::optional<Wallet> wallet = apis.wallet->UpdateData(JsonMap{{"coins", 5},
                                                                        {"Owned Items", Json::array({"hint_pack"})},
                                                                        {"profile", Json{{"name", "Ann"}}},
                                                                        {"vip", nullptr}});
         EXPECT_EQ(wallet->Data->at("coins"), 5);
       }},
      {"Configs", "GET", "/v1/mediation-configs", "/v1/mediation-configs", Identity::BuildKey, std::nullopt,
       Reply::Json(200, std::string(game_fixtures::kMediationConfigs)),
       [](Apis& apis) {
         auto configs = Run(apis.settings->ConfigsAsync());
         // Guards the index below: with an empty list configs[0] would be undefined behaviour.
         ASSERT_EQ(configs.size(), 2u);
         EXPECT_EQ(configs[0].Key, "max-default");
       }},
      {"LibraryVersions", "GET", "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/library-versions",
       "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/library-versions", Identity::BuildKey, std::nullopt,
       Reply::Json(200, std::string(game_fixtures::kFullLibraryVersions)),
       [](Apis& apis) {
         auto response = Run(apis.settings->LibraryVersionsWithHttpInfoAsync(kGame));
         EXPECT_EQ(response.Data()->Common->at(0).Key, "velmo-sdk");
       }},
      {"Networks", "GET", "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/networks",
       "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/networks", Identity::BuildKey, std::nullopt,
       Reply::Json(200, std::string(game_fixtures::kFullGameNetworks)),
       [](Apis& apis) {
         // Compares the whole list, so the order of the network names counts as well as their
         // presence.
         EXPECT_EQ(apis.settings->Networks(kGame)->Networks, (std::vector<std::string>{"Meta", "Unity Ads", "AdMob"}));
       }},
      {"Settings", "GET", "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7",
       "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7", Identity::BuildKey, std::nullopt,
       Reply::Json(200, std::string(game_fixtures::kFullGameSettings)),
       [](Apis& apis) {
         auto response = apis.settings->SettingsWithHttpInfo(kGame);
         // Reads a value several objects deep, so the nested parts of the document must have been
         // decoded, not just its outer level.
         EXPECT_EQ(response.Data()->GameSettings->Ads->MediationConfig->Android, "max-default");
       }},
      {"Validation", "GET", "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/validation",
       "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/validation", Identity::BuildKey, std::nullopt,
       Reply::Json(200, std::string(game_fixtures::kFullValidation)),
       [](Apis& apis) {
         std::optional<ValidationResponse> report = Run(apis.settings->ValidationAsync(kGame));
         // A report that says the game is not valid is still a 200 answer: it comes back as a
         // normal result with its issues and raises nothing.
         EXPECT_FALSE(report->Valid);
         EXPECT_EQ(report->Issues->size(), 2u);
       }},
  };

  for (const Exchange& exchange : exchanges) {
    SCOPED_TRACE(exchange.label);
    // A new set for each row, so no row depends on what an earlier call did to an endpoint or its
    // configuration.
    Apis apis = MakeApis();
    // ExchangeOnce finishes the call before ExpectGameRequest looks at the request, so capturing
    // apis by reference is sound. The row's own result checks therefore report first, and the
    // header and body checks follow. An exception from the call is not caught here and would end
    // the test with the remaining rows unchecked.
    ExpectGameRequest(ExchangeOnce(exchange.method, exchange.path, exchange.reply, [&] { exchange.call(apis); }),
                      exchange.method, exchange.target, exchange.identity == Identity::BuildKey, exchange.body);
  }
}

// One row of the error table. The status and body serve twice: they form the server's reply, and
// with the operation name they form the error that is expected back.
struct Refusal {
  const char* operation;
  const char* method;
  const char* path;
  int status;
  const char* body;
  // Its result is ignored. Rows with an asynchronous form must wrap it in Run, since the error
  // stays in the task until it is awaited.
  std::function<void(Apis&)> call;
};

// An answer of 400 or more becomes the game service's ApiException with the status, the
// operation's bare name and the raw body, in every form; the asynchronous forms deliver it
// through their task.
TEST_F(GameEndpointsTest, EveryOperationRaisesAnErrorStatus) {
  // The statuses run from 400 to 503, covering client and server errors alike. Several operations
  // are called here in a form other than the one used in the success table.
  const Refusal refusals[] = {
      {"IndexAdEvent", "POST", "/v1/eventlog/index", 400, "bad event",
       [](Apis& apis) { Run(apis.eventLog->IndexAdEventAsync(JsonMap{})); }},
      {"IndexEvent", "POST", "/v1/eventlog/index/revenue", 413, "too large",
       [](Apis& apis) { apis.eventLog->IndexEvent("revenue", JsonMap{}); }},
      {"Create", "POST", "/v1/eventlog/session", 401, "expired",
       [](Apis& apis) { Run(apis.session->CreateWithHttpInfoAsync(SessionRequest())); }},
      {"CreateWithoutAdIds", "POST", "/v1/eventlog/session/without-ad-ids", 500,
       "boom",
       [](Apis& apis) {
         apis.session->CreateWithoutAdIdsWithHttpInfo(SessionCreateWithoutAdIdsRequest("d", JsonMap{}, 0, "v"));
       }},
      {"Get", "GET", "/v1/user-tags", 404, R"({"error":"no tag"})",
       [](Apis& apis) { Run(apis.userTag->GetAsync()); }},
      {"Save", "POST", "/v1/user-tags", 409, "taken",
       [](Apis& apis) { Run(apis.userTag->SaveWithHttpInfoAsync()); }},
      {"Logs", "POST", "/v1/qa/logs", 403, "rejected",
       [](Apis& apis) { apis.qa->Logs(std::vector<TestLogRequest>{}); }},
      {"Pair", "POST", "/v1/qa/pairing", 409, "used code",
       [](Apis& apis) { Run(apis.qa->PairAsync(PairDeviceRequest("1", "d", "a", "b", "m", "ANDROID", "14"))); }},
      {"RemoteConfig", "POST", "/v1/qa/remote-config", 422, "no session",
       [](Apis& apis) {
         apis.qa->RemoteConfigWithHttpInfo(RemoteConfigSnapshotRequest("s", "0", {}, JsonMap{}, JsonMap{}));
       }},
      {"Status", "GET", "/v1/qa/pairing", 404, "not paired",
       [](Apis& apis) { Run(apis.qa->StatusWithHttpInfoAsync("dev-1")); }},
      {"DebugHeaders", "GET", "/v1/wallet/debug", 403, "debug off",
       [](Apis& apis) { apis.wallet->DebugHeadersWithHttpInfo(); }},
      {"DeleteValue", "DELETE", "/v1/wallet/coins", 404, "no key",
       [](Apis& apis) { apis.wallet->DeleteValue("coins"); }},
      {"GetData", "GET", "/v1/wallet", 401, "expired",
       [](Apis& apis) { Run(apis.wallet->GetDataAsync()); }},
      {"GetValue", "GET", "/v1/wallet/coins", 404, "",
       [](Apis& apis) { Run(apis.wallet->GetValueAsync("coins")); }},
      {"UpdateData", "PUT", "/v1/wallet", 400, "bad map",
       [](Apis& apis) { Run(apis.wallet->UpdateDataWithHttpInfoAsync(JsonMap{})); }},
      {"Configs", "GET", "/v1/mediation-configs", 401, "bad build key",
       [](Apis& apis) { apis.settings->ConfigsWithHttpInfo(); }},
      {"LibraryVersions", "GET", "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/library-versions", 404,
       "unknown game", [](Apis& apis) { apis.settings->LibraryVersions(kGame); }},
      {"Networks", "GET", "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/networks", 500,
       "down", [](Apis& apis) { Run(apis.settings->NetworksWithHttpInfoAsync(kGame)); }},
      {"Settings", "GET", "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7", 403,
       "forbidden", [](Apis& apis) { Run(apis.settings->SettingsAsync(kGame)); }},
      {"Validation", "GET", "/v1/game-settings/7c9e6679-7425-40de-944b-e07fc1f90ae7/validation", 503,
       "later", [](Apis& apis) { apis.settings->ValidationWithHttpInfo(kGame); }},
  };

  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.operation);
    // Most of these bodies are not valid JSON although the reply is labelled as JSON. The expected
    // message repeats them unchanged, so an error body must not go through the decoder.
    server_.Route(refusal.method, refusal.path, Reply::Json(refusal.status, refusal.body));
    Apis apis = MakeApis();
    // For the Save row, status 409 with the body "taken" must give "Error calling Save: taken",
    // even though the form called is SaveWithHttpInfoAsync. GetValue answers with an empty body,
    // so its message ends right after the colon and blank.
    ExpectApiError([&] { refusal.call(apis); }, refusal.status,
                   std::string("Error calling ") + refusal.operation + ": " + refusal.body);
  }
}

// One row of the missing-argument table. The message is compared in full, so renaming a parameter,
// class or operation in the endpoint's text shows up here.
struct MissingParameter {
  const char* label;
  const char* message;
  std::function<void(Apis&)> call;
};

// A null required argument fails with ApiException 400 before anything is sent; the
// asynchronous forms return normally and fail through their task. Empty texts, lists and maps
// are arguments like any other.
TEST_F(GameEndpointsTest, MissingRequiredParametersFailBeforeSending) {
  using Velmo::BGameApi::Client::ApiException;
  // No route is set up in this test, because no request may arrive. With both arguments of
  // IndexEvent null the message names 'indexName', so that argument is checked before
  // 'requestBody'; the next row gives the name and reaches the second check.
  const MissingParameter cases[] = {
      {"IndexAdEvent", "Missing required parameter 'requestBody' when calling EventLogRestControllerApi->IndexAdEvent",
       [](Apis& apis) { apis.eventLog->IndexAdEvent(std::nullopt); }},
      {"IndexEvent both", "Missing required parameter 'indexName' when calling EventLogRestControllerApi->IndexEvent",
       [](Apis& apis) { apis.eventLog->IndexEventWithHttpInfo(std::nullopt, std::nullopt); }},
      {"IndexEvent body", "Missing required parameter 'requestBody' when calling EventLogRestControllerApi->IndexEvent",
       [](Apis& apis) { Run(apis.eventLog->IndexEventAsync("revenue", std::nullopt)); }},
      {"Create", "Missing required parameter 'sessionCreateRequest' when calling SessionRestControllerApi->Create",
       [](Apis& apis) { Run(apis.session->CreateWithHttpInfoAsync(std::nullopt)); }},
      {"CreateWithoutAdIds",
       "Missing required parameter 'sessionCreateWithoutAdIdsRequest' when calling "
       "SessionRestControllerApi->CreateWithoutAdIds",
       [](Apis& apis) { apis.session->CreateWithoutAdIds(std::nullopt); }},
      {"Logs", "Missing required parameter 'testLogRequest' when calling QATestObservabilityApi->Logs",
       [](Apis& apis) { Run(apis.qa->LogsWithHttpInfoAsync(std::nullopt)); }},
      {"Pair", "Missing required parameter 'pairDeviceRequest' when calling QATestObservabilityApi->Pair",
       [](Apis& apis) { apis.qa->PairWithHttpInfo(std::nullopt); }},
      {"RemoteConfig",
       "Missing required parameter 'remoteConfigSnapshotRequest' when calling QATestObservabilityApi->RemoteConfig",
       [](Apis& apis) { Run(apis.qa->RemoteConfigAsync(std::nullopt)); }},
      {"Status", "Missing required parameter 'deviceId' when calling QATestObservabilityApi->Status",
       [](Apis& apis) { apis.qa->Status(std::nullopt); }},
      {"DeleteValue", "Missing required parameter 'key' when calling WalletRestControllerApi->DeleteValue",
       [](Apis& apis) { Run(apis.wallet->DeleteValueAsync(std::nullopt)); }},
      {"GetValue", "Missing required parameter 'key' when calling WalletRestControllerApi->GetValue",
       [](Apis& apis) { apis.wallet->GetValue(std::nullopt); }},
      {"UpdateData", "Missing required parameter 'requestBody' when calling WalletRestControllerApi->UpdateData",
       [](Apis& apis) { apis.wallet->UpdateDataWithHttpInfo(std::nullopt); }},
  };
  for (const MissingParameter& c : cases) {
    SCOPED_TRACE(c.label);
    Apis apis = MakeApis();
    // This 400 is made by the client itself, not by the server. Its message names the class as
    // well as the operation, unlike the one for an error status.
    ExpectApiError([&] { c.call(apis); }, 400, c.message);
  }
  // The asynchronous call itself does not throw: the task carries the error.
  Apis apis = MakeApis();
  // Created outside EXPECT_THROW, so an exception thrown by the call itself would fail the test
  // instead of passing for the task's error.
  engine::Task<std::optional<Wallet>> task = apis.wallet->DeleteValueAsync(std::nullopt);
  EXPECT_THROW(Run(std::move(task)), ApiException);
  // Counts over the whole test, so it covers the rows of the table as well as this last call.
  EXPECT_EQ(server_.Count(), 0u);
}

}  // namespace
}  // namespace game_endpoints
