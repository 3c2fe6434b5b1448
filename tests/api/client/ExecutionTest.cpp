/*
 * Sends HTTP requests through the generated-style ApiClient to servers on the loopback address and
 * checks what the caller gets back: a response with typed data, raw text, headers and cookies, or
 * an exception. Tests script an answer with server_.Route, or write raw bytes from a
 * RawAnswerServer, and then make the call as a task, as a blocking verb, or both. Tasks are driven
 * by Run, FailureOf or RunUntilSeen, which move virtual time, so a 100-second limit need not take
 * 100 real seconds. A blocking call that has to time out runs on its own thread while the main
 * thread keeps the frames going. The retry policy is static state shared by the whole process, so
 * a guard object clears it again.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <thread>

#include "api/client/ApiClient.h"
#include "platform/http/HttpErrors.h"
#include "tests/api/client/TestClients.h"
#include "tests/support/ClientTestSupport.h"
#include "tests/support/RawAnswerServer.h"

namespace {

using namespace std::chrono_literals;
using testing_support::FailureOf;
using testing_support::LoopbackServer;
using testing_support::RawAnswerServer;
using testing_support::ThrownMessage;
using testing_support::Reply;
using Velmo::Client::ApiResponse;
using Velmo::Client::FileParameter;
using Velmo::Client::Json;
using Velmo::Client::RequestOptions;
using Velmo::TestB::Client::ApiClient;
using Velmo::TestB::Client::ApiException;
using Velmo::TestB::Client::Configuration;
using Velmo::TestB::Model::Profile;

class ExecutionTest : public testing_support::EngineFixture {
 protected:
  // A new client comes from each call. Tests that depend on cookies or certificates kept between
  // requests must hold on to one client, because a second call here starts with another handler.
  std::shared_ptr<ApiClient> Client() { return std::make_shared<ApiClient>(server_.BaseUrl()); }
  // The timeout is written even when the test passes none, so the 100 seconds that tests rely on
  // come from this default argument and not from whatever a new Configuration starts with.
  static std::shared_ptr<Configuration> Config(engine::Duration timeout = 100s) {
    auto configuration = std::make_shared<Configuration>();
    configuration->SetTimeout(timeout);
    return configuration;
  }
  template <class T>
  static T Run(engine::Task<T> task) {
    // Drives the engine until the task ends and gives back its result. A failed task throws here,
    // which is why EXPECT_THROW can wrap a call to Run directly.
    return engine::RunToCompletion(std::move(task));
  }

  // Runs frames until the condition holds or a few real seconds pass: for ends that come from
  // another thread, which virtual time cannot wait for.
  bool RunUntilSeen(const std::function<bool()>& condition, engine::Duration step = 100ms) {
    // The deadline is taken from the steady clock because RunFor moves virtual time: a limit
    // counted in virtual seconds could pass before the other thread had done any work.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // Virtual time moves on by one step per pass, so a larger step reaches a long timeout in
      // fewer passes: 30 virtual seconds take about 30 passes at 1s, but about 300 at the default
      // 100ms.
      RunFor(step);
    }
    return true;
  }

  // GoogleTest builds a new fixture object for each test, so routes and request counts do not
  // carry over from one test to the next.
  LoopbackServer server_;
};

// The record takes the answer's body as its raw text only when the body already is that text;
// otherwise the text is read in the declared charset, before the headers that declare it move.
TEST_F(ExecutionTest, TheRawTextIsReadInTheDeclaredCharsetWhateverTheAnswerGivesUp) {
  struct Case {
    std::string contentType;
    std::string body;
    std::string text;
  };
  // In ISO-8859-1 the single byte E9 is é, which becomes the two bytes C3 A9 in UTF-8. The second
  // row expects the UTF-8 byte order mark to be dropped, and the third expects UTF-8 when no
  // charset is declared.
  const std::vector<Case> cases = {
      {"text/plain; charset=iso-8859-1", "caf\xe9", "caf\xc3\xa9"},
      {"text/plain; charset=utf-8", "\xef\xbb\xbfplain", "plain"},
      {"text/plain", "caf\xc3\xa9", "caf\xc3\xa9"},
  };
  auto client = Client();
  for (const Case& c : cases) {
    Reply reply = Reply::Text(200, c.body);
    reply.ContentType = c.contentType;
    server_.Route("GET", "/v1/text", reply);
    ApiResponse<std::string> blocking = client->Get<std::string>("/v1/text", RequestOptions(), Config());
    ApiResponse<std::string> awaited = Run(client->GetAsync<std::string>("/v1/text", RequestOptions(), Config()));
    for (const auto* response : {&blocking, &awaited}) {
      EXPECT_EQ(response->Data(), c.text) << c.contentType;
      EXPECT_EQ(response->RawContent(), c.text) << c.contentType;
      ASSERT_NE(response->Headers(), nullptr);
      // The header must still be there after the body has been decoded with its help; a response
      // that lost it on the way would fail here even with the right text.
      EXPECT_EQ((*response->Headers())["Content-Type"], std::vector<std::string>{c.contentType});
    }
  }
}

TEST_F(ExecutionTest, ErrorStatusesBecomeResponsesWithDefaultDataRawBodyReasonAndHeaders) {
  Reply reply = Reply::Json(404, R"({"error":"missing"})");
  reply.Headers = {{"X-Trace", "t1"}, {"X-Multi", "a"}, {"X-Multi", "b"}};
  server_.Route("GET", "/v1/thing", reply);
  auto client = Client();

  // A 404 comes back as an ordinary response: Run would throw here if an error status were turned
  // into an exception.
  ApiResponse<Profile> response = Run(client->GetAsync<Profile>("/v1/thing", RequestOptions(), Config()));

  EXPECT_EQ(response.StatusCode(), 404);
  EXPECT_FALSE(response.Data().has_value());
  EXPECT_EQ(response.RawContent(), R"({"error":"missing"})");
  EXPECT_EQ(response.ErrorText(), "Not Found");
  ASSERT_NE(response.Headers(), nullptr);
  EXPECT_EQ((*response.Headers())["X-Trace"], std::vector<std::string>{"t1"});
  // Two values of one header arrive as one text joined by ",".
  EXPECT_EQ((*response.Headers())["X-Multi"], std::vector<std::string>{"a,b"});
  EXPECT_EQ((*response.Headers())["Content-Type"], std::vector<std::string>{"application/json"});
  ASSERT_TRUE(response.Cookies().has_value());

  // The body is declared as JSON but is not JSON. With status 500 it is not decoded, so no
  // ApiException arises: the int stays 0 and the text is found in RawContent.
  server_.Route("GET", "/v1/count", Reply::Json(500, "oops"));
  auto number = Run(client->GetAsync<int>("/v1/count", RequestOptions(), Config()));
  EXPECT_EQ(number.StatusCode(), 500);
  EXPECT_EQ(number.Data(), 0);
  EXPECT_EQ(number.RawContent(), "oops");
}

TEST_F(ExecutionTest, TheResultTypeDecidesHowASuccessBodyIsRead) {
  server_.Route("GET", "/text", Reply::Json(200, R"("abc")"));
  // The answer has neither a body nor a content type, so a null Json has to come from the missing
  // body alone.
  Reply empty = Reply::Json(204, "");
  empty.ContentType = "";
  server_.Route("GET", "/none", empty);
  server_.Route("GET", "/number", Reply::Json(200, "42"));
  server_.Route("GET", "/flag", Reply::Json(200, "true"));
  server_.Route("GET", "/list", Reply::Json(200, R"([{"name":"a"},{"name":"b","level":2}])"));
  server_.Route("GET", "/model", Reply::Text(200, R"({"name":"ann","level":3,"extra":1})"));
  auto client = Client();
  auto config = Config();

  // Text: the body as it came, quote marks included, whatever the content type.
  EXPECT_EQ(Run(client->GetAsync<std::string>("/text", {}, config)).Data(), R"("abc")");
  EXPECT_TRUE(Run(client->GetAsync<Json>("/none", {}, config)).Data().is_null());
  EXPECT_EQ(Run(client->GetAsync<int>("/number", {}, config)).Data(), 42);
  EXPECT_TRUE(Run(client->GetAsync<bool>("/flag", {}, config)).Data());
  auto list = Run(client->GetAsync<std::vector<Profile>>("/list", {}, config)).Data();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].Name, "b");
  EXPECT_EQ(list[1].Level, 2);
  // A model reads whatever the content type says; unknown members are ignored.
  auto model = Run(client->GetAsync<Profile>("/model", {}, config)).Data();
  ASSERT_TRUE(model.has_value());
  EXPECT_EQ(model->Name, "ann");
  EXPECT_EQ(model->Level, 3);
}

TEST_F(ExecutionTest, UndecodableSuccessBodiesFailWithApiException500) {
  // In the second row Profile lacks its required name; in the third, level holds a string where a
  // number belongs. Both are well-formed JSON, so the failure comes from reading the model and not
  // from parsing.
  const struct {
    const char* body;
    const char* why;
  } cases[] = {
      {"{", "malformed JSON"},
      {R"({"level":1})", "required member missing"},
      {R"({"name":"a","level":"high"})", "wrong kind"},
  };
  auto client = Client();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    server_.Route("GET", "/bad", Reply::Json(200, c.body));
    std::exception_ptr failure = FailureOf(client->GetAsync<Profile>("/bad", {}, Config()));
    ASSERT_TRUE(failure);
    // An exception of another type is not caught here; it leaves the test body and GoogleTest
    // reports it as a failure.
    try {
      std::rethrow_exception(failure);
    } catch (const ApiException& error) {
      // The server answered 200, so this 500 is the client's own code for a body it could not
      // decode. The error carries neither content nor headers of the answer.
      EXPECT_EQ(error.ErrorCode(), 500);
      EXPECT_STRNE(error.what(), "");
      EXPECT_FALSE(error.ErrorContent().has_value());
      EXPECT_EQ(error.Headers(), nullptr);
    }
  }
}

TEST_F(ExecutionTest, ASuccessWithoutABodyCarriesNoDataForEveryResultType) {
  for (int status : {200, 201, 204}) {
    SCOPED_TRACE(status);
    server_.Route("GET", "/empty", Reply::Json(status, ""));
    auto client = Client();
    auto model = Run(client->GetAsync<Profile>("/empty", {}, Config()));
    EXPECT_EQ(model.StatusCode(), status);
    EXPECT_FALSE(model.Data().has_value());
    EXPECT_FALSE(client->Get<Profile>("/empty", {}, Config()).Data().has_value());
    EXPECT_TRUE(Run(client->GetAsync<std::vector<Profile>>("/empty", {}, Config())).Data().empty());
    EXPECT_TRUE(Run(client->GetAsync<Velmo::Client::MapOf<int>::value_type>("/empty", {}, Config())).Data().empty());
    // An empty body and a body of 0 give the same int, so a caller cannot tell them apart by
    // Data() alone.
    EXPECT_EQ(Run(client->GetAsync<int>("/empty", {}, Config())).Data(), 0);
    EXPECT_EQ(Run(client->GetAsync<std::string>("/empty", {}, Config())).Data(), "");
    EXPECT_TRUE(Run(client->GetAsync<Velmo::Client::Json>("/empty", {}, Config())).Data().is_null());
  }
}

TEST_F(ExecutionTest, AServerThatNeverAnswersTimesOutAfterTheDefault100SecondsOnVirtualTime) {
  Reply never;
  never.Never = true;
  server_.Route("GET", "/v1/slow", never);
  auto client = Client();
  RequestOptions options;
  // This parameter is there to show up in the checks below: its name may appear in the time-out
  // message, but its value may appear neither there nor in the log.
  options.QueryParameters.Add("refresh_token", "secret-value");
  const double start = Now();

  std::exception_ptr failure = FailureOf(client->GetAsync<Json>("/v1/slow", options, Config()));

  // The limit is measured from the start of the call. The upper bound of 101 leaves room for the
  // last step of virtual time while still catching a call that ends noticeably late.
  EXPECT_GE(Now() - start, 100.0);
  EXPECT_LT(Now() - start, 101.0);
  try {
    std::rethrow_exception(failure);
  } catch (const Velmo::Client::TaskCanceledError& error) {
    // Query values never show in the message: a token may travel there.
    EXPECT_EQ(std::string(error.what()), "[GET] " + server_.BaseUrl() + "/v1/slow?refresh_token=*** was timeout.");
    // The time-out is wrapped in layers: TaskCanceledError holds a TimeoutError, which in turn
    // holds another inner exception. Callers that look for the cause depend on this nesting.
    ASSERT_TRUE(error.InnerException());
    try {
      std::rethrow_exception(error.InnerException());
    } catch (const Velmo::Client::TimeoutError& inner) {
      EXPECT_STREQ(inner.what(), "The operation was canceled.");
      EXPECT_TRUE(inner.InnerException());
    }
  }
  EXPECT_FALSE(log_.Contains("secret-value"));
}

TEST_F(ExecutionTest, ACallersCancellationStaysThePlainCancellation) {
  Reply never;
  never.Never = true;
  server_.Route("GET", "/v1/slow", never);
  auto client = Client();
  engine::CancellationTokenSource caller;
  std::exception_ptr failure;
  bool done = false;
  // SpawnWith starts the task and returns, leaving the test free to cancel it midway. The callback
  // writes to locals by reference, so those must stay alive until done is set.
  engine::SpawnWith<ApiResponse<Json>>(client->GetAsync<Json>("/v1/slow", {}, Config(), caller.Token()),
                                       [&](std::exception_ptr error, auto) {
                                         failure = error;
                                         done = true;
                                       });
  // Waiting until the server has seen the request makes sure that the cancellation hits a call in
  // flight and not one that has yet to be sent.
  ASSERT_TRUE(server_.WaitForRequests(1));
  RunFor(10s);
  EXPECT_FALSE(done);
  caller.Cancel();
  ASSERT_TRUE(RunUntilSeen([&] { return done; }));
  // About 10 virtual seconds have passed by now. Staying below 50 shows that the caller's token
  // ended the call and not the 100-second timeout.
  EXPECT_LT(Now(), 50.0);
  try {
    std::rethrow_exception(failure);
  } catch (const Velmo::Client::TaskCanceledError&) {
    ADD_FAILURE() << "a caller's cancellation is no time-out";
  } catch (const engine::OperationCanceledException& error) {
    EXPECT_EQ(std::string(error.what()).find("was timeout"), std::string::npos);
  }
}

TEST_F(ExecutionTest, AZeroTimeoutAddsNoTimeLimit) {
  Reply never;
  never.Never = true;
  server_.Route("GET", "/v1/slow", never);
  auto client = Client();
  std::optional<int> status;
  engine::SpawnWith<ApiResponse<std::string>>(client->GetAsync<std::string>("/v1/slow", {}, Config(0s)),
                                              [&](std::exception_ptr, std::optional<ApiResponse<std::string>> r) {
                                                // A failure is stored as -1 so that status gets a
                                                // value either way. The wait below then ends at once
                                                // and the comparison with 503 fails clearly, instead
                                                // of running into the real-time deadline.
                                                status = r ? r->StatusCode() : -1;
                                              });
  ASSERT_TRUE(server_.WaitForRequests(1));
  // 150 seconds is longer than the usual 100, so a zero that was mistaken for "use the default"
  // would have ended the call by now.
  RunFor(150s);
  EXPECT_FALSE(status.has_value());
  // Releasing the server lets the held request finish, here with status 503, which proves that the
  // call was still waiting for its answer.
  server_.Release();
  ASSERT_TRUE(RunUntilSeen([&] { return status.has_value(); }));
  EXPECT_EQ(*status, 503);
}

TEST_F(ExecutionTest, TheBlockingVerbTimesOutLikeTheTask) {
  Reply never;
  never.Never = true;
  server_.Route("POST", "/v1/slow", never);
  auto client = Client();
  std::exception_ptr failure;
  std::atomic<bool> done{false};
  // Blocking from another thread lets the main loop drive virtual time meanwhile.
  std::thread caller([&] {
    try {
      client->Post<Json>("/v1/slow", {}, Config(30s));
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
  });
  ASSERT_TRUE(server_.WaitForRequests(1));
  const bool ended = RunUntilSeen([&] { return done.load(); }, 1s);
  // The join comes before the assertion because a failed ASSERT_TRUE returns from the test, and
  // destroying a std::thread that is still joinable ends the process. It also makes it valid to
  // read failure, which is not atomic.
  caller.join();
  ASSERT_TRUE(ended);
  EXPECT_GE(Now(), 30.0);
  try {
    std::rethrow_exception(failure);
  } catch (const Velmo::Client::TaskCanceledError& error) {
    EXPECT_EQ(std::string(error.what()), "[POST] " + server_.BaseUrl() + "/v1/slow was timeout.");
  }
}

TEST_F(ExecutionTest, TheBlockingPostGivesWhatPostAsyncGives) {
  server_.Route("POST", "/v1/ok", Reply::Json(201, R"({"name":"n"})"));
  server_.Route("POST", "/v1/bad", Reply::Json(200, "{nope"));
  auto client = Client();
  auto config = Config();

  auto blocking = client->Post<Profile>("/v1/ok", {}, config);
  auto async = Run(client->PostAsync<Profile>("/v1/ok", {}, config));
  EXPECT_EQ(blocking.StatusCode(), async.StatusCode());
  EXPECT_EQ(blocking.Data()->Name, async.Data()->Name);
  EXPECT_EQ(blocking.RawContent(), async.RawContent());
  EXPECT_EQ(blocking.ErrorText(), async.ErrorText());

  // Both codes start at 0, so a call that wrongly succeeds leaves its code at 0 and fails the
  // comparison with 500.
  int blockingCode = 0;
  int asyncCode = 0;
  try {
    client->Post<Profile>("/v1/bad", {}, config);
  } catch (const ApiException& error) {
    blockingCode = error.ErrorCode();
  }
  try {
    std::rethrow_exception(FailureOf(client->PostAsync<Profile>("/v1/bad", {}, config)));
  } catch (const ApiException& error) {
    asyncCode = error.ErrorCode();
  }
  EXPECT_EQ(blockingCode, 500);
  EXPECT_EQ(asyncCode, 500);
}

TEST_F(ExecutionTest, HandlerOptionsWithoutAHandlerFailBeforeAnythingIsSent) {
  auto http = std::make_shared<http::HttpClient>(std::make_shared<http::HttpClientHandler>());
  // The HTTP client has a handler inside, but the ApiClient is given nullptr for it. It therefore
  // has no place to put a proxy or cookies, and must refuse them instead of dropping them
  // silently.
  auto client = std::make_shared<ApiClient>(http, server_.BaseUrl(), nullptr);
  auto withProxy = Config();
  withProxy->SetProxy(http::WebProxy{"http://127.0.0.1:9"});
  RequestOptions withCookie;
  http::Cookie cookie;
  cookie.Name = "session";
  cookie.Value = "1";
  withCookie.Cookies.push_back(cookie);

  const struct {
    std::shared_ptr<Configuration> config;
    RequestOptions options;
    const char* message;
  } cases[] = {
      {withProxy, {}, "Configuration `Proxy` not supported when the client is explicitly created without an "
                      "HttpClientHandler, use the proper constructor."},
      {Config(), withCookie, "Request property `CookieContainer` not supported when the client is explicitly created "
                             "without an HttpClientHandler, use the proper constructor."},
  };
  for (const auto& c : cases) {
    try {
      client->Get<Json>("/v1/any", c.options, c.config);
      ADD_FAILURE() << "expected a failure";
    } catch (const Velmo::Client::InvalidOperationError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_TRUE(FailureOf(client->GetAsync<Json>("/v1/any", c.options, c.config)));
  }
  // Both the blocking and the awaited form of each case have run by now, so a count of zero shows
  // that the check comes before sending in both.
  EXPECT_EQ(server_.Count(), 0u);
}

// What requests put into the client's own handler stays there: each certificate once however
// many requests carry it, and request cookies beside those answers set; every response reports
// the cookies the handler holds for its address.
TEST_F(ExecutionTest, TheHandlerKeepsEachCertificateOnceAndReportsItsCookies) {
  Reply login = Reply::Json(200, "{}");
  login.Headers = {{"Set-Cookie", "session=abc; Path=/"}};
  server_.Route("GET", "/v1/login", login);
  server_.Route("GET", "/v1/next", Reply::Json(200, "{}"));
  auto client = Client();
  auto config = Config();
  const std::vector<http::ClientCertificate> certificates = {{"/certs/a.pem", "/certs/a.key", ""},
                                                             {"/certs/b.pem", "", "pw"}};
  config->SetClientCertificates(certificates);
  RequestOptions withCookie;
  http::Cookie theme;
  theme.Name = "theme";
  theme.Value = "dark";
  withCookie.Cookies.push_back(theme);

  client->Get<Json>("/v1/login", {}, config);
  const ApiResponse<Json> second = Run(client->GetAsync<Json>("/v1/next", withCookie, config));
  const ApiResponse<Json> third = client->Get<Json>("/v1/next", {}, config);

  // Three requests carried a configuration with two certificates. The handler must hold two, not
  // six.
  EXPECT_EQ(client->HttpClientHandler()->ClientCertificates(), certificates);
  const auto names = [](const ApiResponse<Json>& response) {
    std::vector<std::string> names;
    for (const http::Cookie& cookie : response.Cookies().value()) names.push_back(cookie.Name + "=" + cookie.Value);
    return names;
  };
  EXPECT_EQ(names(second), (std::vector<std::string>{"session=abc", "theme=dark"}));
  EXPECT_EQ(names(third), (std::vector<std::string>{"session=abc", "theme=dark"}));
  // The last request passed no cookies of its own, yet it sends both: session was set by the login
  // answer, and theme stayed in the handler after the second request.
  EXPECT_EQ(server_.Last().Header("Cookie"), "session=abc; theme=dark");

  // A client around a caller's HTTP client without its handler reports none.
  auto bare = std::make_shared<ApiClient>(
      std::make_shared<http::HttpClient>(std::make_shared<http::HttpClientHandler>()), server_.BaseUrl(), nullptr);
  const ApiResponse<Json> answer = bare->Get<Json>("/v1/login", {}, Config());
  // The cookie list is present but empty, although this answer does carry a Set-Cookie header.
  // Callers can read the list without first checking for a handler.
  ASSERT_TRUE(answer.Cookies().has_value());
  EXPECT_TRUE(answer.Cookies()->empty());
}

TEST_F(ExecutionTest, ABodyThatBreaksOffIsATransportFailure) {
  Reply broken = Reply::Json(200, R"({"name":"a long enough body to cut in two"})");
  broken.BreakBody = true;
  server_.Route("GET", "/v1/broken", broken);
  // The status was 200, but the failure must surface as the transport's own HttpRequestError and
  // not as the ApiException used for a body that cannot be decoded.
  EXPECT_THROW(Run(Client()->GetAsync<Profile>("/v1/broken", {}, Config())), http::HttpRequestError);
}

TEST_F(ExecutionTest, AnAnswerCutOffInsideItsHeaderBlockIsATransportFailure) {
  // The server writes the status line and stops, so the blank line that ends the header block
  // never comes.
  RawAnswerServer cut([](RawAnswerServer::Connection& connection) { connection.Write("HTTP/1.1 200 OK\r\n"); });
  auto client = std::make_shared<ApiClient>(cut.BaseUrl());
  EXPECT_THROW(Run(client->GetAsync<std::string>("/v1/cut", {}, Config())), http::HttpRequestError);
  EXPECT_THROW(client->Get<Json>("/v1/cut", {}, Config()), http::HttpRequestError);
  // Two calls gave two requests, so a cut-off answer is not quietly tried again.
  EXPECT_EQ(cut.Count(), 2u);
}

TEST_F(ExecutionTest, ManyAnswerHeadersAllReachTheResponse) {
  constexpr int kNames = 20000;
  std::string block = "HTTP/1.1 200 OK\r\n";
  for (int i = 0; i < kNames; ++i) block += "x" + std::to_string(i) + ":v\r\n";
  block += "x0:w\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";
  // The lambda refers to block instead of copying it. Since block is declared first, it is
  // destroyed after the server that uses it.
  RawAnswerServer many([&](RawAnswerServer::Connection& connection) { connection.Write(block); });

  auto response = std::make_shared<ApiClient>(many.BaseUrl())->Get<std::string>("/v1/many", {}, Config());

  EXPECT_EQ(response.Data(), "ok");
  ASSERT_NE(response.Headers(), nullptr);
  const auto& headers = *response.Headers();
  // There are 20,000 numbered names plus Content-Type and Content-Length, which makes 20,002. The
  // second x0 line adds no entry; its value joins the first as "v,w".
  EXPECT_EQ(headers.Count(), kNames + 2u);
  EXPECT_EQ(headers["x0"], std::vector<std::string>{"v,w"});
  EXPECT_EQ(headers["x" + std::to_string(kNames - 1)], std::vector<std::string>{"v"});
  EXPECT_EQ(headers.Keys().back(), "Content-Length");
}

// Header lines that keep coming, slowly, never reaching the blank line.
void TrickleHeadersForever(RawAnswerServer::Connection& connection) {
  connection.Hold();
  connection.Write("HTTP/1.1 200 OK\r\n");
  // Nothing in the loop limits the number of lines: it ends when Write returns false. The short
  // sleep is in real time and keeps the lines trickling instead of flooding the client.
  for (int i = 0; connection.Write("X-Slow-" + std::to_string(i) + ": more\r\n"); ++i)
    std::this_thread::sleep_for(2ms);
}

TEST_F(ExecutionTest, TheTimeoutEndsACallWhileHeadersAreStillArriving) {
  RawAnswerServer trickle(TrickleHeadersForever);
  auto client = std::make_shared<ApiClient>(trickle.BaseUrl());
  const std::string message = "[GET] " + trickle.BaseUrl() + "/v1/slow was timeout.";

  const double start = Now();
  // Data keeps arriving during this call, so a limit on silence between reads would not end it.
  // The 30 seconds must cover the whole call, headers included.
  std::exception_ptr failure = FailureOf(client->GetAsync<std::string>("/v1/slow", {}, Config(30s)));
  EXPECT_GE(Now() - start, 30.0);
  EXPECT_LT(Now() - start, 31.0);
  EXPECT_EQ(ThrownMessage<Velmo::Client::TaskCanceledError>([&] { std::rethrow_exception(failure); }), message);

  // The blocking verb, from another thread while the main loop drives virtual time.
  failure = nullptr;
  std::atomic<bool> done{false};
  std::thread caller([&] {
    try {
      client->Get<std::string>("/v1/slow", {}, Config(30s));
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
  });
  // Virtual time moves while the main thread runs frames, so reading the clock after starting the
  // thread but before RunUntilSeen still gives the start of the wait.
  const double blockingStart = Now();
  const bool ended = RunUntilSeen([&] { return done.load(); }, 1s);
  caller.join();
  ASSERT_TRUE(ended);
  EXPECT_GE(Now() - blockingStart, 30.0);
  EXPECT_EQ(ThrownMessage<Velmo::Client::TaskCanceledError>([&] { std::rethrow_exception(failure); }), message);
}

// A JSON value nested depth levels deep, built without recursion.
Json Nested(std::size_t depth) {
  // The number 1 counts as depth 0, and each pass wraps the value in one more array: Nested(2)
  // gives [[1]]. The moves keep a pass from copying the levels built so far.
  Json value = 1;
  for (std::size_t level = 0; level < depth; ++level) {
    Json outer = Json::array();
    outer.push_back(std::move(value));
    value = std::move(outer);
  }
  return value;
}

TEST_F(ExecutionTest, ABodyNestedDeeperThanAReaderTakesIsRefusedBeforeSending) {
  server_.Route("POST", "/v1/deep", Reply::Json(200, "{}"));
  auto client = Client();
  RequestOptions fits;
  // This body sits exactly on the limit and must go through, which pins the boundary from below;
  // the loop further down starts one level above it.
  fits.Data = Nested(Velmo::Client::JsonDocument::kMaxDepth);
  EXPECT_EQ(client->Post<Json>("/v1/deep", fits, Config()).StatusCode(), 200);
  ASSERT_EQ(server_.Count(), 1u);

  // 100,000 levels would overflow the stack if the body were copied or written recursively.
  for (std::size_t depth : {Velmo::Client::JsonDocument::kMaxDepth + 1, std::size_t{100000}}) {
    SCOPED_TRACE(depth);
    const Json body = Nested(depth);
    Velmo::Client::JsonMap wrapped;
    // The map is itself one level, so its content is built one shallower: for a depth of 65 it
    // holds 64 arrays.
    wrapped.emplace("deep", Nested(depth - 1));
    std::vector<RequestOptions> bodies(3);
    bodies[0].Data = body;  // the caller's value, not moved in
    bodies[1].Data = wrapped;
    bodies[2].Data = Nested(depth);
    for (const RequestOptions& options : bodies) {
      EXPECT_EQ(ThrownMessage<Velmo::Client::JsonEncodeError>([&] { client->Post<Json>("/v1/deep", options, Config()); }),
                "The body nests deeper than 64 levels");
      EXPECT_THROW(Run(client->PostAsync<Json>("/v1/deep", options, Config())), Velmo::Client::JsonEncodeError);
    }
  }
  // The count is still 1 from the body that fitted, so none of the refused bodies reached the
  // server, whether sent by the blocking verb or as a task.
  EXPECT_EQ(server_.Count(), 1u);
}

// A retry policy that makes one attempt and reports the outcome it is told to.
class OneShotPolicy : public http::AsyncRetryPolicy {
 public:
  explicit OneShotPolicy(bool failAfterwards) : failAfterwards_(failAfterwards) {}
  void ExecuteAndCapture(http::SendAttempt attempt, std::function<void(http::PolicyOutcome)> done) override {
    ++attempts;
    // The callback may run after ExecuteAndCapture has returned, so done is captured by copy. The
    // policy is captured as a bare pointer and must outlive the attempt.
    attempt([this, done](std::exception_ptr error, std::shared_ptr<http::HttpResponseMessage> response) {
      http::PolicyOutcome outcome;
      if (failAfterwards_ || error) {
        // A real transport error takes precedence; the made-up one is used when the attempt itself
        // went well but the policy was told to fail.
        outcome.FinalException = error ? error : std::make_exception_ptr(std::runtime_error("gave up after 3 tries"));
      } else {
        outcome.Succeeded = true;
        outcome.Result = std::move(response);
      }
      done(outcome);
    });
  }
  std::atomic<int> attempts{0};

 private:
  bool failAfterwards_;
};

// Installs a policy for the length of a scope. The destructor clears it even when an assertion
// returns early or an exception passes, as otherwise later tests would send through it. It sets
// nullptr and does not bring back an earlier policy, so guards must not be nested.
struct PolicyGuard {
  explicit PolicyGuard(std::shared_ptr<http::AsyncRetryPolicy> policy) {
    Velmo::TestB::Client::RetryConfiguration::SetAsyncRetryPolicy(std::move(policy));
  }
  ~PolicyGuard() { Velmo::TestB::Client::RetryConfiguration::SetAsyncRetryPolicy(nullptr); }
};

TEST_F(ExecutionTest, ARetryPolicyIsUsedWhenSetAndItsFailedOutcomeIsAFailure) {
  server_.Route("GET", "/v1/x", Reply::Json(200, R"({"name":"ok"})"));
  auto client = Client();
  {
    auto policy = std::make_shared<OneShotPolicy>(false);
    PolicyGuard guard(policy);
    EXPECT_EQ(Run(client->GetAsync<Profile>("/v1/x", {}, Config())).Data()->Name, "ok");
    EXPECT_EQ(client->Get<Profile>("/v1/x", {}, Config()).Data()->Name, "ok");
    // One awaited and one blocking call make two attempts, which shows that both paths go through
    // the policy.
    EXPECT_EQ(policy->attempts, 2);
  }
  {
    // The server still answers 200 here, so the failure comes from the policy's outcome alone. Its
    // exception must reach the caller with type and message unchanged.
    PolicyGuard guard(std::make_shared<OneShotPolicy>(true));
    try {
      Run(client->GetAsync<Profile>("/v1/x", {}, Config()));
      ADD_FAILURE() << "a failed outcome must not become a response";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "gave up after 3 tries");
    }
  }
}

class StreamResultTest : public ExecutionTest {
 protected:
  std::string Folder() const { return data_.Path().string() + "/downloads/"; }
  // The tests do not create the downloads folder themselves. They expect it to exist once this
  // configuration is set up, so call this before touching the folder.
  std::shared_ptr<Configuration> DownloadConfig() {
    auto config = Config();
    config->SetTempFolderPath(data_.Path().string() + "/downloads");
    return config;
  }
  void Serve(const std::string& disposition) {
    Reply reply = Reply::Text(200, "file-bytes");
    // An empty string means that no Content-Disposition header is sent at all, which differs from
    // a header without a usable name.
    if (!disposition.empty()) reply.Headers = {{"Content-Disposition", disposition}};
    server_.Route("GET", "/v1/file", reply);
  }
};

TEST_F(StreamResultTest, AProposedFileNameIsWrittenOnlyAsAPlainNameInTheTempFolder) {
  const struct {
    const char* disposition;
    const char* expectedFile;  // "" when no file may be written
  } cases[] = {
      {"attachment; filename=report.csv", "report.csv"},
      {"attachment; filename=\"quoted.txt\"", "quoted.txt"},
      {"attachment; filename=../../x/evil.bin", "evil.bin"},
      {"attachment; filename=..\\..\\win.bin", "win.bin"},
      {"attachment; filename=..", ""},
      {"attachment; filename=.", ""},
      {"attachment; filename=x/", ""},
      {"", ""},
  };
  auto client = Client();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disposition);
    // Clearing the folder before each case keeps the file of the previous one out of the listing
    // below. The configuration is built afterwards because the folder has to exist again.
    std::filesystem::remove_all(Folder());
    auto config = DownloadConfig();
    Serve(c.disposition);
    auto stream = client->Get<std::shared_ptr<std::istream>>("/v1/file", {}, config).Data();
    ASSERT_TRUE(stream);
    // The stream delivers the whole body in each case, even when the proposed name was refused and
    // nothing was stored.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*stream), {}), "file-bytes");
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) written.push_back(entry.path().filename());
    if (*c.expectedFile == '\0') {
      EXPECT_TRUE(written.empty());
    } else {
      EXPECT_EQ(written, std::vector<std::string>{c.expectedFile});
      std::ifstream file(Folder() + c.expectedFile);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "file-bytes");
    }
  }
}

TEST_F(StreamResultTest, AFileResultCarriesTheSanitisedNameOrTheDefault) {
  auto client = Client();
  Serve("attachment; filename=../reports/a.txt");
  // No temp folder is set in this configuration: the name and content travel in the FileParameter
  // itself.
  FileParameter named = client->Get<FileParameter>("/v1/file", {}, Config()).Data();
  EXPECT_EQ(named.Name, "a.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*named.Content), {}), "file-bytes");
  Serve("");
  EXPECT_EQ(client->Get<FileParameter>("/v1/file", {}, Config()).Data().Name, "no_name_provided");
}

TEST_F(StreamResultTest, AStreamResultNeverWritesThroughASymlink) {
  auto config = DownloadConfig();
  const std::string victim = data_.Path().string() + "/victim.txt";
  // The temporary stream is closed at the end of this statement, so "keep" is in the file before
  // the request is made.
  std::ofstream(victim) << "keep";
  // The link has the very name that the server will propose, so opening it for writing in the
  // usual way would replace the content of victim.txt outside the folder.
  ASSERT_EQ(::symlink(victim.c_str(), (Folder() + "link.txt").c_str()), 0);
  Serve("attachment; filename=link.txt");

  EXPECT_THROW(Client()->Get<std::shared_ptr<std::istream>>("/v1/file", {}, config), std::runtime_error);
  // The exception alone would not be enough: the target could have been emptied before the
  // failure, so its content is read back as well.
  std::ifstream file(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "keep");
}

}  // namespace
