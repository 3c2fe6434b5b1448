/*
 * Holds the shared steps behind the game endpoint tests. Configurations are built for the loopback
 * server, a call is run against a routed reply, and the received request or the raised error is
 * compared with what the test expects. ExchangeOnce produces the request that ExpectGameRequest
 * then takes apart.
 */
#include "tests/api/game/GameEndpointFixture.h"

namespace game_endpoints {

using Velmo::BGameApi::Client::ApiException;
using Velmo::BGameApi::Client::Configuration;

std::shared_ptr<Configuration> GameEndpointFixture::GameConfiguration() const {
  return ServerConfiguration<Configuration>(std::string(kToken), kGameId);
}

std::shared_ptr<Configuration> GameEndpointFixture::EveryCredentialConfiguration() const {
  auto configuration = GameConfiguration();
  // Added on top of the token and game id, so a test can tell which credential an endpoint chose
  // rather than which it had.
  configuration->AddApiKey("X-BUILD-KEY", kBuildKey);
  return configuration;
}

testing_support::ReceivedRequest GameEndpointFixture::ExchangeOnce(const std::string& method, const std::string& path,
                                                                  const testing_support::Reply& reply,
                                                                  const std::function<void()>& call) {
  server_.Route(method, path, reply);
  // Taken just before the call, so the check counts this call alone, however many exchanges ran
  // earlier in the same test.
  const std::size_t before = server_.Count();
  call();
  EXPECT_EQ(server_.Count(), before + 1);
  return server_.Last();
}

void GameEndpointFixture::ExpectGameRequest(const testing_support::ReceivedRequest& request, const std::string& method,
                                            const std::string& target, bool buildKey,
                                            const std::optional<std::string>& body) {
  EXPECT_EQ(request.Method, method);
  EXPECT_EQ(request.Target, target);
  EXPECT_EQ(request.Header("Accept"), "application/json");
  if (!buildKey) {
    EXPECT_EQ(request.Header("X-GAME-ID"), kGameId);  // the server trims the trailing blank
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_FALSE(request.HasHeader("X-BUILD-KEY"));
  } else {
    EXPECT_EQ(request.Header("X-BUILD-KEY"), kBuildKey);
    EXPECT_FALSE(request.HasHeader("X-GAME-ID"));
    EXPECT_FALSE(request.HasHeader("Authorization"));
  }
  if (body) {
    EXPECT_EQ(request.Body, *body);
    EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8");
  } else {
    EXPECT_EQ(request.Body, "");
    EXPECT_FALSE(request.HasHeader("Content-Type"));
  }
}

void GameEndpointFixture::ExpectApiError(const std::function<void()>& call, int errorCode, const std::string& message) {
  const auto error = testing_support::ErrorOf<ApiException>(call);
  if (!error) {
    // Without an error there is nothing to dereference below, so the failure is recorded here and
    // the checks end.
    ADD_FAILURE() << "expected " << errorCode << " " << message;
    return;
  }
  EXPECT_EQ(error->ErrorCode(), errorCode);
  // The right side is a std::string, so the texts are compared, not pointers.
  EXPECT_EQ(error->what(), message);
}

}  // namespace game_endpoints
