#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/game/GameClient.h"
#include "tests/support/ClientTestSupport.h"

namespace game_endpoints {

// An engine on virtual time and a loopback game service. Endpoint objects are made the way the
// back-end session layer makes them: a fresh configuration with the access token and the
// "X-GAME-ID" key prefix (or the build key), merged over the global one by the constructor.
class GameEndpointFixture : public testing_support::LoopbackEndpointTest {
 protected:
  static constexpr const char* kToken = "token-1";
  static constexpr const char* kGameId = "game-1";
  static constexpr const char* kBuildKey = "build-key-1";

  // Base path of the loopback server, the bearer token and the game-id prefix.
  std::shared_ptr<Velmo::BGameApi::Client::Configuration> GameConfiguration() const;
  // The same with the build key under "X-BUILD-KEY" as well, so a test can show which of the
  // credentials a class sends.
  std::shared_ptr<Velmo::BGameApi::Client::Configuration> EveryCredentialConfiguration() const;

  template <class Api>
  std::shared_ptr<Api> Make(std::shared_ptr<Velmo::BGameApi::Client::Configuration> configuration) const {
    return std::make_shared<Api>(std::shared_ptr<const Velmo::BGameApi::Client::Configuration>(std::move(configuration)));
  }

  // Routes the reply, makes the call and returns the one request it sent.
  testing_support::ReceivedRequest ExchangeOnce(const std::string& method, const std::string& path,
                                                const testing_support::Reply& reply,
                                                const std::function<void()>& call);
  // The request as the service received it: method, raw target, "Accept", the game-id header with
  // the bearer token (or, with buildKey, the build key alone), and the exact JSON body with its
  // "Content-Type", or an empty body without one.
  static void ExpectGameRequest(const testing_support::ReceivedRequest& request, const std::string& method,
                                const std::string& target, bool buildKey, const std::optional<std::string>& body);

  // Runs the call and checks it fails with the game service's ApiException of that code and
  // message.
  static void ExpectApiError(const std::function<void()>& call, int errorCode, const std::string& message);
};

}  // namespace game_endpoints
