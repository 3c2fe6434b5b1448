/*
 * Pins down how a REST client turns a status and a body into a typed value or an error, and how it
 * builds requests from a base address, a token and a game id. The main test sends a table of
 * answers through Outcome, which flattens the value or the failure into one line, so a single
 * comparison covers the kind of error, its message and its details. The remaining tests look at
 * the requests received, at redirects, at the time-out and at the notification address.
 */
#include <gtest/gtest.h>

#include <functional>

#include "api/client/ClientErrors.h"
#include "api/rest/ApiErrorResponse.h"
#include "api/rest/IDefaults.h"
#include "api/rest/RequestException.h"
#include "api/rest/RestClient.h"
#include "tests/support/ClientTestSupport.h"

namespace {

using testing_support::Reply;
using Velmo::Api::Rest::ApiErrorResponse;
using Velmo::Api::Rest::RequestException;
using Velmo::Api::Rest::RestClient;

class RestClientTest : public testing_support::LoopbackEndpointTest {
 protected:
  // The base address ends in a slash so that relative paths are added below /api/. An empty token
  // or game id means that the matching header is not sent.
  RestClient Client(std::string token = {}, std::string gameId = {}, bool follow = false) const {
    return RestClient(server_.BaseUrl() + "/api/", std::move(token), std::move(gameId), follow);
  }

  // What a typed GET ends in, as text: the value, or the kind of failure and its message.
  template <class T>
  std::string Outcome(RestClient& client, std::function<std::string(const T&)> show) {
    // The catch clauses give different prefixes, so the wrong kind of error changes the text and
    // fails the comparison. An exception outside these types is not turned into text and fails the
    // test.
    try {
      return "value " + show(Run(client.GetAsync<T>("answer")));
    } catch (const RequestException& error) {
      return std::string("RequestException ") + error.what() + " | code " + error.ErrorCode().value_or("none") +
             " | record " + (error.Error() ? "yes" : "no") + " | status " + std::to_string(error.StatusCode());
    } catch (const Velmo::Client::InvalidOperationError& error) {
      return std::string("InvalidOperation ") + error.what();
    } catch (const Velmo::Client::JsonDecodeError&) {
      return "JsonDecodeError";
    }
  }

  testing_support::FacadeJsonDefaults jsonDefaults_;
};

using Texts = std::optional<std::vector<std::string>>;

TEST_F(RestClientTest, AnswersBecomeResultsOrErrorsByStatusAndBody) {
  const auto flag = [](const bool& v) { return std::string(v ? "true" : "false"); };
  // The quotes make an empty string show as '' and keep it apart from a missing one, shown as
  // none.
  const auto text = [](const std::optional<std::string>& v) { return v ? "'" + *v + "'" : std::string("none"); };
  const auto plainText = [](const std::string& v) { return "'" + v + "'"; };
  const auto list = [](const Texts& v) { return v ? std::to_string(v->size()) + " items" : std::string("none"); };
  const auto record = [](const std::shared_ptr<ApiErrorResponse>& v) {
    return v ? "status " + std::to_string(v->Status) + " path " + v->Path.value_or("") : std::string("none");
  };
  // Outcome needs its type at compile time, so the table stores a Kind and the switch below picks
  // the matching call.
  enum class Kind { Flag, Text, PlainText, List, Record };
  // For an error status the text holds the status, its name, the code in brackets and the message.
  // A code without a message leaves nothing after the colon. A body such as {"status":400}, with
  // neither code nor message, does not count as a record and is shown raw, as HTML is. A blank
  // body adds nothing, and 599, which has no name, shows its number twice.
  struct Case {
    int status;
    std::string body;
    Kind kind;
    std::string expected;
  };
  // On success an empty body gives the type's default: false, or none for the optional text and
  // the list. A literal null is refused instead, with InvalidOperation for lists, records and
  // strings and a decoding error for bool. The blanks around " null " make no difference, and
  // unknown keys such as "extra" are ignored.
  const std::vector<Case> cases = {
      {200, "", Kind::Flag, "value false"},
      {204, "", Kind::Text, "value none"},
      {200, "", Kind::List, "value none"},
      {200, "true", Kind::Flag, "value true"},
      {200, "\"hi\"", Kind::PlainText, "value 'hi'"},
      {201, "[\"a\",\"b\"]", Kind::List, "value 2 items"},
      {200, R"({"status":5,"path":"/p","extra":1})", Kind::Record, "value status 5 path /p"},
      {200, "null", Kind::List, "InvalidOperation Failed to deserialize response of type List`1"},
      {200, " null ", Kind::Record, "InvalidOperation Failed to deserialize response of type ApiErrorResponse"},
      {200, "null", Kind::PlainText, "InvalidOperation Failed to deserialize response of type String"},
      {200, "null", Kind::Flag, "JsonDecodeError"},
      {200, "not json", Kind::Text, "JsonDecodeError"},
      {404, R"({"errorCode":"OFFER_NOT_FOUND","message":"No such offer"})", Kind::Flag,
       "RequestException 404 NotFound [OFFER_NOT_FOUND]: No such offer | code OFFER_NOT_FOUND | record yes | status 404"},
      {409, R"({"errorCode":"TAKEN"})", Kind::Flag, "RequestException 409 Conflict [TAKEN]:  | code TAKEN | record yes | status 409"},
      {400, R"({"message":"bad level"})", Kind::Flag, "RequestException 400 BadRequest: bad level | code none | record yes | status 400"},
      {400, R"({"status":400})", Kind::Flag,
       R"(RequestException 400 BadRequest: {"status":400} | code none | record no | status 400)"},
      {500, "<html>down</html>", Kind::List,
       "RequestException 500 InternalServerError: <html>down</html> | code none | record no | status 500"},
      {502, "[1,2]", Kind::Flag, "RequestException 502 BadGateway: [1,2] | code none | record no | status 502"},
      {403, "", Kind::Flag, "RequestException 403 Forbidden | code none | record no | status 403"},
      {429, "  ", Kind::Flag, "RequestException 429 TooManyRequests | code none | record no | status 429"},
      {599, "", Kind::Flag, "RequestException 599 599 | code none | record no | status 599"},
  };
  RestClient client = Client();
  for (const auto& c : cases) {
    server_.Route("GET", "/api/answer", Reply::Json(c.status, c.body));
    std::string outcome;
    // The type is written out in each branch because it cannot be deduced from a lambda passed as
    // a std::function.
    switch (c.kind) {
      case Kind::Flag: outcome = Outcome<bool>(client, flag); break;
      case Kind::Text: outcome = Outcome<std::optional<std::string>>(client, text); break;
      case Kind::PlainText: outcome = Outcome<std::string>(client, plainText); break;
      case Kind::List: outcome = Outcome<Texts>(client, list); break;
      case Kind::Record: outcome = Outcome<std::shared_ptr<ApiErrorResponse>>(client, record); break;
    }
    EXPECT_EQ(outcome, c.expected) << c.status << " " << c.body;
  }
}

TEST_F(RestClientTest, HeadersBodiesAndAddressesAreSentAsBuilt) {
  server_.Route("POST", "/api/claim", Reply::Json(200, "true"));
  server_.Route("PUT", "/api/claim", Reply::Json(200, "true"));
  server_.Route("GET", "/root", Reply::Json(200, "false"));

  RestClient identified = Client("token-1", "game-1");
  EXPECT_TRUE(Run(identified.PostJsonDataAsync<bool>("claim", Velmo::Client::JsonMap{{"offerId", "o-1"}, {"n", 2}})));
  auto sent = server_.Last();
  EXPECT_EQ(sent.Header("Authorization"), "Bearer token-1");
  EXPECT_EQ(sent.Header("X-GAME-ID"), "game-1");
  // The keys keep the order in which they were given, and 2 stays a number.
  EXPECT_EQ(sent.Body, R"({"offerId":"o-1","n":2})");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_FALSE(sent.HasHeader("Accept"));

  EXPECT_TRUE(Run(identified.PutFormDataAsync<bool>("claim", Velmo::Client::StringMap{{"b", "x y"}, {"a", "1&2"}})));
  sent = server_.Last();
  EXPECT_EQ(sent.Method, "PUT");
  // b stays before a, so fields are not sorted. The blank becomes a plus sign, and "1&2" becomes
  // 1%262, which reads as 1, then %26 for the ampersand, then 2.
  EXPECT_EQ(sent.Body, "b=x+y&a=1%262");
  EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");

  RestClient anonymous = Client();
  // A leading slash starts from the root of the server, so /api/ is dropped here, while
  // "claim?x=1" below stays under it and keeps its query.
  EXPECT_FALSE(Run(anonymous.GetAsync<bool>("/root")));
  sent = server_.Last();
  EXPECT_EQ(sent.Path, "/root");
  EXPECT_FALSE(sent.HasHeader("Authorization"));
  EXPECT_FALSE(sent.HasHeader("X-GAME-ID"));
  EXPECT_TRUE(Run(anonymous.PostFormDataAsync<bool>("claim?x=1", {})));
  EXPECT_EQ(server_.Last().Target, "/api/claim?x=1");

  RestClient noFolder(server_.BaseUrl() + "/api", "", "", false);
  // Without the final slash, "api" counts as the last segment and is replaced by the relative
  // path: the result is /offers, not /api/offers.
  EXPECT_EQ(noFolder.Resolve("offers"), server_.BaseUrl() + "/offers");
}

TEST_F(RestClientTest, ARedirectIsHandedThroughOrFollowedAsTheClientWasMade) {
  Reply redirect = Reply::Json(302, "");
  redirect.Headers = {{"Location", server_.BaseUrl() + "/api/target"}};
  server_.Route("GET", "/api/moved", redirect);
  server_.Route("GET", "/api/target", Reply::Json(200, "true"));

  // This client does not follow redirects, so a typed call treats the 302 as a refusal and raises
  // an error.
  RestClient direct = Client();
  auto error = testing_support::ErrorOf<RequestException>([&] { Run(direct.GetAsync<bool>("moved")); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->StatusCode(), 302);
  EXPECT_STREQ(error->what(), "302 Found");
  // The untyped call hands back the response itself, so the same 302 is no error here and the
  // caller has to judge the status.
  EXPECT_EQ(Run(direct.GetAsync("moved"))->StatusCode, 302);

  RestClient following = Client("", "", true);
  EXPECT_TRUE(Run(following.GetAsync<bool>("moved")));
  // The last request went to the target, which shows that the true came from a second request and
  // not from the redirect's empty answer.
  EXPECT_EQ(server_.Last().Path, "/api/target");
}

TEST_F(RestClientTest, ASilentServerTimesOutAfterOneHundredSeconds) {
  Reply silent;
  silent.Never = true;
  server_.Route("GET", "/api/answer", silent);
  RestClient client = Client();
  const double start = Now();
  auto error = testing_support::ErrorOf<Velmo::Client::TaskCanceledError>([&] { Run(client.GetAsync<bool>("answer")); });
  ASSERT_TRUE(error);
  // No limit is set in this test, so the hundred seconds are the client's own. Ending more than
  // half a second too early or too late fails.
  EXPECT_NEAR(Now() - start, 100.0, 0.5);
  server_.Release();
}

TEST(IDefaultsTest, TheNotificationAddressCarriesTheVersionWithoutAScheme) {
  const std::string url = Velmo::Api::Rest::IDefaults::TournamentNotificationApiUrl();
  EXPECT_EQ(url.find("://"), std::string::npos);
  // "/v1.0.11" has eight characters, so the last eight are compared. An address shorter than that
  // would make the subtraction wrap round, and substr would throw.
  EXPECT_EQ(url.substr(url.size() - 8), "/v1.0.11");
}

}  // namespace
