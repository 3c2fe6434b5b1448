#include "tests/api/game/GameEndpointFixture.h"

namespace game_endpoints {

using Velmo::BGameApi::Client::ApiException;
using Velmo::BGameApi::Client::Configuration;

std::shared_ptr<Configuration> GameEndpointFixture::GameConfiguration() const {
  auto configuration = std::make_shared<Configuration>();
  configuration->SetBasePath(server_.BaseUrl());
  configuration->SetAccessToken(std::string(kToken));
  configuration->SetApiKeyPrefix(Velmo::Client::StringMap{{"X-GAME-ID", kGameId}});
  return configuration;
}

std::shared_ptr<Configuration> GameEndpointFixture::EveryCredentialConfiguration() const {
  auto configuration = GameConfiguration();
  configuration->AddApiKey("X-BUILD-KEY", kBuildKey);
  return configuration;
}

void GameEndpointFixture::ExpectApiError(const std::function<void()>& call, int errorCode, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "no error; expected " << errorCode << " " << message;
  } catch (const ApiException& error) {
    EXPECT_EQ(error.ErrorCode(), errorCode);
    EXPECT_EQ(error.what(), message);
  }
}

}  // namespace game_endpoints
