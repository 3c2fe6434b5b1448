/*
 * Checks the endpoint that posts level progress, with and without the vendor ad id, from its
 * constructors to its failures. Each operation has a blocking and a task form, with or without the
 * whole response, and the tests expect the same request and errors from them. Requests go to the
 * fixture's server_, which needs its route before the call, or to a Recorder that keeps them as
 * built. The configuration decides the game id header and bearer token, and is fixed once the
 * endpoint is built.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/events/level/ProgressLogRestControllerV2Api.h"
#include "platform/engine/Task.h"
#include "tests/api/events/EventClientTestSupport.h"

namespace progress_log_rest_controller_v2_api_test {

using events_test::EventEndpointTest;
using events_test::FacadeConfiguration;
using testing_support::ErrorOf;
using testing_support::HeaderNames;
using testing_support::HeaderValue;
using testing_support::Recorder;
using testing_support::Reply;
using Velmo::BLevelApi::Api::ProgressLogRestControllerV2Api;
using Velmo::BLevelApi::Client::ApiException;
using Velmo::BLevelApi::Client::Configuration;
using Velmo::BLevelApi::Client::Traits;
using Velmo::BLevelApi::Model::ProgressLogRequest;
using Velmo::BLevelApi::Model::ProgressLogWithoutAdIdsRequest;
using Velmo::Client::Uuid;

// The campaign is empty but set, so the expected body contains "campaign":"".
ProgressLogRequest WonGame() {
  return ProgressLogRequest(12, ProgressLogRequest::LevelTypeEnum::TYPE1, ProgressLogRequest::PlatformEnum::ANDROID,
                            "Organic", "", "chan", "adjust-device", "vendor-ad-id", "2.3.0",
                            *Uuid::Parse("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"));
}

// Here the campaign is unset and the offer id is left to its default, so neither appears in the
// expected body.
ProgressLogWithoutAdIdsRequest WonGameWithoutAdIds() {
  return ProgressLogWithoutAdIdsRequest(12, ProgressLogWithoutAdIdsRequest::LevelTypeEnum::TYPE1,
                                        ProgressLogWithoutAdIdsRequest::PlatformEnum::ANDROID, "Organic", std::nullopt,
                                        "chan", "adjust-device", "2.3.0");
}

class ProgressLogApiTest : public EventEndpointTest {
 protected:
  // The token is optional so that a test can name its own; the game id prefix comes from the
  // shared helper.
  std::shared_ptr<Configuration> Facade(std::optional<std::string> token = "tok-1") {
    return FacadeConfiguration<Traits>(server_.BaseUrl(), std::move(token));
  }
};

// The road of a won game: the task form with the whole response, on the facade's configuration.
TEST_F(ProgressLogApiTest, SubmitProgressPostsTheRecordWithGameIdAndBearerToken) {
  // The answer is plain text, not JSON: this operation returns a string, so the body is passed
  // through as it is.
  server_.Route("POST", "/v2/progress", Reply::Text(200, "accepted"));
  ProgressLogRestControllerV2Api api(Facade());

  auto response = engine::RunToCompletion(api.SubmitProgressWithHttpInfoAsync(WonGame()));

  EXPECT_EQ(response.StatusCode(), 200);
  EXPECT_EQ(response.Data(), "accepted");
  EXPECT_EQ(response.RawContent(), "accepted");
  // One call must lead to exactly one request.
  ASSERT_EQ(server_.Count(), 1U);
  const auto request = server_.Last();
  EXPECT_EQ(request.Method, "POST");
  EXPECT_EQ(request.Target, "/v2/progress");
  EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(request.Header("Accept"), "application/json");
  EXPECT_EQ(request.Header("X-GAME-ID"), "game-7");  // the server trims the trailing blank
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(request.Header("User-Agent"), events_test::kUserAgentB);
  EXPECT_EQ(request.Body,
            R"({"levelType":"TYPE_1","platform":"ANDROID","level":12,"network":"Organic","campaign":"",)"
            R"("channel":"chan","deviceId":"adjust-device","vendorAdId":"vendor-ad-id","appVersion":"2.3.0",)"
            R"("offerId":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"})");
}

// The quotes in the answer are part of the result: a string result is the raw body and is not
// decoded as JSON, or the test would see ok without quotes.
TEST_F(ProgressLogApiTest, WithoutAdIdsGoesToItsOwnPathWithoutTheVendorId) {
  server_.Route("POST", "/v2/progress/without-ad-ids", Reply::Text(200, "\"ok\""));
  ProgressLogRestControllerV2Api api(Facade());

  EXPECT_EQ(api.SubmitProgressWithoutAdIds(WonGameWithoutAdIds()), "\"ok\"");

  const auto request = server_.Last();
  EXPECT_EQ(request.Method, "POST");
  EXPECT_EQ(request.Target, "/v2/progress/without-ad-ids");
  EXPECT_EQ(request.Header("X-GAME-ID"), "game-7");
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok-1");
  // Optional members that were not set are missing altogether, rather than sent as null.
  EXPECT_EQ(request.Body, R"({"levelType":"TYPE_1","platform":"ANDROID","level":12,"network":"Organic",)"
                          R"("channel":"chan","deviceId":"adjust-device","appVersion":"2.3.0"})");
}

// Byte-exact request as the runtime builds it: header order and the game id's trailing blank.
TEST_F(ProgressLogApiTest, BuiltRequestHasHeadersInOrderAndGameIdWithTrailingBlank) {
  // With no handler given, the recorder's own answer is enough here, since the test looks only at
  // the request.
  Recorder recorder;
  ProgressLogRestControllerV2Api api(recorder.client, Facade(), nullptr);

  api.SubmitProgress(WonGame());

  const auto request = recorder.handler->LastRequest();
  EXPECT_EQ(request.Method, "POST");
  EXPECT_EQ(request.RequestUri, server_.BaseUrl() + "/v2/progress");
  EXPECT_EQ(HeaderNames(request), (std::vector<std::string>{"User-Agent", "Accept", "X-GAME-ID", "Authorization"}));
  // No server has trimmed the value at this point, so the blank between prefix and absent key is
  // still there.
  EXPECT_EQ(HeaderValue(request.Headers, "X-GAME-ID"), "game-7 ");
  EXPECT_EQ(HeaderValue(request.Headers, "Authorization"), "Bearer tok-1");
  ASSERT_TRUE(request.Content.has_value());
  // Content-Type is kept with the content, which is why it is not in the list of header names
  // above.
  EXPECT_EQ(HeaderValue(request.Content->Headers, "Content-Type"), "application/json; charset=utf-8");
}

// The game id header is prefix, blank, key: "game-7" and "k-1" give "game-7 k-1". Without a prefix
// it is the key alone, and without either there is no header.
TEST_F(ProgressLogApiTest, KeyHeaderAndBearerTokenFollowTheConfiguration) {
  struct Case {
    const char* name;
    std::optional<std::string> key;
    std::optional<std::string> prefix;
    std::optional<std::string> token;
    // For both expected headers, nothing means that the header must be absent.
    std::optional<std::string> gameIdHeader;
    std::optional<std::string> authorization;
  };
  // An empty token counts as no token, so it does not produce a bare "Bearer ".
  const std::vector<Case> cases = {
      {"neither key nor prefix", std::nullopt, std::nullopt, "t", std::nullopt, "Bearer t"},
      {"key alone", "k-1", std::nullopt, "t", "k-1", "Bearer t"},
      {"prefix and key", "k-1", "game-7", "t", "game-7 k-1", "Bearer t"},
      {"prefix alone", std::nullopt, "game-7", "t", "game-7 ", "Bearer t"},
      {"null token", std::nullopt, "game-7", std::nullopt, "game-7 ", std::nullopt},
      {"empty token", std::nullopt, "game-7", "", "game-7 ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a blank configuration instead of Facade(), which would already bring a game id
    // prefix and spoil the rows without one.
    auto configuration = std::make_shared<Configuration>();
    configuration->SetBasePath(server_.BaseUrl());
    // Added only when present, because an empty entry is not the same as no entry: an empty prefix
    // could still put a blank before the key.
    if (c.key) configuration->AddApiKey("X-GAME-ID", *c.key);
    if (c.prefix) configuration->AddApiKeyPrefix("X-GAME-ID", *c.prefix);
    configuration->SetAccessToken(c.token);
    Recorder recorder;
    ProgressLogRestControllerV2Api api(recorder.client, configuration, nullptr);
    // An empty record keeps the body down to "{}", so the rows differ in nothing but their
    // headers.
    api.SubmitProgressWithoutAdIds(ProgressLogWithoutAdIdsRequest());
    const auto request = recorder.handler->LastRequest();
    EXPECT_EQ(HeaderValue(request.Headers, "X-GAME-ID"), c.gameIdHeader);
    EXPECT_EQ(HeaderValue(request.Headers, "Authorization"), c.authorization);
    EXPECT_EQ(request.Content->Bytes, "{}");
  }
}

// The four forms must raise the same exception with the same operation name, whichever one the
// caller uses.
TEST_F(ProgressLogApiTest, ErrorStatusBecomesTheCopysApiExceptionInEveryForm) {
  server_.Route("POST", "/v2/progress/without-ad-ids", Reply::Text(500, "db down"));
  ProgressLogRestControllerV2Api api(Facade());
  const std::vector<std::function<void()>> forms = {
      [&] { api.SubmitProgressWithoutAdIds(WonGameWithoutAdIds()); },
      [&] { api.SubmitProgressWithoutAdIdsWithHttpInfo(WonGameWithoutAdIds()); },
      [&] { engine::RunToCompletion(api.SubmitProgressWithoutAdIdsAsync(WonGameWithoutAdIds())); },
      [&] { engine::RunToCompletion(api.SubmitProgressWithoutAdIdsWithHttpInfoAsync(WonGameWithoutAdIds())); },
  };
  for (std::size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(i);
    const auto error = ErrorOf<ApiException>(forms[i]);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), 500);
    EXPECT_STREQ(error->what(), "Error calling SubmitProgressWithoutAdIds: db down");
    EXPECT_EQ(error->ErrorContent(), "db down");
    // Stops the test before the header map is dereferenced.
    ASSERT_NE(error->Headers(), nullptr);
    EXPECT_TRUE(error->Headers()->ContainsKey("Content-Type"));
    // The failure comes from the answer's status, so there is no underlying exception to pass on.
    EXPECT_EQ(error->InnerException(), nullptr);
  }
  // Four forms, four requests: an error status is not retried.
  EXPECT_EQ(server_.Count(), forms.size());
}

// A JSON error body is put into the message as it stands, without being decoded. The 400 here
// comes from the server, and the text tells it from the client's own 400 for a missing record.
TEST_F(ProgressLogApiTest, SubmitProgressErrorNamesItsOperation) {
  server_.Route("POST", "/v2/progress", Reply::Json(400, R"({"error":"level"})"));
  ProgressLogRestControllerV2Api api(Facade());

  const auto error = ErrorOf<ApiException>([&] { engine::RunToCompletion(api.SubmitProgressAsync(WonGame())); });

  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->ErrorCode(), 400);
  EXPECT_STREQ(error->what(), R"(Error calling SubmitProgress: {"error":"level"})");
  EXPECT_EQ(error->ErrorContent(), R"({"error":"level"})");
}

// The check happens in the client, so no route is set up and the count at the end must still be
// zero.
TEST_F(ProgressLogApiTest, MissingRecordFailsBeforeSendingInEveryForm) {
  ProgressLogRestControllerV2Api api(Facade());
  const std::string progress =
      "Missing required parameter 'progressLogRequest' when calling ProgressLogRestControllerV2Api->SubmitProgress";
  const std::string withoutAdIds =
      "Missing required parameter 'progressLogWithoutAdIdsRequest' when calling "
      "ProgressLogRestControllerV2Api->SubmitProgressWithoutAdIds";
  struct Case {
    std::function<void()> call;
    // Refers to one of the two strings above, which therefore have to live as long as the table.
    const std::string& message;
  };
  // Every form is listed for both operations, since each must name its own parameter and the
  // operation without a form suffix.
  const std::vector<Case> cases = {
      {[&] { api.SubmitProgress(std::nullopt); }, progress},
      {[&] { api.SubmitProgressWithHttpInfo(std::nullopt); }, progress},
      {[&] { engine::RunToCompletion(api.SubmitProgressAsync(std::nullopt)); }, progress},
      {[&] { engine::RunToCompletion(api.SubmitProgressWithHttpInfoAsync(std::nullopt)); }, progress},
      {[&] { api.SubmitProgressWithoutAdIds(std::nullopt); }, withoutAdIds},
      {[&] { api.SubmitProgressWithoutAdIdsWithHttpInfo(std::nullopt); }, withoutAdIds},
      {[&] { engine::RunToCompletion(api.SubmitProgressWithoutAdIdsAsync(std::nullopt)); }, withoutAdIds},
      {[&] { engine::RunToCompletion(api.SubmitProgressWithoutAdIdsWithHttpInfoAsync(std::nullopt)); }, withoutAdIds},
  };
  for (const Case& c : cases) {
    const auto error = ErrorOf<ApiException>(c.call);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), 400);
    EXPECT_EQ(error->what(), c.message);
  }
  // The task forms only fail once awaited: making the task throws nothing.
  auto task = api.SubmitProgressAsync(std::nullopt);
  // The task is moved into the runner, which takes it over; the exception surfaces here and not
  // where the task was made.
  EXPECT_THROW(engine::RunToCompletion(std::move(task)), ApiException);
  EXPECT_EQ(server_.Count(), 0U);
}

// Without the factory the caller gets the 503 as a value: the decoded data is empty, and the
// server's text is found only in the raw content.
TEST_F(ProgressLogApiTest, WithoutExceptionFactoryAnErrorStatusComesBackAsResponse) {
  server_.Route("POST", "/v2/progress", Reply::Text(503, "later"));
  ProgressLogRestControllerV2Api api(Facade());
  api.SetExceptionFactory(nullptr);

  auto response = api.SubmitProgressWithHttpInfo(WonGame());

  EXPECT_EQ(response.StatusCode(), 503);
  EXPECT_EQ(response.Data(), "");
  EXPECT_EQ(response.RawContent(), "later");
}

// The endpoint merged the configuration when it was built: a later token does not reach it.
TEST_F(ProgressLogApiTest, EndpointKeepsTheTokenOfItsConstruction) {
  server_.Route("POST", "/v2/progress", Reply::Text(200, ""));
  auto configuration = Facade("first");
  ProgressLogRestControllerV2Api api(configuration);
  // Changes the caller's object after construction; the request below must still carry "Bearer
  // first".
  configuration->SetAccessToken("second");

  api.SubmitProgress(WonGame());

  EXPECT_EQ(server_.Last().Header("Authorization"), "Bearer first");
  EXPECT_EQ(api.GetBasePath(), server_.BaseUrl());
}

// The test sets no time-out of its own. A missing answer is reported as a TaskCanceledError, not
// as an ApiException, because there is no status to report.
TEST_F(ProgressLogApiTest, NoAnswerWithinTheDefaultTimeoutIsATaskCancelledError) {
  Reply never;
  never.Never = true;
  server_.Route("POST", "/v2/progress", never);
  ProgressLogRestControllerV2Api api(Facade("secret-token"));
  // Read before the call so that the wait can be measured; the check below accepts 99 to 101 on
  // this clock.
  const double start = Now();

  const auto error = ErrorOf<Velmo::Client::TaskCanceledError>(
      [&] { engine::RunToCompletion(api.SubmitProgressWithHttpInfoAsync(WonGame())); });

  ASSERT_TRUE(error.has_value());
  // The text names the method and the full address only, so the token is not part of it.
  EXPECT_EQ(std::string(error->what()), "[POST] " + server_.BaseUrl() + "/v2/progress was timeout.");
  EXPECT_NEAR(Now() - start, 100.0, 1.0);
  server_.Release();
}

// Each constructor has to refuse a missing argument and name it, so that the caller can tell which
// one was null.
TEST_F(ProgressLogApiTest, ConstructorsCheckTheirArguments) {
  using Velmo::Client::ArgumentNullError;
  // Returns the reported parameter name, or "-" when no ArgumentNullError came, so that a missing
  // exception shows as a plain mismatch.
  auto nameOf = [](auto make) {
    const auto error = ErrorOf<ArgumentNullError>(make);
    return error ? error->ParamName() : std::string("-");
  };
  EXPECT_EQ(nameOf([] { ProgressLogRestControllerV2Api(std::shared_ptr<const Configuration>()); }), "configuration");
  // Client and configuration are both null here, and the configuration is the one reported.
  EXPECT_EQ(nameOf([] { ProgressLogRestControllerV2Api(nullptr, std::shared_ptr<const Configuration>(), nullptr); }),
            "configuration");
  // This overload takes a base path instead of a configuration; with a valid path the null client
  // is what remains to be refused.
  EXPECT_EQ(
      nameOf([&] { ProgressLogRestControllerV2Api(nullptr, std::optional<std::string>(server_.BaseUrl()), nullptr); }),
      "client");
  // An empty base path is a different error from a null argument: an ArgumentError whose whole
  // message is checked.
  const auto empty = ErrorOf<Velmo::Client::ArgumentError>([] { ProgressLogRestControllerV2Api(std::string()); });
  ASSERT_TRUE(empty.has_value());
  EXPECT_STREQ(empty->what(), "basePath cannot be empty");
  // Built without arguments, the endpoint falls back to the default base path of its API's traits.
  EXPECT_EQ(ProgressLogRestControllerV2Api().GetBasePath(), Traits::DefaultBasePath());
}

// Built from ready clients, the endpoint owns nothing: Dispose leaves the client working.
TEST_F(ProgressLogApiTest, EndpointFromReadyClientsDisposesNothing) {
  server_.Route("POST", "/v2/progress", Reply::Text(200, "fine"));
  // One client serves as both client arguments of the constructor below, and the test keeps its
  // own reference to it.
  auto client = std::make_shared<Velmo::BLevelApi::Client::ApiClient>(server_.BaseUrl());
  // A null first configuration is accepted by the merge, so the facade's values come through
  // alone.
  auto configuration = Configuration::MergeConfigurations(nullptr, Facade());
  ProgressLogRestControllerV2Api api(client, client, configuration);
  // The accessor reports a client the endpoint made for itself, and there is none in this case.
  EXPECT_EQ(api.ApiClient(), nullptr);

  api.Dispose();

  // Called after Dispose on purpose: a closed client could not deliver this answer.
  EXPECT_EQ(api.SubmitProgress(WonGame()), "fine");
  // The same object, not an equal copy: this constructor keeps the configuration it is given.
  EXPECT_EQ(api.Configuration(), configuration);
}

}  // namespace
