#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "api/session/ILogger.h"
#include "api/identity/auth/SocialLoginRequest.h"
#include "api/identity/auth/User.h"
#include "api/session/ApiClientFactory.h"
#include "api/session/AuthenticationService.h"
#include "api/session/FileStorage.h"
#include "api/session/TokenManager.h"
#include "api/session/UserManager.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Session {

// The process's back-end session: the device's tokens and user as the session files hold them,
// registration with retries, token refresh, social linking, backup and restore.
class Authentication {
 public:
  using Callback = AuthenticationService::Callback;
  using ErrorCallback = AuthenticationService::ErrorCallback;
  using RegistrationRequest = AuthenticationService::RegistrationRequest;
  using RegistrationWithoutAdIdsRequest = AuthenticationService::RegistrationWithoutAdIdsRequest;
  using SocialLoginRequest = BAuthServer::Model::SocialLoginRequest;

  // Builds a new session and publishes it, replacing any earlier one. A blank game id fails with
  // ArgumentError "Game ID cannot be null or empty." ("gameId"); a bad data folder with the
  // file storage's errors. On failure the published session stays as it was.
  static void Init(const std::string& gameId, const std::string& dataDirectory,
                   std::shared_ptr<Core::ILogger> logger = nullptr);
  // The current session, or null before Init.
  static std::shared_ptr<Authentication> Instance();
  // Drops the published session, as a new process would have none (tests).
  static void ResetForTesting();

  // Each reads the session files now.
  bool HasUser() const;
  bool Authenticated() const;
  std::string AccessToken() const;
  BAuthServer::Model::User User() const;
  const std::string& GameId() const { return gameId_; }

  // One shared function answering the session's access token at each call ("" before Init).
  static const std::function<std::string()>& TokenProvider();
  // A new map "X-GAME-ID" to the session's game id. Before Init: InvalidOperationError.
  static Client::StringMap GetApiKeyPrefix();

  engine::Task<void> EnsureAuthenticated(std::optional<RegistrationRequest> request, Callback callback = {},
                                         ErrorCallback errorCallback = {});
  engine::Task<void> EnsureAuthenticated(std::optional<RegistrationWithoutAdIdsRequest> request,
                                         Callback callback = {}, ErrorCallback errorCallback = {});
  // Up to maxRetries attempts with doubling waits. A failed registration counts as a failed
  // attempt; when the last attempt failed that way, its error goes to the error callback once.
  engine::Task<void> EnsureAuthenticatedWithRetry(std::optional<RegistrationRequest> request, int maxRetries,
                                                  int initialDelayMs, Callback callback = {},
                                                  ErrorCallback errorCallback = {});
  engine::Task<void> EnsureAuthenticatedWithRetry(std::optional<RegistrationWithoutAdIdsRequest> request,
                                                  int maxRetries, int initialDelayMs, Callback callback = {},
                                                  ErrorCallback errorCallback = {});
  // Runs the operation until it succeeds, at most maxRetries times, waiting initialDelayMs and
  // then twice as long after each failure (real time of the engine's clock). Argument errors and
  // an expired social login end it at once.
  engine::Task<void> WithRetry(std::function<engine::Task<void>()> operation, int maxRetries, int initialDelayMs);

  engine::Task<void> RegisterAnonymously(RegistrationRequest request);
  engine::Task<void> RegisterAnonymously(RegistrationWithoutAdIdsRequest request);

  void SaveUser(const BAuthServer::Model::User& user);
  // Deletes the session files and their backups.
  void Logout();
  engine::Task<void> EnsureValidToken();
  void BackupCredentials();
  void RestoreCredentials();

  // Blocking: the calling thread waits for the whole request.
  bool isUserLinked(const std::optional<SocialLoginRequest>& socialLoginRequest);
  // Links the current user to a social account and stores the linked session. A failure after
  // the current session was logged out restores it before the error is passed on.
  BAuthServer::Model::User LinkSocialUser(const std::optional<SocialLoginRequest>& socialLoginRequest);

  TokenManager& Tokens() { return *tokenManager_; }
  UserManager& Users() { return *userManager_; }

 private:
  // One attempt of EnsureAuthenticatedWithRetry, given the error callback it reports to.
  using Attempt = std::function<engine::Task<void>(ErrorCallback)>;

  Authentication(const std::string& gameId, const std::string& dataDirectory, std::shared_ptr<Core::ILogger> logger);
  template <class Request>
  Attempt AttemptFor(std::optional<Request> request, Callback callback) const;
  engine::Task<void> RetryEnsureAuthenticated(Attempt attempt, int maxRetries, int initialDelayMs,
                                              ErrorCallback errorCallback);

  static std::mutex InitLock;

  std::string gameId_;
  std::shared_ptr<Core::ILogger> logger_;
  std::shared_ptr<FileStorage> fileStorage_;
  std::shared_ptr<TokenManager> tokenManager_;
  std::shared_ptr<UserManager> userManager_;
  std::shared_ptr<ApiClientFactory> apiClientFactory_;
  std::shared_ptr<AuthenticationService> authenticationService_;
};

}  // namespace Velmo::Api::Session
