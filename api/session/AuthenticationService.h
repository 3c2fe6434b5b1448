#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/session/ILogger.h"
#include "api/identity/auth/SocialLoginRequest.h"
#include "api/identity/auth/UserRegistrationRequest.h"
#include "api/identity/auth/UserRegistrationWithoutAdIdsRequest.h"
#include "api/identity/auth/UserResponse.h"
#include "api/session/ApiClientFactory.h"
#include "api/session/TokenManager.h"
#include "api/session/UserManager.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Session {

// Checks the stored session, refreshes it, or registers the device anonymously.
class AuthenticationService {
 public:
  using Callback = std::function<void()>;
  using ErrorCallback = std::function<void(std::exception_ptr)>;
  using Registration = std::function<engine::Task<void>()>;
  using RegistrationRequest = BAuthServer::Model::UserRegistrationRequest;
  using RegistrationWithoutAdIdsRequest = BAuthServer::Model::UserRegistrationWithoutAdIdsRequest;
  using UserResponse = BAuthServer::Model::UserResponse;

  AuthenticationService(std::shared_ptr<Core::ILogger> logger, std::shared_ptr<TokenManager> tokenManager,
                        std::shared_ptr<UserManager> userManager, std::shared_ptr<ApiClientFactory> apiClientFactory);

  // A null request fails with ArgumentNullError("request") before anything else.
  engine::Task<void> EnsureAuthenticated(std::optional<RegistrationRequest> request, Callback callback = {},
                                         ErrorCallback errorCallback = {});
  engine::Task<void> EnsureAuthenticated(std::optional<RegistrationWithoutAdIdsRequest> request,
                                         Callback callback = {}, ErrorCallback errorCallback = {});
  // Uses the stored session when its token is (or becomes, after a refresh) usable; registers
  // otherwise. A failed registration is logged ("Anonymous Login Error: ..."), handed to the
  // error callback and fails the task.
  engine::Task<void> EnsureAuthenticated(std::string deviceId, Registration registration, Callback callback,
                                         ErrorCallback errorCallback);

  engine::Task<void> RegisterAnonymously(RegistrationRequest request);
  engine::Task<void> RegisterAnonymously(RegistrationWithoutAdIdsRequest request);
  // Awaits the create-user call, then stores the granted tokens and then the user.
  engine::Task<void> RegisterAnonymously(std::function<engine::Task<std::optional<UserResponse>>()> createUser,
                                         std::function<std::exception_ptr()> missingUserError,
                                         std::string deviceText);

  // Blocking calls of the social endpoint.
  std::optional<UserResponse> LinkSocialUser(const BAuthServer::Model::SocialLoginRequest& request);
  bool IsUserLinked(const BAuthServer::Model::SocialLoginRequest& request);
  // Deletes the token file, then the user and provider files. Nothing is sent.
  void Logout();

 private:
  template <class Request>
  engine::Task<void> EnsureAuthenticatedFor(std::optional<Request> request, Callback callback,
                                            ErrorCallback errorCallback);

  std::shared_ptr<Core::ILogger> logger_;
  std::shared_ptr<TokenManager> tokenManager_;
  std::shared_ptr<UserManager> userManager_;
  std::shared_ptr<ApiClientFactory> apiClientFactory_;
};

}  // namespace Velmo::Api::Session
