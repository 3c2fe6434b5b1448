/*
 * Brings a device to a usable session: it reuses the stored tokens, lets the token manager refresh
 * them, or registers the device as an anonymous user. The request overloads wrap the request in a
 * registration closure and pass it to the overload that takes a device id, which makes that
 * choice. If it has to register, the closure leads to the shared registration routine, which saves
 * the granted tokens and then the user. Session state lives behind tokenManager_ and userManager_,
 * so each step sees what the step before it stored. The social calls and Logout stand apart from
 * this path.
 */
#include "api/session/AuthenticationService.h"

#include <utility>

#include "api/client/ClientErrors.h"
#include "api/session/SessionErrors.h"
#include "api/session/SocialLoginStateException.h"
#include "api/session/UserCreationException.h"

namespace Velmo::Api::Session {
namespace {

const char kMissingUser[] =
    "UserApi.CreateAsync() rest call returned HttpStatus.OK, but returned user data is null or it could not be "
    "deserialized.";

// Turns an absent text into "", so a request without a device id can still be logged and
// registered.
std::string TextOf(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

AuthenticationService::AuthenticationService(std::shared_ptr<Core::ILogger> logger,
                                             std::shared_ptr<TokenManager> tokenManager,
                                             std::shared_ptr<UserManager> userManager,
                                             std::shared_ptr<ApiClientFactory> apiClientFactory)
    : logger_(std::move(logger)),
      tokenManager_(std::move(tokenManager)),
      userManager_(std::move(userManager)),
      apiClientFactory_(std::move(apiClientFactory)) {}

engine::Task<void> AuthenticationService::EnsureAuthenticated(std::optional<RegistrationRequest> request,
                                                              Callback callback, ErrorCallback errorCallback) {
  return EnsureAuthenticatedFor(std::move(request), std::move(callback), std::move(errorCallback));
}

engine::Task<void> AuthenticationService::EnsureAuthenticated(std::optional<RegistrationWithoutAdIdsRequest> request,
                                                              Callback callback, ErrorCallback errorCallback) {
  return EnsureAuthenticatedFor(std::move(request), std::move(callback), std::move(errorCallback));
}

template <class Request>
engine::Task<void> AuthenticationService::EnsureAuthenticatedFor(std::optional<Request> request, Callback callback,
                                                                 ErrorCallback errorCallback) {
  // Must stay ahead of the dereferences below, which need a request that is present.
  if (!request) throw Client::ArgumentNullError("request");
  // Named locals, not temporaries, inside the awaited expression (g++ 12 mishandles those).
  Registration registration = [this, sent = *request]() { return RegisterAnonymously(sent); };
  // The device id passed here serves the log line; the registration sends its own copy of the
  // whole request. That closure also holds this, so the service has to outlive the task.
  auto pass = EnsureAuthenticated(TextOf(request->DeviceId), std::move(registration), std::move(callback),
                                  std::move(errorCallback));
  co_await std::move(pass);
}

engine::Task<void> AuthenticationService::EnsureAuthenticated(std::string deviceId, Registration registration,
                                                              Callback callback, ErrorCallback errorCallback) {
  // An absent refresh token counts as expired too. A user with a stored social provider therefore
  // gets this exception instead of being silently replaced by a new anonymous user, even while the
  // access token is still good. It is thrown outside the try below, so the error callback is not
  // called.
  if (const auto provider = userManager_->GetSocialProvider(); provider && tokenManager_->IsRefreshTokenExpired())
    throw SocialLoginStateException(*provider, "RefreshToken expired, please login again");

  // A refresh failure leaves through this await, without the error callback and without trying to
  // register. If the token manager dropped the tokens on the way, a later call finds none and can
  // register.
  auto check = tokenManager_->EnsureValidToken();
  co_await std::move(check);

  // Checking that a token is present is enough here: an expired one was either refreshed by the
  // await above or made it throw. No token means there was nothing to refresh, or the refresh
  // granted an empty one.
  if (tokenManager_->IsAuthenticated()) {
    logger_->Log("AccessToken is valid and user is authenticated successfully, launching...");
    if (callback) callback();
    co_return;
  }

  std::exception_ptr failure;
  try {
    logger_->Log("Could not found valid AccessToken, logging in as anonymous user with DeviceId: " + deviceId);
    auto registered = registration();
    co_await std::move(registered);
    // Still inside the try, so an exception from the callback takes the same path as a failed
    // registration.
    if (callback) callback();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  logger_->LogError("Anonymous Login Error: " + MessageOf(failure));
  // Runs before the rethrow, so the caller is told twice: through the callback and through the
  // failed task. An exception thrown by the callback itself would replace the original one.
  if (errorCallback) errorCallback(failure);
  std::rethrow_exception(failure);
}

engine::Task<void> AuthenticationService::RegisterAnonymously(RegistrationRequest request) {
  // One shared copy of the request serves both closures and the exception, which can carry it
  // beyond this coroutine.
  auto sent = std::make_shared<const RegistrationRequest>(request);
  // Shared because std::function needs copyable closures. The closure keeps the client and the
  // request alive while the call is awaited.
  std::shared_ptr<BAuthServer::Api::IUserRestControllerApi> userApi = apiClientFactory_->CreateUserApi();
  auto registration = RegisterAnonymously(
      [userApi, sent] { return userApi->CreateByDeviceIdAsync(*sent); },
      [sent] { return std::make_exception_ptr(UserCreationException(sent, kMissingUser)); },
      "DeviceId (" + TextOf(sent->DeviceId) + "), VendorAdId (" + TextOf(sent->VendorAdId) + ")");
  co_await std::move(registration);
}

engine::Task<void> AuthenticationService::RegisterAnonymously(RegistrationWithoutAdIdsRequest request) {
  auto sent = std::make_shared<const RegistrationWithoutAdIdsRequest>(request);
  std::shared_ptr<BAuthServer::Api::IUserRestControllerApi> userApi = apiClientFactory_->CreateUserApi();
  // Same path as the overload above, but through the endpoint without advertising ids, so the log
  // text names the device id alone.
  auto registration = RegisterAnonymously(
      [userApi, sent] { return userApi->CreateByDeviceIdWithoutAdIdsAsync(*sent); },
      [sent] { return std::make_exception_ptr(UserCreationException(sent, kMissingUser)); },
      "DeviceId (" + TextOf(sent->DeviceId) + ")");
  co_await std::move(registration);
}

engine::Task<void> AuthenticationService::RegisterAnonymously(
    std::function<engine::Task<std::optional<UserResponse>>()> createUser,
    std::function<std::exception_ptr()> missingUserError, std::string deviceText) {
  auto call = createUser();
  const std::optional<UserResponse> answer = co_await std::move(call);
  // The error is built on demand, since each overload puts its own request type into it. Both an
  // empty answer and an answer without a user end here, before anything is stored.
  if (!answer || !answer->User) std::rethrow_exception(missingUserError());
  const auto& user = *answer->User;
  logger_->Log("Anonymous User registration is successful. Access and refresh tokens are granted for user: ID (" +
               user.Id.ToString() + ") , Username (" + TextOf(user.Username) + "), " + deviceText);
  // Checked before the first save, so an answer without tokens leaves the stored session as it
  // was.
  if (!answer->Token) throw Client::InvalidOperationError("The registration answer carries no token data.");
  // If writing the tokens fails, the exception skips SaveUser. If SaveUser fails, the new tokens
  // stay stored.
  tokenManager_->SaveTokenResponse(*answer->Token);
  userManager_->SaveUser(user);
}

std::optional<AuthenticationService::UserResponse> AuthenticationService::LinkSocialUser(
    const BAuthServer::Model::SocialLoginRequest& request) {
  // The answer goes back to the caller as it came; no token or user in it is stored here.
  return apiClientFactory_->CreateSocialLoginApi()->LinkUser(request);
}

bool AuthenticationService::IsUserLinked(const BAuthServer::Model::SocialLoginRequest& request) {
  return apiClientFactory_->CreateSocialLoginApi()->SocialUserLinked(request);
}

void AuthenticationService::Logout() {
  // A failed deletion is logged rather than thrown, so the user data is still cleared. Both have
  // to go: a provider left without tokens would make the next EnsureAuthenticated demand a social
  // login.
  tokenManager_->ClearTokens();
  userManager_->ClearUserData();
}

}  // namespace Velmo::Api::Session
