#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/SocialLoginRestControllerApi.h"
#include "api/identity/auth/UserRestControllerApi.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpClientHandler.h"

namespace Velmo::Api::Session {

// Makes the session's registration and social endpoints: all over one shared HTTP client and
// one configuration (the authorization server's address, the game id as "X-GAME-ID", and the
// session's access token read as each request is built).
class ApiClientFactory {
 public:
  static constexpr std::string_view GameIdKey = "X-GAME-ID";
  using AccessTokenProvider = std::function<std::string()>;

  ApiClientFactory(std::string gameId, AccessTokenProvider accessTokenProvider);
  ~ApiClientFactory();
  ApiClientFactory(const ApiClientFactory&) = delete;
  ApiClientFactory& operator=(const ApiClientFactory&) = delete;

  // Built on first use, then the same object.
  std::shared_ptr<const BAuthServer::Client::Configuration> GetConfiguration();
  // A new one-entry map: "X-GAME-ID" to the game id.
  Client::StringMap GetApiKeyPrefix() const;
  std::unique_ptr<BAuthServer::Api::IUserRestControllerApi> CreateUserApi();
  std::unique_ptr<BAuthServer::Api::ISocialLoginRestControllerApi> CreateSocialLoginApi();

 private:
  std::string gameId_;
  AccessTokenProvider accessTokenProvider_;
  std::shared_ptr<http::HttpClientHandler> httpClientHandler_;
  std::shared_ptr<http::HttpClient> httpClient_;
  std::mutex mutex_;
  std::shared_ptr<const BAuthServer::Client::Configuration> baseConfiguration_;
};

}  // namespace Velmo::Api::Session
