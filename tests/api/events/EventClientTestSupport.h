#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "api/client/ClientTraits.h"
#include "api/client/Configuration.h"
#include "api/client/OrderedMap.h"
#include "api/client/model/JsonSettings.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpMessages.h"
#include "platform/http/RecordingHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace events_test {

// The user agent of each generation: B sends the generator's text as it is, A form-URL-encoded.
inline const std::string kUserAgentB = "Velmo-Client-Generator/1.0.0/cpp";
inline const std::string kUserAgentA = "Velmo-Client-Generator%2F1.0.0%2Fcpp";

// A configuration as the back-end facade builds one for an endpoint: the copy's defaults, the
// session's access token of the moment and the game id as the only key prefix.
template <Velmo::Client::ClientTraits Traits>
std::shared_ptr<Velmo::Client::Configuration<Traits>> FacadeConfiguration(std::optional<std::string> basePath,
                                                                          std::optional<std::string> accessToken,
                                                                          const std::string& gameId = "game-7") {
  auto configuration = std::make_shared<Velmo::Client::Configuration<Traits>>();
  if (basePath) configuration->SetBasePath(std::move(basePath));
  configuration->SetAccessToken(std::move(accessToken));
  Velmo::Client::StringMap prefixes;
  prefixes.Set("X-GAME-ID", gameId);
  configuration->SetApiKeyPrefix(std::move(prefixes));
  return configuration;
}

// An HTTP client that sends nothing and keeps each request exactly as the runtime built it.
struct Recorder {
  explicit Recorder(http::RecordingHandler::Responder responder = {})
      : handler(std::make_shared<http::RecordingHandler>(std::move(responder))),
        client(std::make_shared<http::HttpClient>(handler)) {}
  std::shared_ptr<http::RecordingHandler> handler;
  std::shared_ptr<http::HttpClient> client;
};

// The request's own header lines, names in order; content headers apart.
inline std::vector<std::string> HeaderNames(const http::HttpRequestMessage& request) {
  std::vector<std::string> names;
  for (const auto& [name, value] : request.Headers) names.push_back(name);
  return names;
}
inline std::optional<std::string> HeaderValue(const http::HeaderList& headers, const std::string& name) {
  for (const auto& [key, value] : headers)
    if (key == name) return value;
  return std::nullopt;
}

// Calls make and gives the error of type E it throws; fails the test when it throws nothing.
template <class E, class F>
std::optional<E> ErrorOf(F make) {
  try {
    make();
  } catch (const E& error) {
    return error;
  }
  ADD_FAILURE() << "no error of the expected type";
  return std::nullopt;
}

// An engine on virtual time, a loopback server and the process-wide JSON defaults as the
// back-end facade sets them (null members left out).
class EventEndpointTest : public testing_support::EngineFixture {
 protected:
  EventEndpointTest() { Velmo::Client::JsonDefaults::SetOmitNullMembers(true); }
  ~EventEndpointTest() override { Velmo::Client::JsonDefaults::SetOmitNullMembers(false); }

  testing_support::LoopbackServer server_;
};

}  // namespace events_test
