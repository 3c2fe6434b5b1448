#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/client/OrderedMap.h"
#include "api/client/model/JsonSettings.h"
#include "platform/engine/Task.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpMessages.h"
#include "platform/http/RecordingHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

// What the endpoint tests of every generated service share: configurations made the way the
// back-end session makes them, a client that records instead of sending, header look-ups and
// error capture. Header-only, so only the suites that include it need the client runtime.
namespace testing_support {

// A configuration as the back-end session builds one for an endpoint object: the copy's
// defaults, the base path (when given), the access token of the moment and the game id as the
// "X-GAME-ID" key prefix (no key of its own; none at all when gameId is empty).
template <class Configuration>
std::shared_ptr<Configuration> MakeSessionConfiguration(std::optional<std::string> basePath,
                                                        std::optional<std::string> accessToken,
                                                        std::optional<std::string> gameId) {
  auto configuration = std::make_shared<Configuration>();
  if (basePath) configuration->SetBasePath(std::move(basePath));
  configuration->SetAccessToken(std::move(accessToken));
  if (gameId) configuration->SetApiKeyPrefix(Velmo::Client::StringMap{{"X-GAME-ID", *gameId}});
  return configuration;
}

// An HTTP client that sends nothing and keeps each request exactly as the runtime built it.
struct Recorder {
  explicit Recorder(http::RecordingHandler::Responder responder = {})
      : handler(std::make_shared<http::RecordingHandler>(std::move(responder))),
        client(std::make_shared<http::HttpClient>(handler)) {}

  // Answers every request with this status and body.
  static Recorder Answering(std::string body, int statusCode = 200) {
    return Recorder([body = std::move(body), statusCode](const http::HttpRequestMessage&) {
      http::HttpResponseMessage answer;
      answer.StatusCode = statusCode;
      answer.Body = body;
      return answer;
    });
  }

  std::shared_ptr<http::RecordingHandler> handler;
  std::shared_ptr<http::HttpClient> client;
};

// The request's own header lines, names in order; content headers apart.
inline std::vector<std::string> HeaderNames(const http::HttpRequestMessage& request) {
  std::vector<std::string> names;
  for (const auto& [name, value] : request.Headers) names.push_back(name);
  return names;
}

// The value of the first header line of that name, exactly as built.
inline std::optional<std::string> HeaderValue(const http::HeaderList& headers, const std::string& name) {
  for (const auto& [key, value] : headers)
    if (key == name) return value;
  return std::nullopt;
}

// The error of type E that the call throws; fails the test when it throws none. An error of
// another type goes on up and fails the test with it.
template <class E, class Call>
std::optional<E> ErrorOf(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const E& error) {
    return error;
  }
  ADD_FAILURE() << "no error of the expected type was thrown";
  return std::nullopt;
}

// The message of whatever the call throws; fails the test when it throws nothing.
template <class Call>
std::string MessageOf(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const std::exception& error) {
    return error.what();
  }
  ADD_FAILURE() << "no error was thrown";
  return {};
}

// The message of the error of type E that the call throws, or `otherwise` when it throws none;
// an error of another type goes on up.
template <class E, class Call>
std::string ThrownMessage(Call&& call, std::string otherwise = "no error") {
  try {
    std::forward<Call>(call)();
  } catch (const E& error) {
    return error.what();
  }
  return otherwise;
}

// The failure a task ends with, or null when it ends well; runs the loop until it ends.
template <class T>
std::exception_ptr FailureOf(engine::Task<T> task) {
  try {
    engine::RunToCompletion(std::move(task));
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// A call with a missing required argument and the message it must fail with.
struct MissingArgument {
  std::function<void()> call;
  const char* message;
};

// Each call fails with the copy's ApiException 400 and its message, and nothing reaches the
// server.
template <class ApiException>
void ExpectRefusedBeforeSending(const std::vector<MissingArgument>& cases, const LoopbackServer& server) {
  const std::size_t before = server.Count();
  for (const auto& c : cases) {
    auto error = ErrorOf<ApiException>(c.call);
    ASSERT_TRUE(error) << c.message;
    EXPECT_EQ(error->ErrorCode(), 400);
    EXPECT_STREQ(error->what(), c.message);
  }
  EXPECT_EQ(server.Count(), before);
}

// The process-wide JSON defaults as the back-end facade sets them at start (null members left
// out) while it lives; the runtime's own default again afterwards.
class FacadeJsonDefaults {
 public:
  FacadeJsonDefaults() { Velmo::Client::JsonDefaults::SetOmitNullMembers(true); }
  ~FacadeJsonDefaults() { Velmo::Client::JsonDefaults::SetOmitNullMembers(false); }
  FacadeJsonDefaults(const FacadeJsonDefaults&) = delete;
  FacadeJsonDefaults& operator=(const FacadeJsonDefaults&) = delete;
};

// An engine on virtual time with a loopback server standing in for the service.
class LoopbackEndpointTest : public EngineFixture {
 protected:
  template <class T>
  static T Run(engine::Task<T> task) {
    return engine::RunToCompletion(std::move(task));
  }

  // A session-built configuration pointed at the loopback server.
  template <class Configuration>
  std::shared_ptr<Configuration> ServerConfiguration(std::optional<std::string> accessToken,
                                                     std::optional<std::string> gameId) const {
    return MakeSessionConfiguration<Configuration>(server_.BaseUrl(), std::move(accessToken), std::move(gameId));
  }

  LoopbackServer server_;
};

}  // namespace testing_support
