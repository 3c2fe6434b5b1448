/*
 * Runs the HTTP client handler against a raw local server that writes whatever answer bytes a test
 * chooses, so a header block can be cut off, made very long or sent slowly. Failures are collected
 * as exception pointers from two paths, the callback of Send and the throw of SendAndWait, which
 * lets the same checks run over both. The server callbacks run beside the test and capture its
 * locals by reference, so the text or cancellation source they use is declared before the server
 * and outlives it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/http/HttpClientHandler.h"
#include "platform/http/HttpErrors.h"
#include "tests/support/RawAnswerServer.h"

namespace {

using namespace std::chrono_literals;
using testing_support::RawAnswerServer;

std::shared_ptr<http::HttpRequestMessage> Get(const std::string& uri) {
  auto request = std::make_shared<http::HttpRequestMessage>();
  request->Method = "GET";
  request->RequestUri = uri;
  return request;
}

// The outcome of one send through the network thread, waited for in real time.
std::exception_ptr FailureOfSend(http::HttpClientHandler& handler, const std::string& uri,
                                 engine::CancellationToken token = {}) {
  // Shared with the callback, because a completion that comes after the wait below has given up
  // must still find a live promise.
  auto promise = std::make_shared<std::promise<std::exception_ptr>>();
  auto future = promise->get_future();
  handler.Send(Get(uri), std::move(token), [promise](std::exception_ptr error, auto) { promise->set_value(error); });
  // The future of a promise does not block when destroyed, so giving up here returns at once. The
  // null returned then also means "no failure" to the caller; ADD_FAILURE is what marks the test
  // as failed.
  if (future.wait_for(10s) != std::future_status::ready) {
    ADD_FAILURE() << "no completion";
    return nullptr;
  }
  return future.get();
}

std::exception_ptr FailureOfSendAndWait(http::HttpClientHandler& handler, const std::string& uri) {
  // The blocking path throws on the calling thread. Catching everything keeps the exact exception
  // type for the caller to check; null means the send was answered.
  try {
    handler.SendAndWait(Get(uri), {});
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

TEST(AnswerHeadersTest, AHeaderBlockThatBreaksOffIsATransportFailure) {
  const struct {
    const char* answer;
    const char* why;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\n", "status line only"},
      {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n", "a header line, no blank line"},
      {"HTTP/1.1 200 OK\r\nContent-Ty", "inside a header line"},
      {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n", "after an interim answer"},
  };
  http::HttpClientHandler handler;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RawAnswerServer server([&](RawAnswerServer::Connection& connection) { connection.Write(c.answer); });
    // The braced list is built in full before the first pass of the loop, so each case makes two
    // requests to its server, first through the callback and then blocking.
    for (const auto& failure : {FailureOfSend(handler, server.BaseUrl() + "/x"),
                                FailureOfSendAndWait(handler, server.BaseUrl() + "/x")}) {
      // Must stop the test on null, since rethrowing a null exception pointer is undefined.
      ASSERT_TRUE(failure) << "a cut-off answer must not be a success";
      EXPECT_THROW(std::rethrow_exception(failure), http::HttpRequestError);
    }
  }

  // A whole header block without a body (the connection closing ends it) stays an answer.
  RawAnswerServer whole([](RawAnswerServer::Connection& connection) {
    connection.Write("HTTP/1.1 204 No Content\r\nX-Done: yes\r\n\r\n");
  });
  auto answer = handler.SendAndWait(Get(whole.BaseUrl() + "/x"), {});
  EXPECT_EQ(answer->StatusCode, 204);
  ASSERT_EQ(answer->Headers.size(), 1u);
  EXPECT_EQ(answer->Headers[0].Values, std::vector<std::string>{"yes"});
}

// Distinct header names by the thousand: grouping them must not compare each with the ones
// before (that would take seconds here).
TEST(AnswerHeadersTest, ManyHeaderLinesAreGroupedInOrderInLinearTime) {
  // The two counts keep the block under the limit named below: the x lines come to about 189 KB
  // (20000 lines of at most 10 bytes) and the cookie lines to about 59 KB, together about 248 KB.
  constexpr int kNames = 20000;
  constexpr int kCookies = 3000;
  std::string block = "HTTP/1.1 200 OK\r\n";
  // Short lines: libcurl takes at most 300 KB of header block.
  for (int i = 0; i < kNames; ++i) block += "x" + std::to_string(i) + ":v\r\n";
  // Differs from the very first name only in case and comes 20000 lines later, so its value has to
  // join a group at the far end of the list.
  block += "X0: again\r\n";
  for (int i = 0; i < kCookies; ++i) block += "Set-Cookie:c" + std::to_string(i) + "=v\r\n";
  // Joins the Set-Cookie group as value 3001, but names the cookie c0 again, so the number of
  // stored cookies stays at 3000. The length of 2 matches the body "ok".
  block += "set-cookie: c0=last\r\nContent-Length: 2\r\n\r\nok";
  RawAnswerServer server([&](RawAnswerServer::Connection& connection) { connection.Write(block); });
  http::HttpClientHandler handler;

  auto answer = handler.SendAndWait(Get(server.BaseUrl() + "/many"), {});

  EXPECT_EQ(answer->Body, "ok");
  // The x names make 20000 groups and Set-Cookie one more; Content-Length is listed apart, under
  // ContentHeaders.
  ASSERT_EQ(answer->Headers.size(), kNames + 1u);
  // Names compare without case; the first spelling stays and values keep their order.
  EXPECT_EQ(answer->Headers[0].Name, "x0");
  EXPECT_EQ(answer->Headers[0].Values, (std::vector<std::string>{"v", "again"}));
  EXPECT_EQ(answer->Headers[kNames - 1].Name, "x" + std::to_string(kNames - 1));
  EXPECT_EQ(answer->Headers[kNames].Name, "Set-Cookie");
  ASSERT_EQ(answer->Headers[kNames].Values.size(), kCookies + 1u);
  EXPECT_EQ(answer->Headers[kNames].Values.back(), "c0=last");
  ASSERT_EQ(answer->ContentHeaders.size(), 1u);
  EXPECT_EQ(answer->ContentHeaders[0].Name, "Content-Length");
  // Each cookie is stored once; a later one of the same name replaces it in place.
  const auto cookies = handler.Cookies().GetCookies(server.BaseUrl() + "/");
  ASSERT_EQ(cookies.size(), std::size_t{kCookies});
  EXPECT_EQ(cookies.front().Value, "last");
  EXPECT_EQ(cookies.back().Name, "c" + std::to_string(kCookies - 1));
}

TEST(AnswerHeadersTest, ACancellationEndsASendWhileHeadersTrickleIn) {
  engine::CancellationTokenSource source;
  RawAnswerServer server([&](RawAnswerServer::Connection& connection) {
    connection.Write("HTTP/1.1 200 OK\r\n");
    // The loop has no count to stop at: it ends when Write returns false, which lets the server
    // callback finish once the client has gone.
    for (int i = 0; connection.Write("X-Slow-" + std::to_string(i) + ": more\r\n"); ++i) {
      // Reached after eleven header lines and ten pauses of 5 ms, so the cancellation comes from
      // the server's side while the header block is still open.
      if (i == 10) source.Cancel("enough");
      std::this_thread::sleep_for(5ms);
    }
  });
  http::HttpClientHandler handler;
  std::exception_ptr failure = FailureOfSend(handler, server.BaseUrl() + "/slow", source.Token());
  ASSERT_TRUE(failure);
  // Only the cancellation type is caught, so a transport error would leave the test as an
  // unhandled exception and fail it. The text given to Cancel must arrive as the message.
  try {
    std::rethrow_exception(failure);
  } catch (const engine::OperationCanceledException& error) {
    EXPECT_STREQ(error.what(), "enough");
  }
}

}  // namespace
