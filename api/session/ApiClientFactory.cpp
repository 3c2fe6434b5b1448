/*
 * Hands out authorization-server endpoint objects that share one HTTP client, one handler and one
 * lazily built configuration. Each Create call makes a new endpoint object owned by the caller,
 * while GetConfiguration builds the shared part on first need under the mutex.
 */
#include "api/session/ApiClientFactory.h"

#include <utility>

#include "api/settings/ServiceAddresses.h"

namespace Velmo::Api::Session {

// The client is built from the handler member, so the handler must stay declared before it in the
// class: members initialize in declaration order.
ApiClientFactory::ApiClientFactory(std::string gameId, AccessTokenProvider accessTokenProvider)
    : gameId_(std::move(gameId)),
      accessTokenProvider_(std::move(accessTokenProvider)),
      httpClientHandler_(std::make_shared<http::HttpClientHandler>()),
      httpClient_(std::make_shared<http::HttpClient>(httpClientHandler_, true)) {}

ApiClientFactory::~ApiClientFactory() = default;

std::shared_ptr<const BAuthServer::Client::Configuration> ApiClientFactory::GetConfiguration() {
  // The lock covers both test and build, so two first callers get the same object.
  std::lock_guard lock(mutex_);
  if (!baseConfiguration_) {
    auto configuration = std::make_shared<BAuthServer::Client::Configuration>();
    // The address is read once; a later change of the current addresses does not reach this
    // factory.
    configuration->SetBasePath(ServiceAddresses::Current().AuthServer);
    configuration->AddApiKey(std::string(GameIdKey), gameId_);
    // Read at each request, so a token saved after this configuration was built still goes out.
    configuration->SetAccessTokenProvider(accessTokenProvider_);
    // Stored only when complete, so a failure above leaves it null and the next call builds again.
    baseConfiguration_ = std::move(configuration);
  }
  return baseConfiguration_;
}

Client::StringMap ApiClientFactory::GetApiKeyPrefix() const { return Client::StringMap{{std::string(GameIdKey), gameId_}}; }

std::unique_ptr<BAuthServer::Api::IUserRestControllerApi> ApiClientFactory::CreateUserApi() {
  return std::make_unique<BAuthServer::Api::UserRestControllerApi>(httpClient_, GetConfiguration(), httpClientHandler_);
}

std::unique_ptr<BAuthServer::Api::ISocialLoginRestControllerApi> ApiClientFactory::CreateSocialLoginApi() {
  return std::make_unique<BAuthServer::Api::SocialLoginRestControllerApi>(httpClient_, GetConfiguration(),
                                                                          httpClientHandler_);
}

}  // namespace Velmo::Api::Session
