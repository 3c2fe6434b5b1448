/*
 * Drives the four activity operations in their direct and async forms and checks the exact request
 * each builds, the text it returns and the errors it raises. Some tests send to a loopback server,
 * where a route is registered before the call and the last request is read after it. Others hand
 * the client a Recorder, which answers in memory and keeps the request as it was before sending.
 * The choice matters for header values: a trailing blank shows in the recorded request but not in
 * what the server reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/events/activity/ActivityRestControllerApi.h"
#include "platform/engine/Task.h"
#include "tests/api/events/EventClientTestSupport.h"

namespace activity_rest_controller_api_test {

using events_test::EventEndpointTest;
using events_test::FacadeConfiguration;
using testing_support::ErrorOf;
using testing_support::HeaderNames;
using testing_support::HeaderValue;
using testing_support::Recorder;
using testing_support::Reply;
using Velmo::BActivityApi::Api::ActivityRestControllerApi;
using Velmo::BActivityApi::Client::ApiException;
using Velmo::BActivityApi::Client::Configuration;
using Velmo::BActivityApi::Client::Traits;
using Velmo::Client::ApiResponse;
using Text = std::optional<std::string>;

class ActivityApiTest : public EventEndpointTest {
 protected:
  // The default token leads to "Bearer tok-act" in the requests below. The game id is left to the
  // helper's default "game-7", which the header checks rely on.
  std::shared_ptr<Configuration> Facade(Text token = "tok-act") {
    return FacadeConfiguration<Traits>(server_.BaseUrl(), std::move(token));
  }
};

TEST_F(ActivityApiTest, SaveSendsEveryValueEscapedInTheQueryWithoutBody) {
  server_.Route("POST", "/v1.0.8/activities/save", Reply::Json(200, "\"done\""));
  ActivityRestControllerApi api(Facade());

  EXPECT_EQ(api.Save("d 1", "open", "a&b"), "\"done\"");  // text, quotes kept

  const auto request = server_.Last();
  EXPECT_EQ(request.Method, "POST");
  // The blank becomes %20, and the ampersand inside "a&b" becomes %26, since a raw one would end
  // the data value and start a new parameter.
  EXPECT_EQ(request.Target, "/v1.0.8/activities/save?deviceId=d%201&name=open&data=a%26b");
  EXPECT_EQ(request.Body, "");
  // All values travel in the query, so there is no content whose type could be declared.
  EXPECT_FALSE(request.HasHeader("Content-Type"));
  EXPECT_EQ(request.Header("Accept"), "application/json");
  // The client sets "game-7 " with a trailing blank, as the recorded requests below show, but the
  // server reports the value without it.
  EXPECT_EQ(request.Header("X-GAME-ID"), "game-7");
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok-act");
}

// The two versions of each operation send the same request apart from the path.
TEST_F(ActivityApiTest, EachOperationBuildsItsRequest) {
  // The target holds path and query only; the loopback base address is put in front when
  // comparing, since its port is not fixed in the table.
  struct Case {
    const char* name;
    std::function<ApiResponse<std::string>(ActivityRestControllerApi&)> call;
    std::string target;
  };
  // Expected escapes: "/" gives %2F, the JSON braces, quotes and colon give %7B, %7D, %22 and %3A,
  // and "~" stays as it is. The two UTF-8 bytes C3 A9 are escaped one by one. Empty texts still
  // count as given, so the query becomes name=&data= instead of raising a missing-parameter error.
  const std::vector<Case> cases = {
      {"Create", [](auto& api) { return api.CreateWithHttpInfo("level/won", "{\"n\":1}"); },
       "/v1.0.8/activities?name=level%2Fwon&data=%7B%22n%22%3A1%7D"},
      {"Create1", [](auto& api) { return api.Create1WithHttpInfo("level/won", "{\"n\":1}"); },
       "/v2/activities?name=level%2Fwon&data=%7B%22n%22%3A1%7D"},
      {"Create1 with empty texts", [](auto& api) { return api.Create1WithHttpInfo("", ""); },
       "/v2/activities?name=&data="},
      {"Save", [](auto& api) { return engine::RunToCompletion(api.SaveWithHttpInfoAsync("dev", "n~x", "\xC3\xA9")); },
       "/v1.0.8/activities/save?deviceId=dev&name=n~x&data=%C3%A9"},
      {"Save1", [](auto& api) { return engine::RunToCompletion(api.Save1WithHttpInfoAsync("dev", "n~x", "\xC3\xA9")); },
       "/v2/activities/save?deviceId=dev&name=n~x&data=%C3%A9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    // A fresh recorder and client for each case keep requests apart. The server lends only its
    // address here; the request itself ends in the recorder.
    ActivityRestControllerApi api(recorder.client, Facade(), nullptr);
    const auto response = c.call(api);
    EXPECT_EQ(response.StatusCode(), 200);
    const auto request = recorder.handler->LastRequest();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.RequestUri, server_.BaseUrl() + c.target);
    // Comparing the whole list pins the order of the headers and also proves that nothing else,
    // such as a content type, was added.
    EXPECT_EQ(HeaderNames(request), (std::vector<std::string>{"User-Agent", "Accept", "X-GAME-ID", "Authorization"}));
    EXPECT_EQ(HeaderValue(request.Headers, "User-Agent"), events_test::kUserAgentA);
    EXPECT_EQ(HeaderValue(request.Headers, "X-GAME-ID"), "game-7 ");
    EXPECT_FALSE(request.Content.has_value());
  }
}

// Every operation over the network: its path and query arrive, and an error names the operation.
TEST_F(ActivityApiTest, EveryOperationReachesTheServiceAndNamesItselfInErrors) {
  // The operation text serves twice, as the trace label and as the name expected in the error
  // message. The path is the route key without the query, while the target is the full text the
  // server must receive.
  struct Case {
    const char* operation;
    std::function<std::string(ActivityRestControllerApi&)> call;
    std::string path;
    std::string target;
  };
  // Create and Save1 are called directly, Create1 and Save through their async forms, so both ways
  // of calling are checked for the path and for the name in the error.
  const std::vector<Case> cases = {
      {"Create", [](auto& api) { return api.Create("a b", "1"); }, "/v1.0.8/activities",
       "/v1.0.8/activities?name=a%20b&data=1"},
      {"Create1", [](auto& api) { return engine::RunToCompletion(api.Create1Async("a b", "1")); }, "/v2/activities",
       "/v2/activities?name=a%20b&data=1"},
      {"Save", [](auto& api) { return engine::RunToCompletion(api.SaveAsync("d", "a b", "1")); },
       "/v1.0.8/activities/save", "/v1.0.8/activities/save?deviceId=d&name=a%20b&data=1"},
      {"Save1", [](auto& api) { return api.Save1("d", "a b", "1"); }, "/v2/activities/save",
       "/v2/activities/save?deviceId=d&name=a%20b&data=1"},
  };
  // One client serves all cases, so a failed call in one case must not disturb the next one.
  ActivityRestControllerApi api(Facade());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // The route is registered without a query, so it answers whatever parameters the operation
    // sends; these are compared separately through the target.
    server_.Route("POST", c.path, Reply::Text(200, "ok"));
    EXPECT_EQ(c.call(api), "ok");
    const auto request = server_.Last();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Target, c.target);
    EXPECT_EQ(request.Body, "");
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok-act");

    // Registering the same method and path again replaces the earlier answer, so the very call
    // that just returned "ok" now has to fail.
    server_.Route("POST", c.path, Reply::Text(500, "oops"));
    const auto error = ErrorOf<ApiException>([&] { c.call(api); });
    // A fatal assertion is needed because the next lines dereference the optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), 500);
    // For the second case this is "Error calling Create1: oops": the plain operation name without
    // the Async suffix, followed by the response body.
    EXPECT_EQ(error->what(), std::string("Error calling ") + c.operation + ": oops");
  }
}

TEST_F(ActivityApiTest, KeyHeaderAndTokenFollowTheConfiguration) {
  // In the two expected header fields nullopt means that the header must be absent, which differs
  // from one that is present with an empty value.
  struct Case {
    const char* name;
    Text key;
    Text prefix;
    Text token;
    Text gameIdHeader;
    Text authorization;
  };
  // The key header is the prefix, a blank and the key: "g" and "k" give "g k". With no key the
  // blank stays, giving "g ", and with no prefix the key stands alone. An empty token counts as
  // none, so no Authorization header is sent.
  const std::vector<Case> cases = {
      {"neither key nor prefix", std::nullopt, std::nullopt, "t", std::nullopt, "Bearer t"},
      {"prefix alone", std::nullopt, "g", "t", "g ", "Bearer t"},
      {"prefix and key", "k", "g", "t", "g k", "Bearer t"},
      {"empty token", "k", std::nullopt, "", "k", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built by hand because the facade helper brings its own game id, which would hide the cases
    // without a key or prefix.
    auto configuration = std::make_shared<Configuration>();
    configuration->SetBasePath(server_.BaseUrl());
    // The entry is added only when the case has one, so that nullopt tests a missing entry and not
    // an empty one.
    if (c.key) configuration->AddApiKey("X-GAME-ID", *c.key);
    if (c.prefix) configuration->AddApiKeyPrefix("X-GAME-ID", *c.prefix);
    configuration->SetAccessToken(c.token);
    Recorder recorder;
    ActivityRestControllerApi api(recorder.client, configuration, nullptr);
    api.Create1("n", "d");
    const auto request = recorder.handler->LastRequest();
    EXPECT_EQ(HeaderValue(request.Headers, "X-GAME-ID"), c.gameIdHeader);
    EXPECT_EQ(HeaderValue(request.Headers, "Authorization"), c.authorization);
  }
}

TEST_F(ActivityApiTest, FirstMissingParameterIsNamedAndNothingIsSent) {
  // No route is registered, since each call below has to fail before a request goes out.
  ActivityRestControllerApi api(Facade());
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  const std::string prefix = "Missing required parameter ";
  // Parameters are checked in the order of the signature: Save with three nulls names deviceId,
  // and once "d" is given it names name. The message carries the plain operation name even when
  // the call went through an Async or WithHttpInfo form.
  const std::vector<Case> cases = {
      {[&] { api.Create(std::nullopt, std::nullopt); },
       prefix + "'name' when calling ActivityRestControllerApi->Create"},
      {[&] { engine::RunToCompletion(api.CreateAsync("n", std::nullopt)); },
       prefix + "'data' when calling ActivityRestControllerApi->Create"},
      {[&] { api.Create1WithHttpInfo(std::nullopt, "d"); },
       prefix + "'name' when calling ActivityRestControllerApi->Create1"},
      {[&] { api.Save(std::nullopt, std::nullopt, std::nullopt); },
       prefix + "'deviceId' when calling ActivityRestControllerApi->Save"},
      {[&] { engine::RunToCompletion(api.SaveWithHttpInfoAsync("d", std::nullopt, std::nullopt)); },
       prefix + "'name' when calling ActivityRestControllerApi->Save"},
      {[&] { engine::RunToCompletion(api.Save1Async(std::nullopt, "n", "d")); },
       prefix + "'deviceId' when calling ActivityRestControllerApi->Save1"},
      {[&] { api.Save1WithHttpInfo("d", "n", std::nullopt); },
       prefix + "'data' when calling ActivityRestControllerApi->Save1"},
  };
  for (const Case& c : cases) {
    const auto error = ErrorOf<ApiException>(c.call);
    ASSERT_TRUE(error.has_value());
    // The client itself raises this 400; no server has answered, as the request count after the
    // loop confirms.
    EXPECT_EQ(error->ErrorCode(), 400);
    EXPECT_EQ(error->what(), c.message);
  }
  EXPECT_EQ(server_.Count(), 0U);
}

TEST_F(ActivityApiTest, ErrorStatusRaisesApiExceptionUnlessTheFactoryIsRemoved) {
  server_.Route("POST", "/v2/activities/save", Reply::Text(404, "no device"));
  ActivityRestControllerApi api(Facade());

  const auto error = ErrorOf<ApiException>([&] { engine::RunToCompletion(api.Save1Async("d", "n", "x")); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->ErrorCode(), 404);
  EXPECT_STREQ(error->what(), "Error calling Save1: no device");
  EXPECT_EQ(error->ErrorContent(), "no device");
  // An error status is not wrapped around another exception, so there is no inner one to look at.
  EXPECT_EQ(error->InnerException(), nullptr);

  // The factory turns an error status into an exception. Without it the 404 comes back as an
  // ordinary response, and the caller has to look at the status code.
  api.SetExceptionFactory(nullptr);
  const auto response = api.Save1WithHttpInfo("d", "n", "x");
  EXPECT_EQ(response.StatusCode(), 404);
  EXPECT_EQ(response.RawContent(), "no device");
  // The body of the failed call is found in the raw content alone; the typed data stays empty.
  EXPECT_EQ(response.Data(), "");
}

}  // namespace
