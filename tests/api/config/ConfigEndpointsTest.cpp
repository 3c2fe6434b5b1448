/*
 * Drives the config service's five endpoint classes against a loopback server and compares what
 * arrives there with literal expectations. Tables of rows carry the cases: a loop routes a canned
 * reply for the row, builds fresh endpoint objects, runs the row's call and then inspects the
 * recorded request or the raised error. The reply has to be routed before the call, and the
 * request count is taken before it, so that the last recorded request surely belongs to that row.
 * Separate tests cover null arguments, error statuses and answers that cannot be decoded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/config/configservice/BuildInfoRestControllerApi.h"
#include "api/config/configservice/GameConfigRestControllerApi.h"
#include "api/config/configservice/LibraryVersionRestControllerApi.h"
#include "api/config/configservice/LocalizationDataRestControllerApi.h"
#include "api/config/configservice/ProfilerLogRestControllerApi.h"
#include "tests/support/ClientTestSupport.h"

namespace config_endpoints_test {

using namespace Velmo::BConfigApi::Api;
using namespace Velmo::BConfigApi::Model;
using testing_support::MissingArgument;
using testing_support::ReceivedPart;
using testing_support::ReceivedRequest;
using testing_support::Reply;
using Velmo::BConfigApi::Client::ApiException;
using Velmo::BConfigApi::Client::Configuration;
using Velmo::Client::DateTime;
using Velmo::Client::DateTimeKind;
using Velmo::Client::FileParameter;
using Velmo::Client::Json;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;

// Configured for all endpoint objects here. An operation that needs the token sends it as "Bearer
// tok-1", and one that needs the game id sends "game-1" in X-GAME-ID.
constexpr const char* kToken = "tok-1";
constexpr const char* kGameId = "game-1";

// The endpoint objects of one call, each on a configuration that holds both the access token and
// the game id, so that every operation shows which credentials it sends.
struct Apis {
  std::shared_ptr<BuildInfoRestControllerApi> buildInfo;
  std::shared_ptr<GameConfigRestControllerApi> gameConfig;
  std::shared_ptr<LibraryVersionRestControllerApi> libraryVersion;
  std::shared_ptr<LocalizationDataRestControllerApi> localization;
  std::shared_ptr<ProfilerLogRestControllerApi> profiler;
};

// This one value is used as a path parameter, through its text form, and as a JSON body. Changing
// a member means changing kReleasePath or kReleaseJson to match; the map's content shows up in the
// JSON alone, since the text form prints just "Map".
BuildInfo Release() { return BuildInfo("1.2", 12, BuildInfo::PlatformEnum::ANDROID, true, JsonMap{{"k", 1}}); }

// The release's text form, escaped into one path segment: blanks, braces, colons and line feeds.
constexpr const char* kReleasePath =
    "/v1/buildinfo/class%20BuildInfo%20%7B%0A%20%20VersionName%3A%201.2%0A%20%20VersionCode%3A%2012%0A"
    "%20%20Platform%3A%20ANDROID%0A%20%20Published%3A%20True%0A%20%20Data%3A%20Map%0A%7D%0A";
// Serves as the body expected from the client and as the server's reply, so the same text checks
// encoding and decoding. The platform comes first, unlike in the constructor and the text form.
constexpr const char* kReleaseJson =
    R"({"platform":"ANDROID","versionName":"1.2","versionCode":12,"published":true,"data":{"k":1}})";

// One sample and one event, enough to show nested lists in the body. The time is given as UTC,
// which is what produces the trailing Z in the expected "2025-01-02T03:04:05Z".
ProfilerLog DeviceLog() {
  return ProfilerLog("1.2", 12, ProfilerLog::PlatformEnum::ANDROID, "Pixel 8", 7.5,
                     DateTime(2025, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc),
                     std::vector<PerformanceLogEntry>{PerformanceLogEntry(0, 60, 16.7f, 512, 64, 700)},
                     std::vector<EventDataLogEntry>{EventDataLogEntry(5, "start")});
}

// Builds a new stream at each call, because reading a stream moves its position and a second
// upload from the same one would start at the end.
FileParameter Strings() {
  return FileParameter("ui.csv", "text/csv", std::make_shared<std::istringstream>("key,value\nplay,Play\n"));
}

// Adds the config copy's endpoint objects to the loopback fixture, whose server_ records the
// requests. The tests reach the endpoints through MakeApis, not through stored members, so no
// endpoint object is carried from one table row to the next.
class ConfigEndpointsTest : public testing_support::LoopbackEndpointTest {
 protected:
  // Both credentials are always configured. A header missing from a request therefore shows that
  // the operation does not ask for it, and not that there was nothing to send.
  std::shared_ptr<const Configuration> BothCredentials() const {
    return ServerConfiguration<Configuration>(std::string(kToken), kGameId);
  }
  Apis MakeApis() const {
    return {std::make_shared<BuildInfoRestControllerApi>(BothCredentials()),
            std::make_shared<GameConfigRestControllerApi>(BothCredentials()),
            std::make_shared<LibraryVersionRestControllerApi>(BothCredentials()),
            std::make_shared<LocalizationDataRestControllerApi>(BothCredentials()),
            std::make_shared<ProfilerLogRestControllerApi>(BothCredentials())};
  }

  // A fixture member, so it is in place before the test body starts and is destroyed with the
  // fixture after the test.
  testing_support::FacadeJsonDefaults jsonDefaults_;
};

// The credentials expected on the wire. GameId means the game id without an Authorization header;
// None means neither header, even though both values are configured.
enum class Credentials { GameIdAndToken, GameId, None };

// One operation with its canned reply and everything expected of the request. Body and parts are
// alternatives: a set body is checked first, then non-empty parts, and with neither the request
// has to be empty and without a Content-Type.
struct Exchange {
  const char* label;
  const char* method;
  std::string path;    // decoded, as the server routes it
  std::string target;  // as sent, escaped, with the query
  Credentials credentials;
  std::optional<std::string> body;  // exact JSON sent; none: no JSON body
  std::vector<ReceivedPart> parts;  // the multipart parts the server parsed
  Reply reply;
  // ASSERT macros inside these functions leave just the function itself, so the loop still goes on
  // to check the recorded request.
  std::function<void(Apis&)> call;  // makes the call and checks the decoded result
};

// Every operation once, rotating through the four forms: verb, target, credentials, Accept, the
// body as the service received it, and the answer decoded into the operation's result.
TEST_F(ConfigEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsAnswer) {
  // The unescaped form, needed because routes are matched on the decoded path. The escaped
  // kReleasePath is compared with the raw target instead: the first blank after "class" is %20
  // there and the line feeds are %0A.
  const std::string releasePath = "/v1/buildinfo/" + Release().ToString();
  const Exchange exchanges[] = {
      {"Get", "GET", releasePath, kReleasePath, Credentials::GameIdAndToken, std::nullopt, {},
       Reply::Json(200, kReleaseJson),
       [](Apis& apis) {
         std::optional<BuildInfo> info = apis.buildInfo->Get(Release());
         ASSERT_TRUE(info.has_value());
         EXPECT_EQ(info->VersionName, "1.2");
         EXPECT_EQ(info->Platform, BuildInfo::PlatformEnum::ANDROID);
         // The map's values stay JSON values, so the number 1 compares equal to the one written in
         // the reply.
         EXPECT_EQ(info->Data, JsonMap({{"k", 1}}));
       }},
      {"Save2", "POST", "/v1/buildinfo", "/v1/buildinfo", Credentials::GameIdAndToken, kReleaseJson, {},
       Reply::Json(201, kReleaseJson),
       [](Apis& apis) {
         auto response = apis.buildInfo->Save2WithHttpInfo(Release());
         // The reply is 201 instead of 200, which shows that the WithHttpInfo form passes the
         // server's status through.
         EXPECT_EQ(response.StatusCode(), 201);
         EXPECT_EQ(response.Data()->VersionCode, 12);
       }},
      // The path names one release, the body carries another.
      {"Update", "PUT", releasePath, kReleasePath, Credentials::GameIdAndToken,
       R"({"platform":"BOTH","versionName":"1.3","versionCode":13,"published":false,"data":{}})", {},
       Reply::Json(200, R"({"platform":"BOTH","versionName":"1.3","versionCode":13,"published":false,"data":{}})"),
       [](Apis& apis) {
         // The body differs from the path release in every member, so a client that mixed up the
         // two arguments would fail on the target as well as on the body.
         auto info = Run(apis.buildInfo->UpdateAsync(
             Release(), BuildInfo("1.3", 13, BuildInfo::PlatformEnum::BOTH, false, JsonMap{})));
         EXPECT_EQ(info->Platform, BuildInfo::PlatformEnum::BOTH);
         EXPECT_FALSE(info->Published);
       }},
      {"GameConfig", "GET", "/configs/main menu", "/configs/main%20menu", Credentials::GameId, std::nullopt, {},
       Reply::Json(200, R"({"tag":"main menu","data":{"rows":{"n":[1,2]},"on":true}})"),
       [](Apis& apis) {
         auto response = Run(apis.gameConfig->GameConfigWithHttpInfoAsync("main menu"));
         EXPECT_EQ(response.Data()->Tag, "main menu");
         // The nested object under "rows" is kept as JSON and compared by value, so spacing and
         // member order play no part.
         EXPECT_EQ(response.Data()->Data->at("rows"), Json::parse(R"({"n":[1,2]})"));
       }},
      {"GetAllConfigs", "GET", "/configs/all", "/configs/all", Credentials::GameId, std::nullopt, {},
       Reply::Json(200, R"({"main":{"x":1},"shop":{"y":[true],"z":null}})"),
       [](Apis& apis) {
         ConfigMaps configs = apis.gameConfig->GetAllConfigs();
         ASSERT_EQ(configs.size(), 2u);
         EXPECT_EQ(configs.begin()->first, "main");
         EXPECT_EQ(configs.at("main").at("x"), 1);
         EXPECT_EQ(configs.at("shop").at("y"), Json::parse("[true]"));
         // A null inside a configuration keeps its key, so at("z") finds an entry holding null and
         // does not throw.
         EXPECT_TRUE(configs.at("shop").at("z").is_null());
       }},
      {"ListConfigs", "GET", "/configs/", "/configs/", Credentials::GameId, std::nullopt, {}, Reply::Json(200, "[]"),
       [](Apis& apis) { EXPECT_TRUE(apis.gameConfig->ListConfigsWithHttpInfo().Data().empty()); }},
      {"GetAllLibraryVersions", "GET", "/v1/library-version/00000000-0000-0000-0000-000000000000",
       "/v1/library-version/00000000-0000-0000-0000-000000000000", Credentials::None, std::nullopt, {},
       Reply::Json(200, R"([{"platform":"IOS","sdkGroup":"APPLOVIN_MAX","name":"max","minVersion":"12.0",)"
                        R"("maxVersion":"13.0","active":true,"excludedVersions":["12.1"],"recommended":[],)"
                        R"("exact":[]}])"),
       [](Apis& apis) {
         // A default Uuid is a usable argument: it is written into the path as 32 zeros with
         // hyphens and is not treated as missing.
         auto versions = Run(apis.libraryVersion->GetAllLibraryVersionsAsync(Uuid()));
         ASSERT_EQ(versions.size(), 1u);
         // The reply's APPLOVIN_MAX is decoded to the enum member APPLOVINMAX; the wire text and
         // the member name differ here.
         EXPECT_EQ(versions[0].SdkGroup, LibraryVersion::SdkGroupEnum::APPLOVINMAX);
         // The reply has no id, which decodes to an all-zero Uuid and not to an error.
         EXPECT_TRUE(versions[0].Id.IsZero());
         EXPECT_EQ(versions[0].ExcludedVersions, std::vector<std::string>{"12.1"});
       }},
      // Name, category and level in the query in that order, the level even at 0; the file the
      // one part "file".
      {"Save1", "POST", "/v1/localization-data", "/v1/localization-data?name=ui%20strings&category=&level=0",
       Credentials::GameIdAndToken, std::nullopt, {{"file", "ui.csv", "text/csv", "key,value\nplay,Play\n"}},
       Reply::Json(200, R"({"name":"ui strings","category":"","level":0})"),
       [](Apis& apis) {
         // The empty category is still sent, as "category=", and level 0 as "level=0". The blank
         // in the name becomes %20, not a plus sign.
         std::optional<LocalizationData> stored = apis.localization->Save1("ui strings", "", 0, Strings());
         EXPECT_EQ(stored->Name, "ui strings");
         EXPECT_EQ(stored->Category, "");
       }},
      // The answer is the body as it came, JSON or not.
      {"Save", "POST", "/v1/profiler-log", "/v1/profiler-log", Credentials::GameIdAndToken,
       R"({"platform":"ANDROID","versionName":"1.2","versionCode":12,"device":"Pixel 8","ram":7.5,)"
       R"("profiledAt":"2025-01-02T03:04:05Z","profilerData":[{"time":0,"fps":60,"frameTime":16.7,)"
       R"("systemMemory":512,"gcMemory":64,"totalUsedMemory":700}],"eventData":[{"time":5,"name":"start"}]})",
       {}, Reply::Json(200, R"( {"stored": true})"),
       [](Apis& apis) { EXPECT_EQ(Run(apis.profiler->SaveWithHttpInfoAsync(DeviceLog())).Data(), R"( {"stored": true})"); }},
  };

  for (const Exchange& exchange : exchanges) {
    SCOPED_TRACE(exchange.label);
    server_.Route(exchange.method, exchange.path, exchange.reply);
    // New endpoint objects for each row, so a row cannot depend on what an earlier call left
    // behind in them.
    Apis apis = MakeApis();
    const std::size_t before = server_.Count();
    exchange.call(apis);
    // Exactly one request may arrive. The check stops the test when it fails, because Last() would
    // otherwise describe the request of an earlier row or not exist.
    ASSERT_EQ(server_.Count(), before + 1);

    const ReceivedRequest request = server_.Last();
    EXPECT_EQ(request.Method, exchange.method);
    EXPECT_EQ(request.Target, exchange.target);
    // The same for all operations in the table, including Save, whose answer is handed back as
    // text.
    EXPECT_EQ(request.Header("Accept"), "application/json");
    // A credential that should not be sent is compared with empty text, so one assertion covers
    // both cases.
    EXPECT_EQ(request.Header("X-GAME-ID"), exchange.credentials == Credentials::None ? "" : kGameId);
    EXPECT_EQ(request.Header("Authorization"),
              exchange.credentials == Credentials::GameIdAndToken ? std::string("Bearer ") + kToken : "");
    if (exchange.body) {
      EXPECT_EQ(request.Body, *exchange.body);
      // The charset is part of the expected header, although the Accept value above has none.
      EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
    } else if (!exchange.parts.empty()) {
      // Only the start is compared, since the text after "boundary=" is not fixed by the
      // expectations. The server's parsed parts below prove that it fits the body.
      EXPECT_EQ(request.Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
      // Has to hold before the loop, which indexes both lists with the same counter.
      ASSERT_EQ(request.Parts.size(), exchange.parts.size());
      for (std::size_t i = 0; i < exchange.parts.size(); ++i) {
        EXPECT_EQ(request.Parts[i].Name, exchange.parts[i].Name);
        EXPECT_EQ(request.Parts[i].FileName, exchange.parts[i].FileName);
        EXPECT_EQ(request.Parts[i].ContentType, exchange.parts[i].ContentType);
        EXPECT_EQ(request.Parts[i].Content, exchange.parts[i].Content);
      }
    } else {
      EXPECT_EQ(request.Body, "");
      // The absence of the header is tested through HasHeader, which an empty header value could
      // not satisfy by accident.
      EXPECT_FALSE(request.HasHeader("Content-Type"));
    }
  }
}

// A null required argument fails with ApiException 400 before anything is sent, in parameter
// order; the asynchronous forms fail through their task. Empty texts are arguments like any other.
TEST_F(ConfigEndpointsTest, MissingRequiredParametersFailBeforeSending) {
  // One set of endpoint objects is enough for the whole list, as none of these calls is expected
  // to reach the server.
  Apis apis = MakeApis();
  // The messages name the bare operation whichever form is called: GetWithHttpInfoAsync reports
  // "->Get" just as Get does.
  const char* kGet = "Missing required parameter 'info' when calling BuildInfoRestControllerApi->Get";
  const char* kSave2 = "Missing required parameter 'buildInfo' when calling BuildInfoRestControllerApi->Save2";
  const char* kUpdateInfo = "Missing required parameter 'info' when calling BuildInfoRestControllerApi->Update";
  // Reached when info is given and buildInfo is null. With both null the message is the one for
  // info, because that parameter comes first.
  const char* kUpdateBody = "Missing required parameter 'buildInfo' when calling BuildInfoRestControllerApi->Update";
  const char* kTag = "Missing required parameter 'tag' when calling GameConfigRestControllerApi->GameConfig";
  const char* kName = "Missing required parameter 'name' when calling LocalizationDataRestControllerApi->Save1";
  const char* kCategory =
      "Missing required parameter 'category' when calling LocalizationDataRestControllerApi->Save1";
  // Expected even for Save1Async("", "", 0, nullopt): the empty name and category pass, so the
  // file is the first argument found missing. The level is a plain number and has no message of
  // its own.
  const char* kFile = "Missing required parameter 'file' when calling LocalizationDataRestControllerApi->Save1";
  const char* kLog = "Missing required parameter 'profilerLog' when calling ProfilerLogRestControllerApi->Save";
  // Takes pairs of a call and its expected message, plus the server whose recorded requests show
  // whether anything was sent. Run waits for the asynchronous forms, so that a failure held by the
  // task surfaces inside the call.
  testing_support::ExpectRefusedBeforeSending<ApiException>(
      {
          {[&] { apis.buildInfo->Get(std::nullopt); }, kGet},
          {[&] { Run(apis.buildInfo->GetWithHttpInfoAsync(std::nullopt)); }, kGet},
          {[&] { apis.buildInfo->Save2WithHttpInfo(std::nullopt); }, kSave2},
          {[&] { Run(apis.buildInfo->Save2Async(std::nullopt)); }, kSave2},
          {[&] { apis.buildInfo->Update(std::nullopt, std::nullopt); }, kUpdateInfo},
          {[&] { Run(apis.buildInfo->UpdateWithHttpInfoAsync(std::nullopt, Release())); }, kUpdateInfo},
          {[&] { apis.buildInfo->UpdateWithHttpInfo(Release(), std::nullopt); }, kUpdateBody},
          {[&] { apis.gameConfig->GameConfig(std::nullopt); }, kTag},
          {[&] { Run(apis.gameConfig->GameConfigAsync(std::nullopt)); }, kTag},
          {[&] { apis.localization->Save1(std::nullopt, std::nullopt, 0, std::nullopt); }, kName},
          {[&] { Run(apis.localization->Save1WithHttpInfoAsync("n", std::nullopt, 3, Strings())); }, kCategory},
          {[&] { apis.localization->Save1WithHttpInfo("n", "c", 0, std::nullopt); }, kFile},
          {[&] { Run(apis.localization->Save1Async("", "", 0, std::nullopt)); }, kFile},
          {[&] { apis.profiler->Save(std::nullopt); }, kLog},
          {[&] { Run(apis.profiler->SaveWithHttpInfoAsync(std::nullopt)); }, kLog},
      },
      server_);
}

// An answer of 400 or more becomes the copy's ApiException named by the bare operation, with the
// raw body; one error status per class.
TEST_F(ConfigEndpointsTest, AnErrorStatusRaisesTheCopysApiException) {
  // Each row pairs a status with a body that should appear unchanged in the error. Most bodies are
  // plain text, so the error path must not depend on valid JSON. Plain and asynchronous forms are
  // mixed across the rows.
  const struct {
    const char* operation;
    const char* method;
    std::string path;
    int status;
    const char* body;
    std::function<void(Apis&)> call;
  } refusals[] = {
      {"Update", "PUT", "/v1/buildinfo/" + Release().ToString(), 409, "stale release",
       [](Apis& apis) { apis.buildInfo->Update(Release(), Release()); }},
      {"ListConfigs", "GET", "/configs/", 404, R"({"error":"no game"})",
       [](Apis& apis) { Run(apis.gameConfig->ListConfigsAsync()); }},
      {"GetAllLibraryVersions", "GET", "/v1/library-version/00000000-0000-0000-0000-000000000000", 500, "down",
       [](Apis& apis) { apis.libraryVersion->GetAllLibraryVersionsWithHttpInfo(Uuid()); }},
      {"Save1", "POST", "/v1/localization-data", 413, "too large",
       [](Apis& apis) { Run(apis.localization->Save1WithHttpInfoAsync("n", "c", 1, Strings())); }},
      {"Save", "POST", "/v1/profiler-log", 401, "expired", [](Apis& apis) { apis.profiler->Save(DeviceLog()); }},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.operation);
    server_.Route(refusal.method, refusal.path, Reply::Json(refusal.status, refusal.body));
    Apis apis = MakeApis();
    // ErrorOf gives an optional, empty if no such exception was raised; it is asserted before
    // being dereferenced below.
    const auto error = testing_support::ErrorOf<ApiException>([&] { refusal.call(apis); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), refusal.status);
    // The message is the operation name followed by the raw body, for example "Error calling
    // Update: stale release". The name stays bare even when a WithHttpInfo or asynchronous form
    // was called, as in the Save1 row.
    EXPECT_EQ(error->what(), std::string("Error calling ") + refusal.operation + ": " + refusal.body);
    EXPECT_EQ(error->ErrorContent(), refusal.body);
  }
}

// A release answer that lacks a required member cannot be read: the copy's ApiException 500.
TEST_F(ConfigEndpointsTest, AnAnswerLackingARequiredMemberIsAnUnreadableBody) {
  // The route answers 200, so the failure comes from decoding and not from the status. The reply
  // lacks "data".
  server_.Route("POST", "/v1/buildinfo", Reply::Json(200, R"({"platform":"IOS","versionName":"1.2","versionCode":1,)"
                                                          R"("published":true})"));
  // All members are present here, but level is the text "one" where a number belongs, so a wrong
  // type is covered besides a missing member.
  server_.Route("POST", "/v1/localization-data", Reply::Json(200, R"({"name":"n","category":"c","level":"one"})"));
  Apis apis = MakeApis();

  const auto release = testing_support::ErrorOf<ApiException>([&] { apis.buildInfo->Save2(Release()); });
  ASSERT_TRUE(release.has_value());
  // This 500 is the client's own code for an unreadable answer; the server sent 200.
  EXPECT_EQ(release->ErrorCode(), 500);
  // The member's name has to survive into the message, while the wording around it is left open.
  EXPECT_NE(std::string(release->what()).find("'data'"), std::string::npos) << release->what();
  // The same rule through the asynchronous form: the decode failure arrives as an ApiException
  // once the task is run.
  const auto stored = testing_support::ErrorOf<ApiException>(
      [&] { Run(apis.localization->Save1Async("n", "c", 1, Strings())); });
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->ErrorCode(), 500);
}

}  // namespace
