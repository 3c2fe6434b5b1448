/*
 * Checks the HTTP client handler against a loopback server that records what it receives: the
 * headers, target and body on the wire, redirects, cookies, certificates, parallel sends and
 * cancellation. Many tests use the local SendAndWait, which turns the callback of Send into a wait
 * on a future; the tests about kept handles also use the handler's own blocking call. A route is
 * registered before the request that needs it, and the server's record is read after the send has
 * completed. A few tests call the header and address helpers directly, without a network.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <set>

#include "platform/http/HttpClient.h"
#include "platform/http/HttpClientHandler.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/HttpHeaders.h"
#include "platform/http/Uri.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::Reply;

// What one completion delivered. A null error means the response is the result; after a timed-out
// wait both are null and the failure has already been recorded.
struct Outcome {
  std::exception_ptr error;
  std::shared_ptr<http::HttpResponseMessage> response;
};

// Sends through the handler and waits (real time) for the completion.
Outcome SendAndWait(http::HttpMessageHandler& handler, http::HttpRequestMessage request,
                    engine::CancellationToken token = {}) {
  // Kept alive by the callback as well, so a late completion does not touch a destroyed promise. A
  // promise takes one value, so a second completion would throw instead of passing unnoticed.
  auto promise = std::make_shared<std::promise<Outcome>>();
  auto future = promise->get_future();
  // The request was taken by value, so a test can go on using its own copy. An exception thrown by
  // Send itself passes straight to the test and does not become an Outcome; the line-break test
  // relies on that.
  handler.Send(std::make_shared<http::HttpRequestMessage>(std::move(request)), token,
               [promise](std::exception_ptr error, std::shared_ptr<http::HttpResponseMessage> response) {
                 promise->set_value(Outcome{error, std::move(response)});
               });
  if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "no completion";
    return {};
  }
  return future.get();
}

http::HttpRequestMessage Request(const std::string& method, const std::string& uri) {
  http::HttpRequestMessage request;
  request.Method = method;
  request.RequestUri = uri;
  return request;
}

// A set drops the order and repeats of the headers, so the tests compare exactly which names were
// sent and a single extra name fails them.
std::set<std::string> Names(const testing_support::ReceivedRequest& request) {
  std::set<std::string> names;
  for (const auto& [name, value] : request.Headers) names.insert(name);
  return names;
}

TEST(HttpClientHandlerTest, OnlyTheRequestsOwnHeadersGoOnTheWire) {
  LoopbackServer server;
  server.Route("POST", "/empty", Reply::Text(200, "ok"));
  server.Route("PUT", "/body", Reply::Text(200, "ok"));
  http::HttpClientHandler handler;

  // A bare POST: no Accept, Expect or form Content-Type of the library's own.
  auto bare = SendAndWait(handler, Request("POST", server.BaseUrl() + "/empty"));
  ASSERT_FALSE(bare.error);
  // Even without content a POST has to state its length, so Content-Length belongs here beside
  // Host.
  EXPECT_EQ(Names(server.Last()), (std::set<std::string>{"Content-Length", "Host"}));

  auto put = Request("PUT", server.BaseUrl() + "/body");
  put.Headers = {{"X-One", "1"}, {"Accept", "text/plain"}};
  // The content brings its own header list, apart from the request's Headers; both have to reach
  // the wire.
  put.Content = http::HttpContent{"{\"a\":1}", {{"Content-Type", "application/json; charset=utf-8"}}};
  auto sent = SendAndWait(handler, put);
  ASSERT_FALSE(sent.error);
  auto received = server.Last();
  EXPECT_EQ(Names(received), (std::set<std::string>{"Accept", "Content-Length", "Content-Type", "Host", "X-One"}));
  EXPECT_EQ(received.Body, "{\"a\":1}");
  EXPECT_EQ(received.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(sent.response->StatusCode, 200);
  EXPECT_EQ(sent.response->ReasonPhrase, "OK");
  EXPECT_EQ(sent.response->Body, "ok");
}

// Each send reuses the handle of the one before, on the calling thread and on the network
// thread alike: nothing of an earlier request may travel with a later one.
TEST(HttpClientHandlerTest, AKeptTransferCarriesOnlyTheNextRequestsOwnSettings) {
  LoopbackServer server;
  for (const char* method : {"GET", "POST", "PUT", "DELETE", "PATCH", "OPTIONS"})
    server.Route(method, "/r", Reply::Text(200, method));
  http::HttpClientHandler handler;
  // The order is the point. Requests with headers or a body are followed by bare ones, so a
  // leftover X-One, Accept or body would show up in the next row. GET comes right after HEAD,
  // because a handle still set to expect no body would lose the GET answer. The two equal GET rows
  // check that a header is sent again when nothing has changed.
  const struct {
    const char* method;
    http::HeaderList headers;
    const char* body;  // nullptr: none
    std::set<std::string> sent;
  } cases[] = {
      {"POST", {{"X-One", "1"}}, "{}", {"Content-Length", "Host", "X-One"}},
      {"GET", {}, nullptr, {"Host"}},
      {"PUT", {{"X-Two", "2"}, {"Accept", "text/plain"}}, "[1]", {"Accept", "Content-Length", "Host", "X-Two"}},
      {"DELETE", {}, nullptr, {"Host"}},
      {"HEAD", {}, nullptr, {"Host"}},
      {"GET", {{"X-One", "1"}}, nullptr, {"Host", "X-One"}},
      {"GET", {{"X-One", "1"}}, nullptr, {"Host", "X-One"}},
      {"PATCH", {}, "x", {"Content-Length", "Host"}},
      {"OPTIONS", {}, nullptr, {"Host"}},
  };
  // The whole list runs twice through one handler, first blocking on this thread and then on the
  // network thread, so each path goes through the same changes from row to row.
  for (bool blocking : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.method) + (blocking ? " blocking" : " on the network thread"));
      auto request = Request(c.method, server.BaseUrl() + "/r");
      request.Headers = c.headers;
      if (c.body != nullptr) request.Content = http::HttpContent{c.body, {}};
      std::shared_ptr<http::HttpResponseMessage> answer;
      if (blocking) {
        answer = handler.SendAndWait(std::make_shared<http::HttpRequestMessage>(request), {});
      } else {
        auto outcome = SendAndWait(handler, request);
        ASSERT_FALSE(outcome.error);
        answer = outcome.response;
      }
      // Each route answers with its method's name, which shows the method the server acted on.
      // HEAD has no route here, and an answer to HEAD carries no body, so empty text is expected.
      EXPECT_EQ(answer->Body, std::string(c.method) == "HEAD" ? "" : c.method);
      const auto received = server.Last();
      EXPECT_EQ(received.Method, c.method);
      EXPECT_EQ(Names(received), c.sent);
      EXPECT_EQ(received.Body, c.body != nullptr ? c.body : "");
    }
  }
}

TEST(HttpClientHandlerTest, RedirectsAreAnsweredNotFollowed) {
  LoopbackServer server;
  Reply redirect = Reply::Text(307, "");
  redirect.Headers = {{"Location", server.BaseUrl() + "/target"}};
  server.Route("GET", "/from", redirect);
  http::HttpClientHandler handler;
  auto request = Request("GET", server.BaseUrl() + "/from");
  request.Headers = {{"Authorization", "Bearer secret"}};

  auto outcome = SendAndWait(handler, request);
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(outcome.response->StatusCode, 307);
  // The redirect points back to this same server, so a followed one would have counted as a second
  // request.
  EXPECT_EQ(server.Count(), 1u);
}

TEST(HttpClientHandlerTest, TheOptInRedirectModeFollowsUpToFiftyHops) {
  LoopbackServer server;
  // /hop/N sends on to /hop/N-1; /hop/0 to the target.
  server.Route("GET", "/target", Reply::Text(200, "arrived"));
  // Registers 51 hops. From /hop/49 the client passes 49, 48 and so on to 0, which makes 50
  // redirects before the target; /hop/50 needs one more.
  for (int hop = 0; hop <= 50; ++hop) {
    Reply redirect = Reply::Text(302, "");
    redirect.Headers = {{"Location", hop == 0 ? "/target" : "/hop/" + std::to_string(hop - 1)}};
    server.Route("GET", "/hop/" + std::to_string(hop), redirect);
  }
  http::HttpClientHandler handler;
  EXPECT_FALSE(handler.FollowRedirects());
  handler.SetFollowRedirects(true);

  auto followed = SendAndWait(handler, Request("GET", server.BaseUrl() + "/hop/49"));  // 50 hops
  ASSERT_FALSE(followed.error);
  EXPECT_EQ(followed.response->StatusCode, 200);
  EXPECT_EQ(followed.response->Body, "arrived");

  auto tooMany = SendAndWait(handler, Request("GET", server.BaseUrl() + "/hop/50"));  // 51 hops
  // Going over the limit ends in an error, not in the last 302 handed back as an answer.
  EXPECT_TRUE(tooMany.error);
}

// Blocking sends of one thread share one kept handle: the redirect mode and the address of each
// request are its own, whatever the request before followed or was sent to.
TEST(HttpClientHandlerTest, AKeptHandleStartsEachRequestAtItsOwnAddressAndRedirectMode) {
  LoopbackServer server;
  server.Route("GET", "/target", Reply::Text(200, "arrived"));
  server.Route("GET", "/other", Reply::Text(200, "other"));
  Reply redirect = Reply::Text(302, "");
  redirect.Headers = {{"Location", "/target"}};
  server.Route("GET", "/from", redirect);
  http::HttpClientHandler handler;
  // Neighbouring rows change the mode, the path or both. After the first row the handle has ended
  // at /target; the second must start at /from again and stop at its 302. The fifth must follow
  // again after a row that had nothing to follow.
  const struct {
    bool follow;
    const char* path;
    int status;
    const char* lastTarget;  // the last request the server saw
  } cases[] = {
      {true, "/from", 200, "/target"},  {false, "/from", 302, "/from"}, {true, "/from", 200, "/target"},
      {true, "/other", 200, "/other"}, {true, "/from", 200, "/target"}, {false, "/other", 200, "/other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.follow ? " following" : " not following"));
    handler.SetFollowRedirects(c.follow);
    // Marks where this row's requests begin in the server's record: a followed /from adds two
    // entries, the others add one.
    const std::size_t before = server.Count();
    auto answer = handler.SendAndWait(
        std::make_shared<http::HttpRequestMessage>(Request("GET", server.BaseUrl() + c.path)), {});
    EXPECT_EQ(answer->StatusCode, c.status);
    // The answer names the address that was asked for, even when a redirect was followed and the
    // body came from /target.
    EXPECT_EQ(answer->RequestUri, server.BaseUrl() + c.path);
    const auto received = server.Received();
    // Guards the index below, which would be out of range if no request had arrived.
    ASSERT_GT(received.size(), before);
    EXPECT_EQ(received[before].Target, c.path);  // each request starts at its own address
    EXPECT_EQ(received.back().Target, c.lastTarget);
  }
}

TEST(HttpClientHandlerTest, ThePathIsSentAsBuiltWithoutDotSegmentRewriting) {
  LoopbackServer server;
  http::HttpClientHandler handler;
  // No route is needed, as only the target the server saw matters. libcurl by default folds
  // "/a/../" and "/./" out of a path before sending, so this holds only while the handler turns
  // that off.
  SendAndWait(handler, Request("GET", server.BaseUrl() + "/v1/a/../b/./c"));
  EXPECT_EQ(server.Last().Target, "/v1/a/../b/./c");
}

TEST(HttpClientHandlerTest, CookiesOfAnswersAreKeptAndSentBack) {
  LoopbackServer server;
  Reply login = Reply::Text(200, "");
  login.Headers = {{"Set-Cookie", "session=abc; Path=/"}};
  server.Route("GET", "/login", login);
  http::HttpClientHandler handler;
  SendAndWait(handler, Request("GET", server.BaseUrl() + "/login"));
  SendAndWait(handler, Request("GET", server.BaseUrl() + "/next"));
  // Only the name and value go back; the Path attribute serves to choose the addresses the cookie
  // is for, and "/" covers both /next and /x.
  EXPECT_EQ(server.Last().Header("Cookie"), "session=abc");
  ASSERT_EQ(handler.Cookies().GetCookies(server.BaseUrl() + "/x").size(), 1u);
}

TEST(HttpClientHandlerTest, EachClientCertificateIsHeldOnce) {
  http::HttpClientHandler handler;
  // All three fields take part in the comparison: otherKey has the same certificate file and
  // password as b but another key file, so it is a separate entry.
  const http::ClientCertificate a{"/certs/a.pem", "", ""};
  const http::ClientCertificate b{"/certs/b.pem", "/certs/b.key", "pw"};
  const http::ClientCertificate otherKey{"/certs/b.pem", "/certs/other.key", "pw"};
  handler.AddClientCertificates({a, b});
  handler.AddClientCertificates({b, a});
  handler.AddClientCertificates({otherKey, a});
  // The first call stores a and b, the second adds nothing and the third adds only otherKey. The
  // order is that of first arrival, whatever order later calls use.
  EXPECT_EQ(handler.ClientCertificates(), (std::vector<http::ClientCertificate>{a, b, otherKey}));
}

TEST(HttpClientHandlerTest, RefusesHeaderLineBreaksAndFailsUnreachablePeersAsTransportErrors) {
  http::HttpClientHandler handler;
  // The address plays no part in this half: the header value is refused by a throw out of Send,
  // before any completion, so the exception is expected around the call and not in the Outcome.
  auto evil = Request("GET", "http://127.0.0.1:9/");
  evil.Headers = {{"X-Evil", "a\r\nInjected: yes"}};
  EXPECT_THROW(SendAndWait(handler, evil), std::invalid_argument);

  // Port 9 (discard) has no listener here.
  auto refused = SendAndWait(handler, Request("GET", "http://127.0.0.1:9/"));
  ASSERT_TRUE(refused.error);
  EXPECT_THROW(std::rethrow_exception(refused.error), http::HttpRequestError);
}

// The check reads eight bytes at a time: a breaking byte is found wherever it sits, and bytes
// just above CR or above 0x7F are no line break.
TEST(HttpClientHandlerTest, HeaderFieldsAreCheckedForBreaksAtEveryPosition) {
  // Twenty-three letters make two full blocks of eight and a rest of seven, so the loop puts the
  // breaking byte in each place of a block and of the shorter tail.
  const std::string base = "abcdefghijklmnopqrstuvw";
  for (char breaking : {'\r', '\n', '\0'}) {
    for (std::size_t at = 0; at < base.size(); ++at) {
      std::string value = base;
      value[at] = breaking;
      EXPECT_THROW(http::RequireSafeHeaderField("X-Value", value), std::invalid_argument) << at;
      // The name is held to the same rule as the value, so the broken text is tried in both
      // places.
      EXPECT_THROW(http::RequireSafeHeaderField(value, "ok"), std::invalid_argument) << at;
    }
  }
  // 0x8D and 0x8A are CR and LF with the top bit set, which a block check that ignores that bit
  // would take for breaks. The empty string has nothing to read, and "12345678" fills one block
  // with no tail.
  for (const std::string& value : {std::string("\x0b\x0c\x0e\x1f\t tab and \x7f"), std::string("caf\xc3\xa9 \xff\x80\x8d\x8a"),
                                  std::string(), std::string("12345678")}) {
    EXPECT_NO_THROW(http::RequireSafeHeaderField("X-Value", value));
  }
}

TEST(HttpClientHandlerTest, BodyHeaderNamesAreKnownInAnyCase) {
  for (std::string_view name : {"Content-Type", "CONTENT-TYPE", "content-md5", "Content-MD5", "Allow", "eXpIrEs",
                                "Last-Modified", "Content-Disposition", "Content-Length"})
    EXPECT_TRUE(http::IsContentHeaderName(name)) << name;
  // Near misses: some have the length of a real name and differ in one character, others are
  // longer or end in a blank. The byte 0x15 becomes "5" when bit 0x20 is set, so folding case by
  // that bit alone would wrongly match Content-MD5.
  for (std::string_view name : {"", "Content-Typf", "Content_Length", "Content-Type ", "Allowed", "Keep-Alive", "Accept",
                                "Content-MD\x15", "Lost-Modified"})
    EXPECT_FALSE(http::IsContentHeaderName(name)) << name;
}

TEST(HttpClientHandlerTest, ConcurrentSendsAllComplete) {
  LoopbackServer server;
  // Echoes the number from the query, so the six answers differ and a mixed-up or repeated one
  // leaves the set too small.
  server.Route("GET", "/n", [](const testing_support::ReceivedRequest& request) {
    return Reply::Text(200, request.Query.count("i") ? request.Query.find("i")->second : "");
  });
  http::HttpClientHandler handler;
  constexpr int kCount = 6;  // within the test server's listen backlog
  // The callbacks fill the set while this thread waits on it, so each access goes through the
  // mutex.
  std::mutex mutex;
  std::condition_variable signal;
  std::set<std::string> bodies;
  for (int i = 0; i < kCount; ++i) {
    handler.Send(std::make_shared<http::HttpRequestMessage>(Request("GET", server.BaseUrl() + "/n?i=" + std::to_string(i))),
                 {}, [&](std::exception_ptr error, std::shared_ptr<http::HttpResponseMessage> response) {
                   std::lock_guard lock(mutex);
                   bodies.insert(error ? "error" : response->Body);
                   // Signalled while the lock is held: the waiting test cannot get past its wait
                   // and destroy the condition variable until the callback has let go of the
                   // mutex.
                   signal.notify_all();
                 });
  }
  std::unique_lock lock(mutex);
  // Failures share the one entry "error". A single one still brings the set to six and is caught
  // by the check below; two or more leave it short and the wait runs out.
  ASSERT_TRUE(signal.wait_for(lock, std::chrono::seconds(10), [&] { return bodies.size() == kCount; }));
  EXPECT_EQ(bodies.count("error"), 0u);
}

TEST(HttpClientHandlerTest, ACancelledSendEndsWithTheCancellation) {
  LoopbackServer server;
  Reply never;
  never.Never = true;
  server.Route("GET", "/hold", never);
  http::HttpClientHandler handler;
  engine::CancellationTokenSource source;
  auto promise = std::make_shared<std::promise<std::exception_ptr>>();
  handler.Send(std::make_shared<http::HttpRequestMessage>(Request("GET", server.BaseUrl() + "/hold")), source.Token(),
               [promise](std::exception_ptr error, auto) { promise->set_value(error); });
  // The request must have reached the server before the cancellation, otherwise the test would
  // cover a send that had not started.
  ASSERT_TRUE(server.WaitForRequests(1));
  source.Cancel("stopped by the caller");
  auto future = promise->get_future();
  // Checked before get, which would block for good if the completion did not come.
  ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  try {
    std::rethrow_exception(future.get());
  } catch (const engine::OperationCanceledException& error) {
    EXPECT_STREQ(error.what(), "stopped by the caller");
  }
}

TEST(UriTest, QueryValuesAreMaskedForShowing) {
  // Parameter names stay readable and whatever follows "=" becomes three stars. A part without "="
  // has no value to hide and stays, and in the last row the fragment is dropped.
  const struct {
    const char* uri;
    const char* shown;
  } cases[] = {
      {"https://h/p?refresh_token=abc&x=1", "https://h/p?refresh_token=***&x=***"},
      {"https://h/p", "https://h/p"},
      {"https://h/p?flag", "https://h/p?flag"},
      {"https://h/p?a=1#frag", "https://h/p?a=***"},
  };
  for (const auto& c : cases) EXPECT_EQ(http::WithoutQueryValues(c.uri), c.shown);
}

}  // namespace
