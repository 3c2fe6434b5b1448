/*
 * Checks how token and certificate endpoints turn arguments into a query string or a form body,
 * and how answers become token pairs, raw text or errors. The tests set a route, call through an
 * endpoint object and pass the received request to the fixture's helpers, which insist that the
 * configured token and game id stay out of it. Several tests follow a refresh token through a
 * time-out, a connection failure and the log, where it must not appear. Others cover a task that
 * outlives its endpoint object and the order in which missing arguments are reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "api/client/ClientErrors.h"
#include "api/identity/auth/CertControllerApi.h"
#include "api/identity/auth/TokenControllerApi.h"
#include "tests/api/identity/IdentityEndpointTest.h"

namespace Velmo::BAuthServer::Api {
namespace {

using testing_support::ErrorOf;
using testing_support::Reply;
using Client::ApiException;
using Client::Configuration;
using Client::GlobalConfiguration;
using GlobalBasePath = identity_testing::GlobalBasePath<GlobalConfiguration, Configuration>;

// The answer to the successful token calls in these tests. Its values differ from the tokens that
// are sent, such as "stored.refresh", so a check cannot confuse the two directions.
constexpr const char* kTokenPair = R"({"access_token":"new.access","refresh_token":"new.refresh","expires_in":300})";

// Adds only request checks to the shared fixture. The tests build their endpoint objects
// themselves, from a configuration and without handing over an HTTP client.
class TokenAndCertEndpointsTest : public identity_testing::IdentityEndpointTest {
 protected:
  // No operation of these classes sends the identity headers, whatever the configuration holds.
  static void ExpectNoIdentityHeaders(const testing_support::ReceivedRequest& request) {
    EXPECT_FALSE(request.HasHeader("Authorization"));
    EXPECT_FALSE(request.HasHeader("X-GAME-ID"));
    EXPECT_EQ(request.Header("Accept"), "application/json");
    EXPECT_EQ(request.Header("User-Agent"), Configuration::kDefaultUserAgent);
  }
  // Every operation but the standard token request sends no body and so no content type.
  static void ExpectBodyless(const testing_support::ReceivedRequest& request, const char* method,
                             const std::string& target) {
    EXPECT_EQ(request.Method, method);
    // The target includes the query, so an additional parameter or a different escape fails here.
    EXPECT_EQ(request.Target, target);
    EXPECT_EQ(request.Body, "");
    EXPECT_FALSE(request.HasHeader("Content-Type"));
    ExpectNoIdentityHeaders(request);
  }
};

// The one call the back-end session makes: a new object on the global configuration, the stored
// refresh token in the query, the new pair taken from the answer.
TEST_F(TokenAndCertEndpointsTest, RefreshAsTheSessionRenewsItsToken) {
  server_.Route("POST", "/token/refresh", Reply::Json(200, kTokenPair));
  // Points the global configuration at the test server. It comes before the endpoint object, which
  // is built without a configuration and so relies on the global one.
  GlobalBasePath global(server_.BaseUrl());

  TokenControllerApi api;
  std::optional<Model::TokenResponse> pair = Run(api.GrantTokenByRefreshTokenAsync("stored.refresh", std::nullopt));

  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->AccessToken, "new.access");
  EXPECT_EQ(pair->RefreshToken, "new.refresh");
  ExpectBodyless(server_.Last(), "POST", "/token/refresh?refreshToken=stored.refresh");
  // Nothing about the exchange is logged, least of all a token.
  EXPECT_FALSE(log_.Contains("stored.refresh"));
  EXPECT_FALSE(log_.Contains("new.access"));
}

TEST_F(TokenAndCertEndpointsTest, RefreshQueryHoldsOnlyTheGivenArgumentsInOrder) {
  server_.Route("POST", "/token/refresh", Reply::Json(200, kTokenPair));
  // The two arguments go out under different keys, refreshToken and refresh_token. Absent and
  // empty differ: nullopt drops the key, while an empty string keeps it with nothing after the
  // equals sign. In the last case the blank, slash, plus and equals sign are escaped, so "a
  // b/c+d=" travels as a%20b%2Fc%2Bd%3D.
  const struct {
    std::optional<std::string> refreshToken;
    std::optional<std::string> refreshToken2;
    const char* target;
  } cases[] = {
      {std::nullopt, std::nullopt, "/token/refresh"},
      {"", std::nullopt, "/token/refresh?refreshToken="},
      {std::nullopt, "r2", "/token/refresh?refresh_token=r2"},
      {"r1", "r2", "/token/refresh?refreshToken=r1&refresh_token=r2"},
      {"a b/c+d=", std::nullopt, "/token/refresh?refreshToken=a%20b%2Fc%2Bd%3D"},
  };
  // One object serves all the cases, so a parameter left over from an earlier call would show up
  // in a later target.
  TokenControllerApi api(SessionConfiguration<Configuration>());
  for (const auto& c : cases) {
    // Names the case in failures raised inside ExpectBodyless, which does not know which row it is
    // checking.
    SCOPED_TRACE(c.target);
    api.GrantTokenByRefreshToken(c.refreshToken, c.refreshToken2);
    ExpectBodyless(server_.Last(), "POST", c.target);
  }
}

TEST_F(TokenAndCertEndpointsTest, RefusedRefreshRaisesTheCopysExceptionNamingTheOperation) {
  server_.Route("POST", "/token/refresh", Reply::Json(401, R"({"error":"invalid_grant"})"));
  TokenControllerApi api(SessionConfiguration<Configuration>());

  auto error = ErrorOf<ApiException>([&] { Run(api.GrantTokenByRefreshTokenAsync("old.refresh")); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 401);
  EXPECT_STREQ(error->what(), R"(Error calling GrantTokenByRefreshToken: {"error":"invalid_grant"})");
  // ErrorContent() is the body alone, without the prefix that what() puts before it. There is no
  // inner exception because the error comes from the status and not from another failure, unlike
  // the time-out tested below.
  EXPECT_EQ(error->ErrorContent(), R"({"error":"invalid_grant"})");
  EXPECT_EQ(error->InnerException(), nullptr);

  // Without a factory the status passes and the data is empty.
  api.SetExceptionFactory(nullptr);
  auto response = api.GrantTokenByRefreshTokenWithHttpInfo("old.refresh");
  EXPECT_EQ(response.StatusCode(), 401);
  EXPECT_FALSE(response.Data().has_value());
}

// The server takes the refresh token in the query; the time-out message built from the address
// must not show it.
TEST_F(TokenAndCertEndpointsTest, TimedOutRefreshDoesNotShowTheTokenInItsMessage) {
  Reply never;
  never.Never = true;
  server_.Route("POST", "/token/refresh", never);
  auto configuration = SessionConfiguration<Configuration>();
  // This limit is what ends the call, since the route gives no answer.
  configuration->SetTimeout(std::chrono::seconds(5));
  TokenControllerApi api(configuration);

  auto error =
      ErrorOf<Velmo::Client::TaskCanceledError>([&] { Run(api.GrantTokenByRefreshTokenAsync("secret.refresh", "x2")); });
  // Lets the held request go before the assertions, because a failing ASSERT leaves the test early
  // and would skip it.
  server_.Release();
  ASSERT_TRUE(error);
  const std::string message = error->what();
  EXPECT_EQ(message.find("secret.refresh"), std::string::npos) << message;
  // Both values are replaced by *** while the keys remain, so the message still shows which
  // parameters were sent. The second argument, "x2", is there to prove that refresh_token is
  // masked as well as refreshToken.
  EXPECT_EQ(message, "[POST] " + server_.BaseUrl() + "/token/refresh?refreshToken=***&refresh_token=*** was timeout.");
  ASSERT_NE(error->InnerException(), nullptr);
  try {
    // The cause is kept as an exception pointer, so its text is reached by throwing it again and
    // catching it. The null check above is needed first, as rethrowing a null pointer is
    // undefined. The cause must hide the token just as the outer message does.
    std::rethrow_exception(error->InnerException());
  } catch (const std::exception& inner) {
    EXPECT_EQ(std::string(inner.what()).find("secret.refresh"), std::string::npos) << inner.what();
  }
  EXPECT_FALSE(log_.Contains("secret.refresh"));
}

TEST_F(TokenAndCertEndpointsTest, NetworkFailureOfARefreshDoesNotShowTheToken) {
  auto configuration = std::make_shared<Configuration>();
  configuration->SetBasePath("http://127.0.0.1:1");  // nothing listens there
  TokenControllerApi api(configuration);

  const std::string message =
      testing_support::MessageOf([&] { Run(api.GrantTokenByRefreshTokenAsync("secret.refresh")); });
  EXPECT_NE(message.find("127.0.0.1"), std::string::npos) << message;  // a transport message, not a stand-in
  // An empty message would pass this line too, which is why the address is looked for first.
  EXPECT_EQ(message.find("secret.refresh"), std::string::npos) << message;
  EXPECT_FALSE(log_.Contains("secret.refresh"));
}

TEST_F(TokenAndCertEndpointsTest, GrantTokenSendsClientAndDeviceInTheQuery) {
  server_.Route("POST", "/token", Reply::Json(200, kTokenPair));
  TokenControllerApi api(SessionConfiguration<Configuration>());

  std::optional<Model::TokenResponse> pair = Run(api.GrantTokenAsync("sudoku-app", "device 7"));

  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->AccessToken, "new.access");
  // Parameters follow the order of the signature, and the blank in "device 7" becomes %20.
  ExpectBodyless(server_.Last(), "POST", "/token?clientId=sudoku-app&deviceId=device%207");

  server_.Route("POST", "/token", Reply::Json(403, "denied"));
  auto error = ErrorOf<ApiException>([&] { api.GrantToken("sudoku-app", "device 7"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 403);
  EXPECT_STREQ(error->what(), "Error calling GrantToken: denied");
}

TEST_F(TokenAndCertEndpointsTest, StandardTokenRequestSendsAFormBody) {
  server_.Route("POST", "/realms/velmo/protocol/openid-connect/token", Reply::Json(200, kTokenPair));
  TokenControllerApi api(SessionConfiguration<Configuration>());
  // The grant type and client id open the body; the optional fields follow in the order user name,
  // password, refresh token, and are left out when not given. Values are escaped one by one:
  // "p&ss=1" becomes p%26ss%3D1, since an unescaped ampersand would end the password at "p" and
  // start a new field named ss.
  const struct {
    std::optional<std::string> username, password, refreshToken;
    const char* body;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, "grant_type=client_credentials&client_id=sudoku%20app"},
      {"ann@example.com", "p&ss=1", std::nullopt,
       "grant_type=client_credentials&client_id=sudoku%20app&username=ann%40example.com&password=p%26ss%3D1"},
      {std::nullopt, std::nullopt, "r1", "grant_type=client_credentials&client_id=sudoku%20app&refresh_token=r1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    std::optional<Model::TokenResponse> pair =
        api.GrantToken1("client_credentials", "sudoku app", c.username, c.password, c.refreshToken);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->RefreshToken, "new.refresh");
    const auto request = server_.Last();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Target, "/realms/velmo/protocol/openid-connect/token");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    // Form encoding may write a blank as "+" or "%20"; compare after unifying.
    std::string body = request.Body;
    // Turns sudoku+app into sudoku%20app. The loop ends because the replacement contains no plus
    // sign, and none of the values in the table has a plus of its own that could be mistaken for a
    // blank.
    for (std::size_t at = body.find('+'); at != std::string::npos; at = body.find('+')) body.replace(at, 1, "%20");
    EXPECT_EQ(body, c.body);
    ExpectNoIdentityHeaders(request);
  }

  server_.Route("POST", "/realms/velmo/protocol/openid-connect/token", Reply::Json(400, "bad grant"));
  auto error = ErrorOf<ApiException>([&] { Run(api.GrantToken1Async("password", "sudoku")); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 400);
  EXPECT_STREQ(error->what(), "Error calling GrantToken1: bad grant");
}

// An endpoint object may be dropped as soon as its call is made: the task completes on what it
// took when called (clients, configuration, exception factory, the built request).
TEST_F(TokenAndCertEndpointsTest, TasksOfAReleasedEndpointStillComplete) {
  const char* path = "/realms/velmo/protocol/openid-connect/token";
  server_.Route("POST", path, Reply::Json(200, kTokenPair));
  auto api = std::make_unique<TokenControllerApi>(SessionConfiguration<Configuration>());
  auto granted = api->GrantToken1Async("password", "sudoku", "ann", "pw");
  // Destroys the endpoint before its task is run to the end, so anything the task still needed
  // from the object would be missing from here on.
  api.reset();

  std::optional<Model::TokenResponse> pair = Run(std::move(granted));
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->AccessToken, "new.access");
  EXPECT_EQ(server_.Last().Body, "grant_type=password&client_id=sudoku&username=ann&password=pw");

  server_.Route("POST", path, Reply::Json(401, "expired"));
  api = std::make_unique<TokenControllerApi>(SessionConfiguration<Configuration>());
  // The refused call is tried as well because it takes another path: turning the 401 into an
  // exception needs the exception factory, which was set on the object that is now gone.
  auto refused = api->GrantToken1WithHttpInfoAsync("password", "sudoku");
  api.reset();
  auto error = ErrorOf<ApiException>([&] { Run(std::move(refused)); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 401);
  EXPECT_STREQ(error->what(), "Error calling GrantToken1: expired");
}

TEST_F(TokenAndCertEndpointsTest, MissingRequiredArgumentsFailFirstInSignatureOrderAndSendNothing) {
  TokenControllerApi api(SessionConfiguration<Configuration>());
  const std::optional<std::string> none;
  // With both arguments missing, the first in the signature is named: clientId for GrantToken,
  // grantType for GrantToken1. Once the first is given, the second is reported. Optional arguments
  // do not make up for a missing one, as the last case shows with a user name and password but no
  // client id.
  testing_support::ExpectRefusedBeforeSending<ApiException>(
      {
          {[&] { api.GrantToken(none, none); },
           "Missing required parameter 'clientId' when calling TokenControllerApi->GrantToken"},
          {[&] { api.GrantToken("c", none); },
           "Missing required parameter 'deviceId' when calling TokenControllerApi->GrantToken"},
          {[&] { Run(api.GrantTokenWithHttpInfoAsync(none, "d")); },
           "Missing required parameter 'clientId' when calling TokenControllerApi->GrantToken"},
          {[&] { api.GrantToken1(none, none); },
           "Missing required parameter 'grantType' when calling TokenControllerApi->GrantToken1"},
          {[&] { Run(api.GrantToken1Async("password", none, "u", "p")); },
           "Missing required parameter 'clientId' when calling TokenControllerApi->GrantToken1"},
      },
      server_);

  // The asynchronous form reports through its task: the call itself returns.
  auto task = api.GrantTokenAsync(none, none);
  EXPECT_EQ(server_.Count(), 0u);
  // The exception comes out when the task is run, so a caller has to run the task to learn of the
  // missing argument.
  EXPECT_THROW(Run(std::move(task)), ApiException);
}

TEST_F(TokenAndCertEndpointsTest, CertificateDocumentsComeBackAsTheExactBody) {
  const std::string document = R"({"keys":[{"kid":"k1","kty":"RSA","n":"q\u00e9"}]} )";
  // The three rows also cover three ways of calling: direct, through a task, and with the full
  // response. The operation is the name expected in the error, so IssuerWithHttpInfo is listed as
  // Issuer.
  const struct {
    const char* path;
    const char* operation;
    std::function<std::string(CertControllerApi&)> call;
  } cases[] = {
      {"/certs", "Certificates", [](CertControllerApi& api) { return api.Certificates(); }},
      {"/realms/velmo/protocol/openid-connect/certs", "Certificates1",
       [](CertControllerApi& api) { return Run(api.Certificates1Async()); }},
      {"/realms/velmo", "Issuer", [](CertControllerApi& api) { return api.IssuerWithHttpInfo().Data(); }},
  };
  CertControllerApi api(SessionConfiguration<Configuration>());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    server_.Route("GET", c.path, Reply::Json(200, document));
    EXPECT_EQ(c.call(api), document);
    ExpectBodyless(server_.Last(), "GET", c.path);

    // Replaces the good answer for the same path with a refusal in plain text, whose body must
    // still end up in the message.
    server_.Route("GET", c.path, Reply::Text(503, "down"));
    auto error = ErrorOf<ApiException>([&] { c.call(api); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode(), 503);
    EXPECT_EQ(error->what(), std::string("Error calling ") + c.operation + ": down");
  }
}

}  // namespace
}  // namespace Velmo::BAuthServer::Api
