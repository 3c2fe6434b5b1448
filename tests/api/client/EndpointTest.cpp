/*
 * Drives the generated endpoint classes against a loopback server held by the fixture, or against
 * a recorder where the request as built is of interest. A test sets up routes, creates an API from
 * one of the fixture's configurations, makes the call and then reads what arrived. Synchronous
 * calls return or throw directly; asynchronous ones give a task, which RunToCompletion drives to
 * its result and FailureOf to its exception. Further tests cover how constructors choose and own
 * their client, what a later change of configuration affects, and tasks that outlive their
 * endpoint.
 */
#include <gtest/gtest.h>

#include <memory>

#include "api/game/DeletionRequestsApi.h"
#include "tests/api/client/TestClients.h"
#include "tests/support/ClientTestSupport.h"

namespace {

using namespace std::chrono_literals;
using testing_support::FailureOf;
using testing_support::Reply;
using Velmo::BGameApi::Api::DeletionRequestsApi;
using GameConfiguration = Velmo::BGameApi::Client::Configuration;
using GameException = Velmo::BGameApi::Client::ApiException;
using Velmo::TestB::Api::ProfilesApi;
using Velmo::TestB::Model::Profile;

constexpr const char* kId = "3f2b8c1e-8a4d-4c1b-9e2f-0123456789ab";

// The base class supplies server_ and the ServerConfiguration helper, whose result leads calls to
// that server. There are two helpers because each API accepts only its own copy's configuration
// type. They return pointers to non-const, so a test can still alter the configuration before
// handing it over.
class EndpointTest : public testing_support::LoopbackEndpointTest {
 protected:
  // As the session layer builds it: the defaults, a token and the game-id prefix.
  std::shared_ptr<GameConfiguration> SessionConfig(std::optional<std::string> token = "tok",
                                                   std::optional<std::string> gameId = "G1") {
    return ServerConfiguration<GameConfiguration>(std::move(token), std::move(gameId));
  }
  std::shared_ptr<Velmo::TestB::Client::Configuration> ProfileConfig() {
    return ServerConfiguration<Velmo::TestB::Client::Configuration>("tok", "G1");
  }
};

TEST_F(EndpointTest, CreateDeletionRequestPostsWithTheIdentityHeadersAndReturnsTheId) {
  server_.Route("POST", "/v1/deletion-requests", Reply::Json(201, std::string(R"({"id":")") + kId + R"("})"));
  DeletionRequestsApi api(SessionConfig());

  auto response = engine::RunToCompletion(api.CreateDeletionRequestAsync());

  // The result is an optional, so its presence is asserted before it is dereferenced.
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->Id.ToString(), kId);
  auto request = server_.Last();
  EXPECT_EQ(request.Method, "POST");
  EXPECT_EQ(request.Target, "/v1/deletion-requests");
  EXPECT_EQ(request.Body, "");
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok");
  EXPECT_EQ(request.Header("Accept"), "application/json");
  EXPECT_EQ(request.Header("User-Agent"), "Velmo-Client-Generator/1.0.0/cpp");
  // The server trims values; the exact "G1 " is checked on the built request below.
  EXPECT_EQ(request.Header("X-GAME-ID"), "G1");
  // Exactly the built headers reach the wire: nothing of the HTTP library's own.
  std::set<std::string> names;
  // The set sorts the names and drops repeats, so the comparison is about which headers arrive,
  // not their order or number.
  for (const auto& [name, value] : request.Headers) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{"Accept", "Authorization", "Content-Length", "Host", "User-Agent", "X-GAME-ID"}));
  // The empty body is still announced with a length of 0.
  EXPECT_EQ(request.Header("Content-Length"), "0");

  // The synchronous forms do the same.
  EXPECT_EQ(api.CreateDeletionRequest()->Id.ToString(), kId);
  EXPECT_EQ(api.CreateDeletionRequestWithHttpInfo().StatusCode(), 201);
}

TEST_F(EndpointTest, IdentityHeadersAreSentOnlyWhenTheConfigurationYieldsValues) {
  // One recorder serves all rows, and each row reads only its latest request. No server is
  // involved, so header values are seen exactly as built, trailing space included.
  auto recorder = testing_support::Recorder::Answering(std::string(R"({"id":")") + kId + R"("})", 201);
  // The expected strings also fix the header order. An empty token counts as none: the third row
  // has no Authorization header yet keeps the game id. The id is sent as a prefix without a key,
  // which gives "G1 " with its space.
  const struct {
    std::optional<std::string> token;
    std::optional<std::string> gameId;
    const char* headers;
  } cases[] = {
      {"tok", "G1", "User-Agent,Accept,X-GAME-ID=G1 ,Authorization=Bearer tok"},
      {std::nullopt, std::nullopt, "User-Agent,Accept"},
      {"", "G1", "User-Agent,Accept,X-GAME-ID=G1 "},
      {"tok", std::nullopt, "User-Agent,Accept,Authorization=Bearer tok"},
  };
  for (const auto& c : cases) {
    DeletionRequestsApi api(std::make_shared<http::HttpClient>(recorder.handler), SessionConfig(c.token, c.gameId),
                            nullptr);
    api.CreateDeletionRequest();
    std::string headers;
    for (const auto& [name, value] : recorder.handler->LastRequest().Headers) {
      headers += (headers.empty() ? "" : ",") + name;
      // Values are appended only for the identity headers; the other two are listed by name.
      if (name != "User-Agent" && name != "Accept") headers += "=" + value;
    }
    EXPECT_EQ(headers, c.headers);
    // An operation without a body has no content at all, which is different from an empty string.
    EXPECT_FALSE(recorder.handler->LastRequest().Content.has_value());
  }
}

TEST_F(EndpointTest, AnErrorStatusBecomesTheCopysApiException) {
  Reply refused = Reply::Json(401, R"({"message":"expired"})");
  // An extra response header, so the test can see that the server's headers travel with the
  // exception.
  refused.Headers = {{"X-Trace", "t9"}};
  server_.Route("POST", "/v1/deletion-requests", refused);
  DeletionRequestsApi api(SessionConfig());

  std::exception_ptr failure = FailureOf(api.CreateDeletionRequestAsync());
  // The handler doubles as the type check: an exception of another type would escape it and fail
  // the test.
  try {
    std::rethrow_exception(failure);
  } catch (const GameException& error) {
    EXPECT_EQ(error.ErrorCode(), 401);
    EXPECT_STREQ(error.what(), R"(Error calling CreateDeletionRequest: {"message":"expired"})");
    EXPECT_EQ(error.ErrorContent(), R"({"message":"expired"})");
    ASSERT_NE(error.Headers(), nullptr);
    EXPECT_TRUE(error.Headers()->ContainsKey("X-Trace"));
  }
  EXPECT_THROW(api.CreateDeletionRequest(), GameException);

  // Without a factory every status passes.
  api.SetExceptionFactory(nullptr);
  EXPECT_EQ(engine::RunToCompletion(api.CreateDeletionRequestWithHttpInfoAsync()).StatusCode(), 401);
  // A factory that returns a null pointer has the same effect as no factory: the caller gets the
  // response with its 401.
  api.SetExceptionFactory([](const std::string&, const Velmo::Client::IApiResponse&) { return std::exception_ptr(); });
  EXPECT_EQ(api.CreateDeletionRequestWithHttpInfo().StatusCode(), 401);
}

TEST_F(EndpointTest, ARedirectIsNotFollowedAndGivesNoModelAsSuccess) {
  Reply redirect = Reply::Json(302, "");
  // The target would answer 201 with a valid id, so a followed redirect would show up as a success
  // and as a second request.
  redirect.Headers = {{"Location", server_.BaseUrl() + "/elsewhere"}};
  server_.Route("POST", "/v1/deletion-requests", redirect);
  server_.Route("POST", "/elsewhere", Reply::Json(201, std::string(R"({"id":")") + kId + R"("})"));
  DeletionRequestsApi api(SessionConfig());

  // The response form shows the answer as it is; the result form refuses the missing body.
  EXPECT_EQ(api.CreateDeletionRequestWithHttpInfo().StatusCode(), 302);
  // 302 lies below 400, so the default factory lets it pass. The exception arises afterwards, when
  // the empty body yields no model, and it takes over the response's status.
  try {
    std::rethrow_exception(FailureOf(api.CreateDeletionRequestAsync()));
  } catch (const GameException& error) {
    EXPECT_EQ(error.ErrorCode(), 302);
  }
  for (const auto& request : server_.Received()) EXPECT_NE(request.Path, "/elsewhere");
}

TEST_F(EndpointTest, AMissingRequiredParameterFailsBeforeSendingThroughTheTask) {
  ProfilesApi api(ProfileConfig());
  const std::string message = "Missing required parameter 'userId' when calling ProfilesApi->GetProfile";
  // The 400 is made by the client itself; the request count at the end shows that the server was
  // never asked.
  try {
    api.GetProfile(std::nullopt);
    ADD_FAILURE();
  } catch (const Velmo::TestB::Client::ApiException& error) {
    EXPECT_EQ(error.ErrorCode(), 400);
    EXPECT_EQ(error.what(), message);
  }
  // The asynchronous call itself returns normally; its task carries the error.
  engine::Task<std::optional<Profile>> task = api.GetProfileAsync(std::nullopt);
  // If the call had thrown by itself, the exception would have escaped above this block and failed
  // the test.
  try {
    std::rethrow_exception(FailureOf(std::move(task)));
  } catch (const Velmo::TestB::Client::ApiException& error) {
    EXPECT_EQ(error.ErrorCode(), 400);
    EXPECT_EQ(error.what(), message);
  }
  EXPECT_THROW(api.SaveProfile(std::nullopt), Velmo::TestB::Client::ApiException);
  // Covers all three calls, the two for reading and the one for saving.
  EXPECT_EQ(server_.Count(), 0u);
}

TEST_F(EndpointTest, PathQueryAndBodyReachTheServer) {
  // The route is given with a plain space, while the recorded target keeps the encoded form.
  server_.Route("GET", "/v1/profiles/a b", Reply::Json(200, R"({"name":"ann","level":4})"));
  server_.Route("POST", "/v1/profiles", Reply::Text(200, "saved"));
  ProfilesApi api(ProfileConfig());

  std::optional<Profile> profile = engine::RunToCompletion(api.GetProfileAsync("a b", "x y"));
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(profile->Level, 4);
  // The space becomes %20 in the query as well as in the path, not a plus sign.
  EXPECT_EQ(server_.Last().Target, "/v1/profiles/a%20b?fields=x%20y");
  // Leaving out the optional argument drops the whole query, question mark included.
  api.GetProfile("a b");
  EXPECT_EQ(server_.Last().Target, "/v1/profiles/a%20b");

  // A string result is the response text as it came, while the profile goes out as JSON with its
  // members in the order name, level.
  EXPECT_EQ(engine::RunToCompletion(api.SaveProfileAsync(Profile("bo", 1))), "saved");
  auto request = server_.Last();
  EXPECT_EQ(request.Body, R"({"name":"bo","level":1})");
  EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(request.Header("X-GAME-ID"), "G1");
}

TEST_F(EndpointTest, AnEndpointReleasedBeforeItsTaskIsAwaitedStillCompletesTheCall) {
  server_.Route("GET", "/v1/profiles/ann", Reply::Json(200, R"({"name":"ann","level":2})"));
  server_.Route("GET", "/v1/profiles/bo", Reply::Json(404, "gone"));
  // Declared outside the block so that the tasks live longer than the endpoint that fills them.
  engine::Task<std::optional<Profile>> found;
  engine::Task<std::optional<Profile>> missing;
  engine::Task<std::optional<Profile>> refused;
  {
    // The endpoint is destroyed at the end of this block, before any task is awaited. Each task
    // therefore has to keep what it still needs: the client for the exchange, the configuration
    // for the headers and the exception factory for the 404.
    auto api = std::make_unique<ProfilesApi>(ProfileConfig());
    found = api->GetProfileAsync("ann");
    missing = api->GetProfileAsync("bo");
    refused = api->GetProfileAsync(std::nullopt);
  }
  auto profile = engine::RunToCompletion(std::move(found));
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(profile->Level, 2);
  // The game id comes from the configuration, so its arrival shows that this was still available.
  EXPECT_EQ(server_.Last().Header("X-GAME-ID"), "G1");
  try {
    std::rethrow_exception(FailureOf(std::move(missing)));
  } catch (const Velmo::TestB::Client::ApiException& error) {
    EXPECT_EQ(error.ErrorCode(), 404);
    EXPECT_STREQ(error.what(), "Error calling GetProfile: gone");
  }
  // The error of the missing argument is carried by the task and survives the endpoint too.
  try {
    std::rethrow_exception(FailureOf(std::move(refused)));
  } catch (const Velmo::TestB::Client::ApiException& error) {
    EXPECT_EQ(error.ErrorCode(), 400);
  }
}

TEST_F(EndpointTest, ConstructorsMergeOverTheGlobalInstanceAndOwnTheirClient) {
  DeletionRequestsApi plain;
  EXPECT_EQ(plain.GetBasePath(), "https://game.api.velmo.games");
  // ASSERT, because the pointer is dereferenced a few lines below. The same object serves the
  // synchronous and the asynchronous role, and it disposes of its HTTP client.
  ASSERT_TRUE(plain.ApiClient());
  EXPECT_EQ(plain.Client(), plain.ApiClient());
  EXPECT_EQ(plain.AsynchronousClient(), plain.ApiClient());
  EXPECT_TRUE(plain.ApiClient()->DisposesClient());

  DeletionRequestsApi based(server_.BaseUrl());
  EXPECT_EQ(based.ApiClient()->BaseUrl(), server_.BaseUrl());

  try {
    // The empty pointer is written with its type to select the constructor that takes a
    // configuration; another one also takes a single argument, the base address.
    DeletionRequestsApi missing(std::shared_ptr<const GameConfiguration>{});
    ADD_FAILURE();
  } catch (const Velmo::Client::ArgumentNullError& error) {
    EXPECT_EQ(error.ParamName(), "configuration");
  }
  try {
    // HTTP client and configuration are both null here, and the error names the configuration.
    DeletionRequestsApi neither(std::shared_ptr<http::HttpClient>{}, std::shared_ptr<const GameConfiguration>{}, nullptr);
    ADD_FAILURE();
  } catch (const Velmo::Client::ArgumentNullError& error) {
    EXPECT_EQ(error.ParamName(), "configuration");
  }
  try {
    // All three arguments are null, so naming "client" shows that it is checked before the
    // configuration.
    DeletionRequestsApi none(std::shared_ptr<Velmo::BGameApi::Client::ApiClient>{}, nullptr,
                             std::shared_ptr<const GameConfiguration>{});
    ADD_FAILURE();
  } catch (const Velmo::Client::ArgumentNullError& error) {
    EXPECT_EQ(error.ParamName(), "client");
  }

  // Given clients: no ApiClient of its own, and Dispose leaves them alone.
  auto shared = std::make_shared<Velmo::BGameApi::Client::ApiClient>(server_.BaseUrl());
  DeletionRequestsApi given(shared, shared, SessionConfig());
  EXPECT_FALSE(given.ApiClient());
  given.Dispose();
  EXPECT_FALSE(shared->HttpClient()->IsDisposed());
}

TEST_F(EndpointTest, ReplacingTheConfigurationChangesHeadersButNotTheAddress) {
  server_.Route("POST", "/v1/deletion-requests", Reply::Json(201, std::string(R"({"id":")") + kId + R"("})"));
  DeletionRequestsApi api(SessionConfig());
  auto replaced = SessionConfig("other-token");
  // The .invalid domain is reserved and never resolves, so a call that used this address would
  // fail. That the server still gets the request shows that the client keeps the address it was
  // built with, while the token is taken from the new configuration.
  replaced->SetBasePath("https://nowhere.invalid");
  api.SetConfiguration(replaced);

  EXPECT_EQ(api.GetBasePath(), "https://nowhere.invalid");
  api.CreateDeletionRequest();
  EXPECT_EQ(server_.Last().Header("Authorization"), "Bearer other-token");
}

// The asynchronous plain form of an operation without a result: nothing runs until it is
// awaited, it completes once the exchange has, and the exchange's failure comes through it.
TEST_F(EndpointTest, AnOperationWithoutAResultCompletesWithTheExchangeAndCarriesItsFailure) {
  using Answer = Velmo::Client::ApiResponse<Velmo::Client::Json>;
  // The using-declaration makes the inherited DoneAsync callable from the test without building an
  // accessor.
  struct Exposed : Velmo::BGameApi::Client::ApiAccessor {
    using ApiAccessor::DoneAsync;
  };
  // A coroutine stores a reference parameter as a reference, so the caller's flag must outlive the
  // task. The lambda has no captures, and that matters: the coroutine's frame would not keep the
  // closure alive for them.
  auto exchange = [](bool& ran, bool fail) -> engine::Task<Answer> {
    ran = true;
    // Thrown inside the coroutine, the exception is kept by the task and appears only when it is
    // awaited. The co_return below makes the lambda a coroutine even on this path.
    if (fail) throw GameException(502, "Error calling Join: down");
    co_return Answer(200, Velmo::Client::Json());
  };
  bool ran = false;
  engine::Task<void> done = Exposed::DoneAsync(exchange(ran, false));
  // Wrapping the exchange must not start it; the flag changes only once the outer task is run.
  EXPECT_FALSE(ran);
  engine::RunToCompletion(std::move(done));
  EXPECT_TRUE(ran);
  const auto error = testing_support::ErrorOf<GameException>(
      [&] { engine::RunToCompletion(Exposed::DoneAsync(exchange(ran, true))); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 502);
}

}  // namespace
