/*
 * Drives the profanity check client through an HTTP exchange with the loopback server and compares
 * what was sent with fixed texts. A test registers a canned reply for a method and path, calls the
 * api object, then reads the request back with server_.Last(), so the route has to be set before
 * the call and the request read before the next one. Asynchronous variants go through Run, which
 * hands back their result. Accepted answers, error statuses, undecodable bodies and absent
 * requests are covered.
 */
#include <gtest/gtest.h>

#include <functional>

#include "api/identity/profanity/ProfanityCheckApi.h"
#include "tests/api/identity/IdentityEndpointTest.h"

namespace Velmo::BProfanityCheckApi::Api {
namespace {

using testing_support::ErrorOf;
using testing_support::Reply;
using Client::ApiException;
using Client::Configuration;
using Client::GlobalConfiguration;
using Model::ProfanityCheckRequest;
using GlobalBasePath = identity_testing::GlobalBasePath<GlobalConfiguration, Configuration>;

class ProfanityCheckEndpointsTest : public identity_testing::IdentityEndpointTest {
 protected:
  // Compares the body as text, so member order and spacing count as well as the JSON value. EXPECT
  // is used throughout, so one failed check does not hide the next.
  static void ExpectPlainJsonPost(const testing_support::ReceivedRequest& request, const char* target,
                                  const std::string& body) {
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Target, target);
    EXPECT_EQ(request.Body, body);
    EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.Header("Accept"), "application/json");
    // No identity of the player goes to this service.
    EXPECT_FALSE(request.HasHeader("Authorization"));
    EXPECT_FALSE(request.HasHeader("X-GAME-ID"));
  }
};

TEST_F(ProfanityCheckEndpointsTest, VerdictAndProbabilityWithoutIdentityHeaders) {
  // The two paths answer with different members, so a call sent to the wrong one would meet a body
  // without the members it requires.
  server_.Route("POST", "/check", Reply::Json(200, R"({"text":"darn","is_offensive":true,"prediction":1})"));
  server_.Route("POST", "/check/probability", Reply::Json(200, R"({"text":"darn","probability":0.875})"));
  // A configuration holding a token and a game id still sends neither.
  ProfanityCheckApi api(SessionConfiguration<Configuration>());

  std::optional<Model::ProfanityCheckResponse> verdict = api.CheckProfanityCheckPost(ProfanityCheckRequest("darn"));
  ASSERT_TRUE(verdict);
  EXPECT_TRUE(verdict->IsOffensive);
  EXPECT_EQ(verdict->Prediction, 1);
  // The flag prints as True, with a capital, unlike the true of the JSON.
  EXPECT_NE(verdict->ToString().find("  IsOffensive: True\n  Prediction: 1\n"), std::string::npos);
  ExpectPlainJsonPost(server_.Last(), "/check", R"({"text":"darn"})");

  // The second endpoint is called in its asynchronous form and the first in its blocking one, so
  // the pair covers both ways of calling.
  std::optional<Model::ProfanityProbabilityResponse> probability =
      Run(api.CheckProfanityProbabilityCheckProbabilityPostAsync(ProfanityCheckRequest("darn")));
  ASSERT_TRUE(probability);
  // The text form shows that the decimal arrives with the digits it was sent with.
  EXPECT_EQ(probability->Probability.ToString(), "0.875");
  EXPECT_TRUE(probability->Validate().empty());
  ExpectPlainJsonPost(server_.Last(), "/check/probability", R"({"text":"darn"})");
}

// The facade makes its one object with the parameterless constructor: it runs on the copy's
// global configuration. A request is sent whatever its text, the empty one included.
TEST_F(ProfanityCheckEndpointsTest, ParameterlessObjectRunsOnTheGlobalConfiguration) {
  server_.Route("POST", "/check", Reply::Json(200, R"({"text":"","is_offensive":false,"prediction":0})"));
  // Declared before api so that the loopback address is in place when the object is made and, as
  // locals are destroyed in reverse order, still there when it goes. The destructor puts the
  // previous global configuration back, so later tests do not inherit this one.
  GlobalBasePath global(server_.BaseUrl());
  ProfanityCheckApi api;
  EXPECT_EQ(api.GetBasePath(), server_.BaseUrl());

  // The WithHttpInfo form returns the status beside the decoded data, where the plain form yields
  // the data alone.
  auto response = Run(api.CheckProfanityCheckPostWithHttpInfoAsync(ProfanityCheckRequest("")));

  EXPECT_EQ(response.StatusCode(), 200);
  EXPECT_FALSE(response.Data()->IsOffensive);
  ExpectPlainJsonPost(server_.Last(), "/check", R"({"text":""})");
}

TEST_F(ProfanityCheckEndpointsTest, RefusalsAndUndecodableAnswersRaiseTheCopysException) {
  ProfanityCheckApi api(SessionConfiguration<Configuration>());
  const ProfanityCheckRequest request("darn");
  // The rows answered with 200 still expect an error of 500: the body arrives but lacks a required
  // member, is_offensive in the first and probability in the second, and the client reports the
  // failed decoding under that code. The lambdas capture api and request by reference; both are
  // declared earlier and so outlive the table.
  const struct {
    const char* path;
    Reply reply;
    std::function<void()> call;
    int status;
    const char* message;  // nullptr: a decoder message
  } cases[] = {
      {"/check", Reply::Json(422, R"({"detail":"too long"})"), [&] { api.CheckProfanityCheckPost(request); }, 422,
       R"(Error calling CheckProfanityCheckPost: {"detail":"too long"})"},
      {"/check/probability", Reply::Text(503, "busy"),
       [&] { Run(api.CheckProfanityProbabilityCheckProbabilityPostAsync(request)); }, 503,
       "Error calling CheckProfanityProbabilityCheckProbabilityPost: busy"},
      {"/check", Reply::Json(200, R"({"text":"darn","prediction":1})"), [&] { api.CheckProfanityCheckPost(request); },
       500, nullptr},
      {"/check/probability", Reply::Json(200, R"({"text":"darn"})"),
       [&] { api.CheckProfanityProbabilityCheckProbabilityPost(request); }, 500, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.Body);
    // Two rows use /check and two use /check/probability, so the loop relies on a later Route
    // taking over from an earlier one for the same path.
    server_.Route("POST", c.path, c.reply);
    auto error = ErrorOf<ApiException>(c.call);
    // Stops the test when nothing was thrown, since the lines below dereference the error.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode(), c.status);
    if (c.message != nullptr) {
      // The text is the operation name followed by the raw body, so the 503 row ends in "busy"
      // although that reply is not JSON.
      EXPECT_STREQ(error->what(), c.message);
    }
  }
}

TEST_F(ProfanityCheckEndpointsTest, MissingRequestFailsBeforeAnythingIsSent) {
  ProfanityCheckApi api(SessionConfiguration<Configuration>());
  // std::nullopt stands for a null request. Blocking, asynchronous and WithHttpInfo forms give the
  // same text, which names the plain operation without the suffix of the form called.
  testing_support::ExpectRefusedBeforeSending<ApiException>(
      {
          {[&] { api.CheckProfanityCheckPost(std::nullopt); },
           "Missing required parameter 'profanityCheckRequest' when calling ProfanityCheckApi->CheckProfanityCheckPost"},
          {[&] { Run(api.CheckProfanityCheckPostAsync(std::nullopt)); },
           "Missing required parameter 'profanityCheckRequest' when calling ProfanityCheckApi->CheckProfanityCheckPost"},
          {[&] { api.CheckProfanityProbabilityCheckProbabilityPostWithHttpInfo(std::nullopt); },
           "Missing required parameter 'profanityCheckRequest' when calling "
           "ProfanityCheckApi->CheckProfanityProbabilityCheckProbabilityPost"},
          {[&] { Run(api.CheckProfanityProbabilityCheckProbabilityPostAsync(std::nullopt)); },
           "Missing required parameter 'profanityCheckRequest' when calling "
           "ProfanityCheckApi->CheckProfanityProbabilityCheckProbabilityPost"},
      },
      server_);
}

}  // namespace
}  // namespace Velmo::BProfanityCheckApi::Api
