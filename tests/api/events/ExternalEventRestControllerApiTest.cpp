/*
 * Exercises the client endpoint that lists and stores external events, checking the requests it
 * sends and how answers and failures come back. Tests either talk to the fixture's server_, where
 * a route is registered before the call and the received request is read afterwards, or hand the
 * endpoint a Recorder's client and inspect the request as built. The shared configuration carries
 * both a bearer token and Basic credentials, so the tests show which call picks which: finding
 * sends the game id and bearer token, storing sends Basic credentials or no Authorization. Task
 * forms are driven to their end by engine::RunToCompletion.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/client/ClientUtils.h"
#include "api/events/externalevent/ExternalEventRestControllerApi.h"
#include "platform/engine/Task.h"
#include "tests/api/events/EventClientTestSupport.h"

namespace external_event_rest_controller_api_test {

using events_test::EventEndpointTest;
using events_test::FacadeConfiguration;
using testing_support::ErrorOf;
using testing_support::HeaderNames;
using testing_support::HeaderValue;
using testing_support::Recorder;
using testing_support::Reply;
using Velmo::BExternalEventApi::Api::ExternalEventRestControllerApi;
using Velmo::BExternalEventApi::Client::ApiException;
using Velmo::BExternalEventApi::Client::Configuration;
using Velmo::BExternalEventApi::Client::Traits;
using Velmo::BExternalEventApi::Model::ExternalEventRequest;
using Velmo::BExternalEventApi::Model::StatusResponse;
using Velmo::Client::Json;
using Velmo::Client::JsonMap;
using Velmo::Client::Uuid;

// One event as the server lists it. The unknown member "extra" must be ignored by decoding, and
// the strictness test derives its damaged variants from this text, so "createdAt" and "platform"
// have to stay in it.
constexpr const char* kStoredEvent =
    R"({"id":"00112233-4455-6677-8899-aabbccddeeff","createdAt":"2024-01-02T03:04:05.5Z",)"
    R"("gameId":"00000000-0000-0000-0000-000000000001","userId":"00000000-0000-0000-0000-000000000002",)"
    R"("platform":"ANDROID","externalPlatformName":"steam","data":{"k":[1,"two"]},"extra":true})";

// The record most save tests send. The user id is left at its default, which this model still
// writes, as a zero id, whereas the progress records drop a zero offer id.
ExternalEventRequest Purchase() {
  JsonMap data;
  data["sku"] = "gems_100";
  data["Count"] = 2;
  return ExternalEventRequest(*Uuid::Parse("00000000-0000-0000-0000-0000000000aa"), {}, "ANDROID", data);
}

// Compared as text, so member order and spelling count: the platform is "mobilePlatform" here but
// "platform" in a stored event, and the data keys keep their case and insertion order ("sku"
// before "Count", which sorting would reverse).
constexpr const char* kPurchaseBody =
    R"({"gameId":"00000000-0000-0000-0000-0000000000aa","userId":"00000000-0000-0000-0000-000000000000",)"
    R"("mobilePlatform":"ANDROID","data":{"sku":"gems_100","Count":2}})";

// A recorder whose answers hold a stored-event status.
Recorder StatusRecorder() { return Recorder::Answering(R"({"success":true,"message":"ok"})"); }

// Adds to the shared endpoint fixture a configuration on which both kinds of credentials are
// present at once, so that a test can see a call choosing the wrong one.
class ExternalEventApiTest : public EventEndpointTest {
 protected:
  // The facade's configuration (key prefix and bearer token) with Basic credentials added.
  std::shared_ptr<Configuration> WithCredentials(std::optional<std::string> username,
                                                 std::optional<std::string> password) {
    auto configuration = FacadeConfiguration<Traits>(server_.BaseUrl(), "tok-ext");
    // An empty optional means the value is not set, which the credential table below keeps apart
    // from an empty string.
    configuration->SetUsername(std::move(username));
    configuration->SetPassword(std::move(password));
    return configuration;
  }
};

// Covers escaping, decoding and the choice of credentials in one round trip: the user name and
// password are set, yet the bearer token must be the one sent.
TEST_F(ExternalEventApiTest, FindExternalEventsGetsTheListWithGameIdAndBearerToken) {
  // The route is given unescaped, while the recorded target further down is the escaped form, so
  // the server matches on the decoded path.
  server_.Route("GET", "/v1/events/ab c/1", Reply::Json(200, std::string("[") + kStoredEvent + "]"));
  ExternalEventRestControllerApi api(WithCredentials("user", "pw"));

  const auto events = engine::RunToCompletion(api.FindExternalEventsAsync("ab c/1"));

  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].ExternalPlatformName, "steam");
  EXPECT_EQ(events[0].Id.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
  const auto request = server_.Last();
  EXPECT_EQ(request.Method, "GET");
  EXPECT_EQ(request.Target, "/v1/events/ab%20c%2F1");  // one escaped path segment
  EXPECT_EQ(request.Body, "");
  EXPECT_FALSE(request.HasHeader("Content-Type"));
  EXPECT_EQ(request.Header("Accept"), "application/json");
  // The header is built with a trailing blank, which no longer shows once the server has read it;
  // the next test checks the untrimmed value.
  EXPECT_EQ(request.Header("X-GAME-ID"), "game-7");
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok-ext");
}

// Looks at the request before any transport touches it, which is the only place here where header
// order and the blank after the game id can be seen.
TEST_F(ExternalEventApiTest, FindBuildsTheExactRequest) {
  Recorder recorder([](const http::HttpRequestMessage&) {
    http::HttpResponseMessage answer;
    // An empty array is the smallest answer that decodes as a list, giving a result with no
    // events.
    answer.Body = "[]";
    answer.ContentHeaders.push_back({"Content-Type", {"application/json"}});
    return answer;
  });
  ExternalEventRestControllerApi api(recorder.client, WithCredentials("user", "pw"), nullptr);

  // An empty platform name counts as given: only std::nullopt is refused as missing. The path then
  // simply ends after the slash.
  EXPECT_TRUE(api.FindExternalEvents("").empty());

  const auto request = recorder.handler->LastRequest();
  EXPECT_EQ(request.RequestUri, server_.BaseUrl() + "/v1/events/");
  EXPECT_EQ(HeaderNames(request), (std::vector<std::string>{"User-Agent", "Accept", "X-GAME-ID", "Authorization"}));
  EXPECT_EQ(HeaderValue(request.Headers, "User-Agent"), events_test::kUserAgentA);
  // The prefix "game-7" and the key are joined by a blank, and with no key set the blank remains.
  EXPECT_EQ(HeaderValue(request.Headers, "X-GAME-ID"), "game-7 ");
  EXPECT_FALSE(request.Content.has_value());
}

// The password holds a colon on purpose. It is not escaped: "user" and "pa:ss" are joined to
// "user:pa:ss" before encoding.
TEST_F(ExternalEventApiTest, SaveSendsBasicCredentialsOnlyAndDecodesTheStatus) {
  server_.Route("POST", "/v1/events/steam", Reply::Json(200, R"({"success":true,"message":"stored"})"));
  ExternalEventRestControllerApi api(WithCredentials("user", "pa:ss"));

  const std::optional<StatusResponse> status = api.Save("steam", Purchase());

  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->Success);
  EXPECT_EQ(status->Message, "stored");
  const auto request = server_.Last();
  EXPECT_EQ(request.Method, "POST");
  EXPECT_EQ(request.Target, "/v1/events/steam");
  EXPECT_EQ(request.Body, kPurchaseBody);
  EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(request.Header("Accept"), "application/json");
  EXPECT_EQ(request.Header("Authorization"), "Basic dXNlcjpwYTpzcw==");  // user:pa:ss
  // The game id is configured here too, but storing does not send it; only finding does.
  EXPECT_FALSE(request.HasHeader("X-GAME-ID"));
}

// The task takes what it needs when it is made: the endpoint may be gone before it is awaited.
TEST_F(ExternalEventApiTest, TaskCompletesAfterTheEndpointIsReleased) {
  server_.Route("POST", "/v1/events/steam", Reply::Json(200, R"({"success":true,"message":"kept"})"));
  auto api = std::make_unique<ExternalEventRestControllerApi>(WithCredentials("user", "pw"));
  auto task = api->SaveAsync("steam", Purchase());
  // Destroys the endpoint while the task is still pending, so a task that reached back into it for
  // its configuration or client would fail below.
  api.reset();

  const auto status = engine::RunToCompletion(std::move(task));

  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->Message, "kept");
  const auto request = server_.Last();
  EXPECT_EQ(request.Header("Authorization"), "Basic dXNlcjpwdw==");  // user:pw
  EXPECT_EQ(request.Body, kPurchaseBody);
}

// The header is user name, colon, password in Base64, with an unset half taken as empty. It is
// left out only when both halves are unset or empty.
TEST_F(ExternalEventApiTest, BasicCredentialsAreBuiltFromWhatIsSet) {
  struct Case {
    const char* name;
    std::optional<std::string> username;
    std::optional<std::string> password;
    // Nothing here means that the header must be absent, not that it is empty.
    std::optional<std::string> authorization;
  };
  // For example, "user" with no password gives "user:", the same "dXNlcjo=" as an empty password,
  // and a password alone gives ":secret". The last row is encoded from its UTF-8 bytes.
  const std::vector<Case> cases = {
      {"both", "user", "secret", "Basic dXNlcjpzZWNyZXQ="},
      {"empty password", "user", "", "Basic dXNlcjo="},
      {"no password", "user", std::nullopt, "Basic dXNlcjo="},
      {"password alone", std::nullopt, "secret", "Basic OnNlY3JldA=="},
      {"neither", std::nullopt, std::nullopt, std::nullopt},
      {"both empty", "", "", std::nullopt},
      {"non-ASCII as UTF-8", "J\xC3\xBCrgen", "\xE2\x82\xAC", "Basic SsO8cmdlbjrigqw="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh recorder for each case keeps LastRequest from returning the request of an earlier
    // one.
    Recorder recorder = StatusRecorder();
    ExternalEventRestControllerApi api(recorder.client, WithCredentials(c.username, c.password), nullptr);
    api.SaveWithHttpInfo("steam", Purchase());
    const auto request = recorder.handler->LastRequest();
    EXPECT_EQ(HeaderValue(request.Headers, "Authorization"), c.authorization);
    EXPECT_EQ(HeaderValue(request.Headers, "X-GAME-ID"), std::nullopt);
    // Checked before the content is dereferenced; the body must be the same whatever the
    // credentials.
    ASSERT_TRUE(request.Content.has_value());
    EXPECT_EQ(request.Content->Bytes, kPurchaseBody);
  }
}

// As the facade builds it: no user name or password, so storing sends no Authorization at all.
TEST_F(ExternalEventApiTest, FacadeEndpointSavesWithoutAnyAuthorization) {
  Recorder recorder = StatusRecorder();
  ExternalEventRestControllerApi api(recorder.client, FacadeConfiguration<Traits>(server_.BaseUrl(), "tok"), nullptr);

  engine::RunToCompletion(api.SaveWithHttpInfoAsync("steam", Purchase()));

  // The bearer token "tok" and the game id are configured but must not appear. Content-Type is not
  // in this list because it belongs to the content's headers.
  EXPECT_EQ(HeaderNames(recorder.handler->LastRequest()), (std::vector<std::string>{"User-Agent", "Accept"}));
}

// No route is registered, since each call has to fail inside the client; the final count proves
// that nothing reached the server.
TEST_F(ExternalEventApiTest, MissingParametersFailBeforeSending) {
  ExternalEventRestControllerApi api(WithCredentials("u", "p"));
  const std::string findMessage =
      "Missing required parameter 'externalPlatformName' when calling "
      "ExternalEventRestControllerApi->FindExternalEvents";
  const std::string savePlatform =
      "Missing required parameter 'externalPlatformName' when calling ExternalEventRestControllerApi->Save";
  const std::string saveRecord =
      "Missing required parameter 'externalEventRequest' when calling ExternalEventRestControllerApi->Save";
  struct Case {
    std::function<void()> call;
    // A reference, so the message strings above must outlive the table.
    const std::string& message;
  };
  // All forms report the plain operation name, without "Async" or "WithHttpInfo". When both
  // arguments of Save are missing, the platform name is reported, so it is checked first.
  const std::vector<Case> cases = {
      {[&] { api.FindExternalEvents(std::nullopt); }, findMessage},
      {[&] { api.FindExternalEventsWithHttpInfo(std::nullopt); }, findMessage},
      {[&] { engine::RunToCompletion(api.FindExternalEventsAsync(std::nullopt)); }, findMessage},
      {[&] { engine::RunToCompletion(api.FindExternalEventsWithHttpInfoAsync(std::nullopt)); }, findMessage},
      {[&] { api.Save(std::nullopt, std::nullopt); }, savePlatform},
      {[&] { api.SaveWithHttpInfo(std::nullopt, Purchase()); }, savePlatform},
      {[&] { api.Save("steam", std::nullopt); }, saveRecord},
      {[&] { engine::RunToCompletion(api.SaveAsync("steam", std::nullopt)); }, saveRecord},
      {[&] { engine::RunToCompletion(api.SaveWithHttpInfoAsync(std::nullopt, std::nullopt)); }, savePlatform},
  };
  for (const Case& c : cases) {
    const auto error = ErrorOf<ApiException>(c.call);
    ASSERT_TRUE(error.has_value());
    // This 400 is made by the client itself, not taken from an answer.
    EXPECT_EQ(error->ErrorCode(), 400);
    EXPECT_EQ(error->what(), c.message);
  }
  EXPECT_EQ(server_.Count(), 0U);
}

// Separates a missing member from a null one: without "createdAt" the whole list is refused, while
// "platform": null is accepted and becomes an empty optional.
TEST_F(ExternalEventApiTest, AnswersAreDecodedStrictly) {
  Json missingDate = Json::parse(kStoredEvent);
  missingDate.erase("createdAt");
  Json nullPlatform = Json::parse(kStoredEvent);
  nullPlatform["platform"] = nullptr;
  server_.Route("GET", "/v1/events/missing", Reply::Json(200, Json::array({missingDate}).dump()));
  server_.Route("GET", "/v1/events/null", Reply::Json(200, Json::array({nullPlatform}).dump()));
  server_.Route("GET", "/v1/events/none", Reply::Json(200, "[]"));
  // A status without "message" is incomplete and must be refused, although "success" is there.
  server_.Route("POST", "/v1/events/broken", Reply::Json(200, R"({"success":true})"));
  ExternalEventRestControllerApi api(WithCredentials("u", "p"));

  const auto missing = ErrorOf<ApiException>([&] { api.FindExternalEvents("missing"); });
  ASSERT_TRUE(missing.has_value());
  // The server answered 200; the 500 stands for an answer the client could not decode.
  EXPECT_EQ(missing->ErrorCode(), 500);
  EXPECT_NE(std::string(missing->what()).find("createdAt"), std::string::npos) << missing->what();

  const auto decoded = api.FindExternalEvents("null");
  ASSERT_EQ(decoded.size(), 1U);
  EXPECT_FALSE(decoded[0].Platform.has_value());
  EXPECT_TRUE(api.FindExternalEvents("none").empty());

  const auto broken = ErrorOf<ApiException>([&] { engine::RunToCompletion(api.SaveAsync("broken", Purchase())); });
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(broken->ErrorCode(), 500);
}

// The exception carries the HTTP status as its code and the body twice: behind "Error calling" and
// the operation name in the message, and unchanged as the error content.
TEST_F(ExternalEventApiTest, ErrorStatusRaisesApiExceptionWithTheBody) {
  server_.Route("POST", "/v1/events/steam", Reply::Text(404, "unknown platform"));
  server_.Route("GET", "/v1/events/steam", Reply::Text(403, "forbidden"));
  ExternalEventRestControllerApi api(WithCredentials("u", "p"));

  const auto save = ErrorOf<ApiException>([&] { api.SaveWithHttpInfo("steam", Purchase()); });
  ASSERT_TRUE(save.has_value());
  EXPECT_EQ(save->ErrorCode(), 404);
  EXPECT_STREQ(save->what(), "Error calling Save: unknown platform");
  EXPECT_EQ(save->ErrorContent(), "unknown platform");

  const auto find = ErrorOf<ApiException>([&] { engine::RunToCompletion(api.FindExternalEventsAsync("steam")); });
  ASSERT_TRUE(find.has_value());
  EXPECT_EQ(find->ErrorCode(), 403);
  EXPECT_STREQ(find->what(), "Error calling FindExternalEvents: forbidden");

  // Without a factory the status comes back with no data.
  api.SetExceptionFactory(nullptr);
  // The 403 that raised an exception above now arrives as an ordinary response, so the caller has
  // to look at the status.
  const auto response = api.FindExternalEventsWithHttpInfo("steam");
  EXPECT_EQ(response.StatusCode(), 403);
  EXPECT_TRUE(response.Data().empty());
}

// Credentials travel in the Authorization header and nowhere else: not in error messages, not in
// the time-out's message.
TEST_F(ExternalEventApiTest, CredentialsNeverAppearInMessages) {
  const std::string password = "hunter2-password";
  const std::string token = "tok-ext";
  // The encoded form is searched for as well, because a leaked header would not contain the
  // password in readable form.
  const std::string basic = Velmo::Client::ClientUtils::Base64Encode("user:" + password);
  server_.Route("POST", "/v1/events/steam", Reply::Text(401, "bad credentials"));
  Reply never;
  // This route gives no answer, so the call can end only by the time-out set below.
  never.Never = true;
  server_.Route("GET", "/v1/events/slow", never);
  auto configuration = WithCredentials("user", password);
  configuration->SetTimeout(std::chrono::seconds(2));
  ExternalEventRestControllerApi api(configuration);

  // Save uses the Basic credentials and the find call the bearer token, so the two messages
  // between them could expose either kind.
  std::vector<std::string> messages;
  if (auto e = ErrorOf<ApiException>([&] { api.Save("steam", Purchase()); })) messages.push_back(e->what());
  if (auto e = ErrorOf<Velmo::Client::TaskCanceledError>(
          [&] { engine::RunToCompletion(api.FindExternalEventsAsync("slow")); }))
    messages.push_back(e->what());
  server_.Release();

  // Guards the index below and makes sure that both calls really failed; with no messages the loop
  // would check nothing.
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_EQ(messages[1], "[GET] " + server_.BaseUrl() + "/v1/events/slow was timeout.");
  for (const std::string& message : messages) {
    SCOPED_TRACE(message);
    EXPECT_EQ(message.find(password), std::string::npos);
    EXPECT_EQ(message.find(basic), std::string::npos);
    EXPECT_EQ(message.find(token), std::string::npos);
  }
}

}  // namespace
