#include "tests/api/game/GameEndpointFixture.h"

namespace game_endpoints {

using Velmo::BGameApi::Client::ApiException;
using Velmo::BGameApi::Client::Configuration;

std::shared_ptr<Configuration> GameEndpointFixture::GameConfiguration() const {
  return ServerConfiguration<Configuration>(std::string(kToken), kGameId);
}

std::shared_ptr<Configuration> GameEndpointFixture::EveryCredentialConfiguration() const {
  auto configuration = GameConfiguration();
  configuration->AddApiKey("X-BUILD-KEY", kBuildKey);
  return configuration;
}

void GameEndpointFixture::ExpectApiError(const std::function<void()>& call, int errorCode, const std::string& message) {
  const auto error = testing_support::ErrorOf<ApiException>(call);
  if (!error) {
    ADD_FAILURE() << "expected " << errorCode << " " << message;
    return;
  }
  EXPECT_EQ(error->ErrorCode(), errorCode);
  EXPECT_EQ(error->what(), message);
}

}  // namespace game_endpoints
