/*
 * Calls the registration and social login endpoints against a test server and checks both
 * directions: the request that arrives, down to its exact body, and the user, boolean or
 * ApiException that comes back. The fixture makes a handler, an HTTP client and a session
 * configuration and lends them to short-lived endpoint objects. A test sets a route on server_,
 * makes the call and then reads server_.Last() before sending anything else, because Last()
 * follows the most recent request. One test puts a recorder in place of the server to see the
 * headers before they travel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "api/client/JsonCodec.h"
#include "api/identity/auth/SocialLoginRestControllerApi.h"
#include "api/identity/auth/UserRestControllerApi.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpClientHandler.h"
#include "tests/api/identity/IdentityEndpointTest.h"

namespace Velmo::BAuthServer::Api {
namespace {

using testing_support::ErrorOf;
using identity_testing::kAccessToken;
using testing_support::Reply;
using Client::ApiException;
using Client::Configuration;
using Model::SocialLoginRequest;
using Model::UserRegistrationRequest;
using Model::UserRegistrationWithoutAdIdsRequest;
using Model::UserResponse;

// Used both in the canned answers and in the assertions. As the id is compared after ToString(),
// it must come through parsing and printing unchanged, lower case and hyphens included.
constexpr const char* kUserId = "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";
// The two literals after kUserId are adjacent, so they are joined into one before the + applies.
// The values must stay in step with ExpectCreatedUser, which checks the id, the user name, both
// tokens and the result.
const std::string kCreated = std::string(R"({"result":"CREATED","user":{"id":")") + kUserId +
                             R"(","username":"anon-1","deviceId":"dev-1"},)"
                             R"("token":{"access_token":"first.access","refresh_token":"first.refresh"}})";

// The authentication client's set-up: one configuration and one HTTP client kept for every
// call, a new endpoint object per call around them.
class RegistrationAndSocialEndpointsTest : public identity_testing::IdentityEndpointTest {
 protected:
  RegistrationAndSocialEndpointsTest()
      : handler_(std::make_shared<http::HttpClientHandler>()),
        client_(std::make_shared<http::HttpClient>(handler_)),
        configuration_(SessionConfiguration<Configuration>()) {}
  // Endpoint objects leave the client open, so the fixture closes it. This body runs before the
  // members and the base class are destroyed, which means server_ still exists while the client
  // shuts down.
  ~RegistrationAndSocialEndpointsTest() override { client_->Dispose(); }

  // Returns a new object by value, so a temporary lasts until the end of the full expression. In
  // Run(Registration().CreateByDeviceIdAsync(...)) the object therefore outlives the whole run of
  // the task.
  UserRestControllerApi Registration() { return UserRestControllerApi(client_, configuration_, handler_); }
  SocialLoginRestControllerApi Social() { return SocialLoginRestControllerApi(client_, configuration_, handler_); }

  // The arguments are positional, and the JSON checked in RegistrationWithAdvertisingIds shows
  // where they land: "gaid-1" goes out as vendorAdId and "idfv-1" as idfv.
  static UserRegistrationRequest WithAdIds() {
    return UserRegistrationRequest("Pixel 8", "Pixel 8", "Android OS 14 / API-34", "dev-1", "gaid-1",
                                   UserRegistrationRequest::PlatformEnum::ANDROID, "idfv-1");
  }
  static UserRegistrationWithoutAdIdsRequest WithoutAdIds() {
    return UserRegistrationWithoutAdIdsRequest("Pixel 8", "Pixel 8", "Android OS 14 / API-34", "dev-1",
                                               UserRegistrationWithoutAdIdsRequest::PlatformEnum::ANDROID);
  }

  // The target is compared whole, so an unexpected query string fails as well. EXPECT is used
  // throughout, so one wrong header does not hide the others.
  static void ExpectJsonPost(const testing_support::ReceivedRequest& request, const char* target) {
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Target, target);
    EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.Header("Accept"), "application/json");
    EXPECT_EQ(request.Header("User-Agent"), Configuration::kDefaultUserAgent);
  }
  // The ASSERT lines guard the dereferences that follow them. When one fails it leaves this helper
  // alone, and the calling test goes on to its request checks.
  static void ExpectCreatedUser(const std::optional<UserResponse>& response) {
    ASSERT_TRUE(response);
    ASSERT_NE(response->User, nullptr);
    EXPECT_EQ(response->User->Id.ToString(), kUserId);
    EXPECT_EQ(response->User->Username, "anon-1");
    ASSERT_NE(response->Token, nullptr);
    EXPECT_EQ(response->Token->AccessToken, "first.access");
    EXPECT_EQ(response->Token->RefreshToken, "first.refresh");
    EXPECT_EQ(response->Result, UserResponse::ResultEnum::CREATED);
  }

  // Members are initialised in the order of declaration, whatever the constructor's list says.
  // client_ is built from handler_, so handler_ has to stay above it.
  std::shared_ptr<http::HttpClientHandler> handler_;
  std::shared_ptr<http::HttpClient> client_;
  // Carries an access token and a game id that ends in a blank. Tests that need other identity
  // values build a configuration of their own instead of changing this one.
  std::shared_ptr<Configuration> configuration_;
};

TEST_F(RegistrationAndSocialEndpointsTest, RegistrationWithAdvertisingIds) {
  // Answers 201 where the other creation tests answer 200, so both codes have to lead to a decoded
  // user.
  server_.Route("POST", "/v1/users", Reply::Json(201, kCreated));

  std::optional<UserResponse> response = Run(Registration().CreateByDeviceIdAsync(WithAdIds()));

  ExpectCreatedUser(response);
  const auto request = server_.Last();
  ExpectJsonPost(request, "/v1/users");
  EXPECT_EQ(request.Header("X-GAME-ID"), "game-1");  // the server trims the trailing blank
  EXPECT_FALSE(request.HasHeader("Authorization"));  // even though the configuration holds a token
  // A text comparison, so key order and spacing count too: platform comes first in the JSON
  // although it is the sixth constructor argument.
  EXPECT_EQ(request.Body,
            R"({"platform":"ANDROID","brand":"Pixel 8","model":"Pixel 8","osVersion":"Android OS 14 / API-34",)"
            R"("deviceId":"dev-1","vendorAdId":"gaid-1","idfv":"idfv-1"})");
  // Neither the tokens received nor the one configured reach the log.
  EXPECT_FALSE(log_.Contains("first.access"));
  EXPECT_FALSE(log_.Contains(kAccessToken));
}

TEST_F(RegistrationAndSocialEndpointsTest, RegistrationWithoutAdvertisingIds) {
  server_.Route("POST", "/v1/users/without-ad-ids", Reply::Json(200, kCreated));

  std::optional<UserResponse> response = Run(Registration().CreateByDeviceIdWithoutAdIdsAsync(WithoutAdIds()));

  ExpectCreatedUser(response);
  const auto request = server_.Last();
  ExpectJsonPost(request, "/v1/users/without-ad-ids");
  EXPECT_EQ(request.Header("X-GAME-ID"), "game-1");
  EXPECT_FALSE(request.HasHeader("Authorization"));
  EXPECT_EQ(request.Body, R"({"platform":"ANDROID","brand":"Pixel 8","model":"Pixel 8",)"
                          R"("osVersion":"Android OS 14 / API-34","deviceId":"dev-1"})");
  // The advertising keys must be absent altogether, not sent with null or empty values.
  EXPECT_EQ(request.Body.find("vendorAdId"), std::string::npos);
  EXPECT_EQ(request.Body.find("idfv"), std::string::npos);
}

TEST_F(RegistrationAndSocialEndpointsTest, AnonymousCreateAndRefusedRegistrations) {
  server_.Route("POST", "/v1/users/anonymous", Reply::Json(200, kCreated));
  // Takes the same request type as CreateByDeviceId but posts to the anonymous path, and returns
  // its result directly, without Run.
  std::optional<UserResponse> created = Registration().Create(WithAdIds());
  ExpectCreatedUser(created);
  ExpectJsonPost(server_.Last(), "/v1/users/anonymous");

  // A second route for the same method and path replaces the first answer, so the 200 used above
  // gives way to 422.
  server_.Route("POST", "/v1/users/anonymous", Reply::Json(422, "no device"));
  server_.Route("POST", "/v1/users", Reply::Json(409, R"({"error":"conflict"})"));
  server_.Route("POST", "/v1/users/without-ad-ids", Reply::Json(500, "boom"));
  // The expected message is "Error calling", the operation's name, a colon and the response body
  // as received, be it JSON or plain text. The name drops the Async ending: CreateByDeviceIdAsync
  // answered with 409 reports CreateByDeviceId. The lambdas capture by reference and so must run
  // inside this test.
  const struct {
    std::function<void()> call;
    int status;
    const char* message;
  } cases[] = {
      {[&] { Registration().Create(WithAdIds()); }, 422, "Error calling Create: no device"},
      {[&] { Run(Registration().CreateByDeviceIdAsync(WithAdIds())); }, 409,
       R"(Error calling CreateByDeviceId: {"error":"conflict"})"},
      {[&] { Registration().CreateByDeviceIdWithoutAdIds(WithoutAdIds()); }, 500,
       "Error calling CreateByDeviceIdWithoutAdIds: boom"},
  };
  for (const auto& c : cases) {
    auto error = ErrorOf<ApiException>(c.call);
    // Stops the test if the call raised nothing, because error is dereferenced next; the message
    // tells which case it was.
    ASSERT_TRUE(error) << c.message;
    EXPECT_EQ(error->ErrorCode(), c.status);
    EXPECT_STREQ(error->what(), c.message);
  }

  // A success body that is not a user response is a decode failure, not an empty user.
  server_.Route("POST", "/v1/users", Reply::Json(200, R"({"result":"MERGED"})"));
  auto undecodable = ErrorOf<ApiException>([&] { Registration().CreateByDeviceId(WithAdIds()); });
  ASSERT_TRUE(undecodable);
  // The server answered 200, yet the error carries 500. The code stands for the failed decoding
  // here, not for the status that was received.
  EXPECT_EQ(undecodable->ErrorCode(), 500);
}

// Endpoint objects built around the session's HTTP client neither make nor close one: after
// many objects have come and gone, the shared client still sends.
TEST_F(RegistrationAndSocialEndpointsTest, EndpointObjectsShareTheSessionsHttpClient) {
  server_.Route("POST", "/v1/users", Reply::Json(200, kCreated));
  server_.Route("POST", "/v1/social/is-linked", Reply::Json(200, "true"));
  // Two calls in each of three rounds make 3 x 2 = 6 requests, the number expected from the server
  // at the end.
  for (int call = 0; call < 3; ++call) {
    auto registration = Registration();
    // Compares pointers: the endpoint must hold the very client it was given, not one of its own
    // with equal settings.
    EXPECT_EQ(registration.ApiClient()->HttpClient(), client_);
    EXPECT_FALSE(registration.ApiClient()->DisposesClient());
    registration.CreateByDeviceId(WithAdIds());
    // Disposing of the endpoint must not reach the client behind it. If it did, the social call
    // just below would already have nothing to send with.
    registration.Dispose();
    auto social = Social();
    EXPECT_TRUE(social.SocialUserLinked(SocialLoginRequest(SocialLoginRequest::ProviderEnum::GOOGLE, "g")));
    social.Dispose();
  }
  EXPECT_FALSE(client_->IsDisposed());
  EXPECT_EQ(server_.Count(), 6u);
}

TEST_F(RegistrationAndSocialEndpointsTest, LinkUserAsTheSessionLinksAProvider) {
  // This answer has no deviceId and no refresh_token, unlike the registration answer, and must
  // still decode into a user and a token.
  server_.Route("POST", "/v1/social/link-user",
                Reply::Json(200, std::string(R"({"result":"ATTACHED","user":{"id":")") + kUserId +
                                     R"(","username":"ann"},"token":{"access_token":"linked.access"}})"));

  std::optional<UserResponse> response =
      Social().LinkUser(SocialLoginRequest(SocialLoginRequest::ProviderEnum::FACEBOOK, "fb.token"));

  ASSERT_TRUE(response);
  ASSERT_NE(response->User, nullptr);
  EXPECT_EQ(response->User->Username, "ann");
  ASSERT_NE(response->Token, nullptr);
  EXPECT_EQ(response->Token->AccessToken, "linked.access");
  EXPECT_EQ(response->Result, UserResponse::ResultEnum::ATTACHED);
  const auto request = server_.Last();
  ExpectJsonPost(request, "/v1/social/link-user");
  EXPECT_EQ(request.Header("X-GAME-ID"), "game-1");
  // Linking sends the configured token, whereas registration with the same configuration leaves it
  // out.
  EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kAccessToken);
  EXPECT_EQ(request.Body, R"({"provider":"FACEBOOK","token":"fb.token"})");
  // The printed form of a response must not give away the access token it holds.
  EXPECT_EQ(response->ToString().find("linked.access"), std::string::npos);

  server_.Route("POST", "/v1/social/link-user", Reply::Json(401, "expired"));
  auto error = ErrorOf<ApiException>(
      [&] { Social().LinkUser(SocialLoginRequest(SocialLoginRequest::ProviderEnum::FACEBOOK, "fb.token")); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 401);
  EXPECT_STREQ(error->what(), "Error calling LinkUser: expired");
}

TEST_F(RegistrationAndSocialEndpointsTest, SocialUserLinkedReturnsTheServersBoolean) {
  const SocialLoginRequest request(SocialLoginRequest::ProviderEnum::APPLE, "apple.token");
  // Both answers are tried, so a result that ignored the body would fail one of them. The body is
  // wrapped in std::string for the comparison because == on two char pointers would compare
  // addresses.
  for (const char* body : {"true", "false"}) {
    server_.Route("POST", "/v1/social/is-linked", Reply::Json(200, body));
    EXPECT_EQ(Social().SocialUserLinked(request), std::string(body) == "true") << body;
    const auto received = server_.Last();
    ExpectJsonPost(received, "/v1/social/is-linked");
    EXPECT_EQ(received.Header("Authorization"), std::string("Bearer ") + kAccessToken);
    EXPECT_EQ(received.Body, R"({"provider":"APPLE","token":"apple.token"})");
  }

  // A refusal is an error, never a false.
  server_.Route("POST", "/v1/social/is-linked", Reply::Json(500, "down"));
  auto error = ErrorOf<ApiException>([&] { Social().SocialUserLinked(request); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode(), 500);
  EXPECT_STREQ(error->what(), "Error calling SocialUserLinked: down");
  auto social = Social();
  // With no factory the 500 comes back as a response instead of an exception. Data() is then plain
  // false, the same value as a genuine "not linked", so a caller of this form has to look at
  // StatusCode() first. The any_cast also demands that Content() holds a bool, since it throws on
  // an empty or differently typed value.
  social.SetExceptionFactory(nullptr);
  auto response = social.SocialUserLinkedWithHttpInfo(request);
  EXPECT_EQ(response.StatusCode(), 500);
  EXPECT_FALSE(response.Data());
  EXPECT_EQ(std::any_cast<bool>(response.Content()), false);
  EXPECT_EQ(response.ResponseType(), typeid(bool));
}

TEST_F(RegistrationAndSocialEndpointsTest, IdentityHeadersFollowTheConfiguration) {
  server_.Route("POST", "/v1/users", Reply::Json(200, kCreated));
  server_.Route("POST", "/v1/social/is-linked", Reply::Json(200, "true"));
  const SocialLoginRequest request(SocialLoginRequest::ProviderEnum::GOOGLE, "g");

  // No game-id prefix and no key: no X-GAME-ID.
  auto bare = std::make_shared<Configuration>();
  // The address still has to be set for the calls to reach the test server; the identity values
  // are left as a new configuration has them.
  bare->SetBasePath(server_.BaseUrl());
  UserRestControllerApi(client_, bare, handler_).CreateByDeviceId(WithAdIds());
  EXPECT_FALSE(server_.Last().HasHeader("X-GAME-ID"));
  SocialLoginRestControllerApi(client_, bare, handler_).SocialUserLinked(request);
  EXPECT_FALSE(server_.Last().HasHeader("X-GAME-ID"));
  // This check belongs to the social call, as registration omits the header even when a token is
  // configured.
  EXPECT_FALSE(server_.Last().HasHeader("Authorization"));

  // An empty access token: the game id alone.
  SocialLoginRestControllerApi(client_, SessionConfiguration<Configuration>(""), handler_).SocialUserLinked(request);
  EXPECT_EQ(server_.Last().Header("X-GAME-ID"), "game-1");
  EXPECT_FALSE(server_.Last().HasHeader("Authorization"));
}

// The exact request as handed to the HTTP layer: header order and the game id with its blank.
TEST_F(RegistrationAndSocialEndpointsTest, SocialRequestHeadersGoOutInOrderWithExactValues) {
  // The answer is an empty JSON object, which is enough for LinkUser to finish without an error;
  // the result itself is not looked at.
  auto recorder = testing_support::Recorder::Answering("{}");
  // No handler is passed, because the recorder's client already leads to the recorder's own
  // handler.
  SocialLoginRestControllerApi api(recorder.client, configuration_, nullptr);

  api.LinkUser(SocialLoginRequest(SocialLoginRequest::ProviderEnum::GOOGLE, "g.token"));

  const http::HttpRequestMessage sent = recorder.handler->LastRequest();
  EXPECT_EQ(sent.Method, "POST");
  EXPECT_EQ(sent.RequestUri, server_.BaseUrl() + "/v1/social/link-user");
  const http::HeaderList& headers = sent.Headers;
  // The lists are compared in order, so a moved, missing or additional header fails. Content-Type
  // is not among these entries: the body and what describes it are kept apart in Content.
  const http::HeaderList expected = {
      {"User-Agent", std::string(Configuration::kDefaultUserAgent)},
      {"Accept", "application/json"},
      {"X-GAME-ID", "game-1 "},
      {"Authorization", std::string("Bearer ") + kAccessToken},
  };
  EXPECT_EQ(headers, expected);
  ASSERT_TRUE(sent.Content.has_value());
  EXPECT_EQ(sent.Content->Bytes, R"({"provider":"GOOGLE","token":"g.token"})");
  // This client is not client_, so the fixture's destructor does not take care of it.
  recorder.client->Dispose();
}

TEST_F(RegistrationAndSocialEndpointsTest, MissingBodiesFailBeforeAnythingIsSent) {
  // Pairs a call that lacks its body with the complete message, and passes the server so that it
  // can be checked for requests. The message names the plain operation whichever form was called:
  // CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync reports CreateByDeviceIdWithoutAdIds. The Async
  // forms go through Run, which brings their error out of the task.
  testing_support::ExpectRefusedBeforeSending<ApiException>(
      {
          {[&] { Registration().Create(std::nullopt); },
           "Missing required parameter 'userRegistrationRequest' when calling UserRestControllerApi->Create"},
          {[&] { Registration().CreateByDeviceId(std::nullopt); },
           "Missing required parameter 'userRegistrationRequest' when calling UserRestControllerApi->CreateByDeviceId"},
          {[&] { Run(Registration().CreateByDeviceIdAsync(std::nullopt)); },
           "Missing required parameter 'userRegistrationRequest' when calling UserRestControllerApi->CreateByDeviceId"},
          {[&] { Run(Registration().CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync(std::nullopt)); },
           "Missing required parameter 'userRegistrationWithoutAdIdsRequest' when calling "
           "UserRestControllerApi->CreateByDeviceIdWithoutAdIds"},
          {[&] { Social().LinkUser(std::nullopt); },
           "Missing required parameter 'socialLoginRequest' when calling SocialLoginRestControllerApi->LinkUser"},
          {[&] { Run(Social().SocialUserLinkedAsync(std::nullopt)); },
           "Missing required parameter 'socialLoginRequest' when calling SocialLoginRestControllerApi->SocialUserLinked"},
      },
      server_);
}

}  // namespace
}  // namespace Velmo::BAuthServer::Api
