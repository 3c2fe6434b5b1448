/*
 * Tests web requests against a small server on the local machine, from sending to the final
 * result, status, error text and body. A test sets up routes, builds a request, sets its limits
 * before sending and lets a routine wait for it while the loop runs. The checks read the request
 * after the loop is idle, when its outcome no longer changes.
 */
#include "platform/engine/WebRequest.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace std::chrono_literals;
using engine::WebRequest;
using testing_support::EngineFixture;
using testing_support::LoopbackServer;
using testing_support::Reply;

namespace {

class WebRequestTest : public EngineFixture {
 protected:
  // Runs one GET through a routine, as the game awaits it, and hands back the finished request.
  std::shared_ptr<WebRequest> Fetch(const std::string& url, WebRequest::Body body = WebRequest::Body::Text) {
    return Fetch(WebRequest::Get(url, body));
  }
  // Takes a request that is already set up, so limits can be chosen first. The routine sets the
  // flag only after it has been resumed, which shows that the wait ended as well as the loop. The
  // flag is a local passed by reference, so the loop must be idle before this returns.
  std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> request) {
    bool resumed = false;
    Engine().routines().Start([](std::shared_ptr<WebRequest> r, bool& done) -> engine::Routine {
      co_yield r->SendWebRequest();
      done = true;
    }(request, resumed), nullptr);
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_TRUE(resumed);
    return request;
  }
  LoopbackServer server_;
};

TEST_F(WebRequestTest, EachOutcomeWithItsErrorText) {
  server_.Route("GET", "/list.txt", Reply::Text(200, "2\nA\n"));
  server_.Route("GET", "/gone.txt", Reply::Text(404, "no such list"));
  server_.Route("GET", "/broken.txt", Reply::Text(200, "x\xff\xfe"));
  // The body is broken off on its way, which must count as a failed connection and not as a short
  // but valid file.
  Reply cut = Reply::Text(200, std::string(4000, 'v'));
  cut.BreakBody = true;
  server_.Route("GET", "/cut.mp4", cut);

  struct Case {
    std::string path;
    WebRequest::Body body;
    WebRequest::Result result;
    long status;
    std::string error;  // a fragment
    std::string received;
  } cases[] = {
      {"/list.txt", WebRequest::Body::Text, WebRequest::Result::Success, 200, "", "2\nA\n"},
      {"/gone.txt", WebRequest::Body::Text, WebRequest::Result::ProtocolError, 404, "HTTP/1.1 404", "no such list"},
      {"/broken.txt", WebRequest::Body::Text, WebRequest::Result::DataProcessingError, 200, "UTF-8", ""},
      {"/broken.txt", WebRequest::Body::Bytes, WebRequest::Result::Success, 200, "", "x\xff\xfe"},
      {"/cut.mp4", WebRequest::Body::Bytes, WebRequest::Result::ConnectionError, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = Fetch(server_.BaseUrl() + c.path, c.body);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->responseCode(), c.status);
    if (c.result == WebRequest::Result::Success)
      EXPECT_EQ(request->error(), "");
    else
      EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), c.received);
  }
}

TEST_F(WebRequestTest, ABodyPastItsLimitEndsTheRequestWithoutTheBody) {
  server_.Route("GET", "/small.txt", Reply::Text(200, std::string(1000, 's')));
  server_.Route("GET", "/large.mp4", Reply::Text(200, std::string(3 << 20, 'v')));  // many network reads
  server_.Route("GET", "/gone.txt", Reply::Text(404, std::string(5000, 'e')));
  struct Case {
    std::string path;
    std::size_t limit;
    WebRequest::Result result;
    std::size_t received;
  } cases[] = {
      {"/small.txt", 0, WebRequest::Result::Success, 1000},
      {"/small.txt", 1000, WebRequest::Result::Success, 1000},
      {"/small.txt", 999, WebRequest::Result::DataProcessingError, 0},
      {"/large.mp4", 1 << 20, WebRequest::Result::DataProcessingError, 0},
      {"/large.mp4", 0, WebRequest::Result::Success, 3 << 20},
      {"/gone.txt", 100, WebRequest::Result::DataProcessingError, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + std::to_string(c.limit));
    auto request = WebRequest::Get(server_.BaseUrl() + c.path, WebRequest::Body::Bytes);
    request->maxBodyBytes = c.limit;
    Fetch(request);
    EXPECT_EQ(request->result(), c.result);
    // Past the limit nothing is kept, not even the part that had already arrived.
    EXPECT_EQ(request->data().size(), c.received);
    if (c.result == WebRequest::Result::DataProcessingError) {
      EXPECT_EQ(request->error(), "The answer's body is larger than " + std::to_string(c.limit) + " bytes.");
    }
  }
}

TEST_F(WebRequestTest, NoServerIsAConnectionError) {
  // The test relies on nothing listening on this local port. The error text may differ between
  // systems, so it only has to be present.
  auto request = Fetch("http://127.0.0.1:1/list.txt");
  EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
  EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, AServerThatNeverAnswersEndsAtTheTimeOut) {
  Reply never;
  never.Never = true;
  server_.Route("GET", "/slow.txt", never);
  // Differs from the 30 s set again below, so the measured time shows that the request used this
  // value. The default is static and has to be put back for later requests.
  WebRequest::SetDefaultTimeout(20s);
  double start = Now();
  auto request = Fetch(server_.BaseUrl() + "/slow.txt");
  WebRequest::SetDefaultTimeout(30s);
  EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request->error(), "Request timeout");
  EXPECT_NEAR(Now() - start, 20.0, 0.5);
  server_.Release();
}

TEST_F(WebRequestTest, ARequestSetsItsOwnTimeOut) {
  Reply never;
  never.Never = true;
  server_.Route("GET", "/slow.txt", never);
  auto request = WebRequest::Get(server_.BaseUrl() + "/slow.txt");
  // Given in seconds, as the measured time confirms, and it takes the place of the default for
  // this request alone.
  request->timeout = 3;
  double start = Now();
  Engine().routines().Start([](std::shared_ptr<WebRequest> r) -> engine::Routine { co_yield r->SendWebRequest(); }(request),
                            nullptr);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(request->error(), "Request timeout");
  EXPECT_NEAR(Now() - start, 3.0, 0.5);
  server_.Release();
}

}  // namespace
