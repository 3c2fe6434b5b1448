/*
 * Ties the token manager, user manager, API factory and authentication service into one session
 * object and publishes it for the whole process. Init builds and stores the session, and the
 * static accessors look it up at each call, so they follow a later Init. Most instance methods
 * forward to a manager or the service; the logic kept here is the retry loop with its error
 * reporting, and the social link that swaps one stored session for another and rolls back on
 * failure. The managers share one file storage, so a change made by one call is what the next one
 * reads.
 */
#include "api/session/Authentication.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "api/client/ClientErrors.h"
#include "api/identity/auth/TokenControllerApi.h"
#include "api/session/ConsoleLogger.h"
#include "api/session/SessionErrors.h"
#include "api/session/SocialLoginStateException.h"
#include "api/settings/ServiceAddresses.h"
#include "platform/engine/AsciiText.h"

namespace Velmo::Api::Session {
namespace {

// A local static is built on first use, so code running during static initialization can call it.
// The atomic pointer lets readers load the session without taking InitLock.
std::atomic<std::shared_ptr<Authentication>>& Published() {
  static std::atomic<std::shared_ptr<Authentication>> instance;
  return instance;
}


// Errors no retry can mend: a bad argument, or a social login that must be renewed by the user.
bool EndsRetry(std::exception_ptr failure) {
  // The type behind an exception_ptr can be examined only by throwing it again. Handlers match
  // derived types too, and anything unlisted counts as worth another try.
  try {
    std::rethrow_exception(failure);
  } catch (const std::invalid_argument&) {
    return true;
  } catch (const SocialLoginStateException&) {
    return true;
  } catch (...) {
    return false;
  }
}

// Handed to the token manager as a function, so the address is read when an API object is made.
// Unlike the factory's configuration, this one sets no game id and no access token provider.
std::unique_ptr<BAuthServer::Api::ITokenControllerApi> NewTokenApi() {
  auto configuration = std::make_shared<BAuthServer::Client::Configuration>();
  configuration->SetBasePath(ServiceAddresses::Current().AuthServer);
  return std::make_unique<BAuthServer::Api::TokenControllerApi>(
      std::shared_ptr<const BAuthServer::Client::Configuration>(std::move(configuration)));
}

}  // namespace

// Serializes Init and ResetForTesting, the writers of the published pointer.
std::mutex Authentication::InitLock;

Authentication::Authentication(const std::string& gameId, const std::string& dataDirectory,
                               std::shared_ptr<Core::ILogger> logger) {
  // Checked before anything is built, so a blank id never gets as far as the data folder.
  if (engine::IsBlank(gameId)) throw Client::ArgumentError("Game ID cannot be null or empty.", "gameId");
  gameId_ = gameId;
  logger_ = logger ? std::move(logger) : std::make_shared<ConsoleLogger>();
  fileStorage_ = std::make_shared<FileStorage>(dataDirectory, logger_);
  // Storage comes first because both managers take it; the service comes last because it takes the
  // managers and the factory.
  tokenManager_ = std::make_shared<TokenManager>(fileStorage_, logger_, &NewTokenApi);
  userManager_ = std::make_shared<UserManager>(fileStorage_, logger_);
  // The factory must not keep the session alive; it reads whatever token is stored now.
  apiClientFactory_ = std::make_shared<ApiClientFactory>(
      gameId_, [tokens = std::weak_ptr<TokenManager>(tokenManager_)] {
        auto manager = tokens.lock();
        return manager ? manager->AccessToken() : std::string();
      });
  authenticationService_ =
      std::make_shared<AuthenticationService>(logger_, tokenManager_, userManager_, apiClientFactory_);
}

void Authentication::Init(const std::string& gameId, const std::string& dataDirectory,
                          std::shared_ptr<Core::ILogger> logger) {
  std::shared_ptr<Authentication> session;
  {
    std::lock_guard lock(InitLock);
    // The constructor is private, so std::make_shared cannot call it. A throw here skips the store
    // below.
    session.reset(new Authentication(gameId, dataDirectory, std::move(logger)));
    Published().store(session);
  }
}

// The caller gets its own share, so a session in use survives being replaced by Init or dropped by
// a reset.
std::shared_ptr<Authentication> Authentication::Instance() { return Published().load(); }

void Authentication::ResetForTesting() {
  std::lock_guard lock(InitLock);
  Published().store(nullptr);
}

bool Authentication::HasUser() const { return userManager_->HasUser(); }
bool Authentication::Authenticated() const { return tokenManager_->IsAuthenticated(); }
std::string Authentication::AccessToken() const { return tokenManager_->AccessToken(); }
BAuthServer::Model::User Authentication::User() const { return userManager_->CurrentUser(); }

const std::function<std::string()>& Authentication::TokenProvider() {
  static const std::function<std::string()> provider = [] {
    // Looked up inside the function rather than captured, so a copy of the provider taken before
    // Init works afterwards.
    auto session = Instance();
    return session ? session->AccessToken() : std::string();
  };
  return provider;
}

Client::StringMap Authentication::GetApiKeyPrefix() {
  auto session = Instance();
  if (!session) throw Client::InvalidOperationError("The back-end session is not initialized: call Init first.");
  return session->apiClientFactory_->GetApiKeyPrefix();
}

engine::Task<void> Authentication::EnsureAuthenticated(std::optional<RegistrationRequest> request, Callback callback,
                                                       ErrorCallback errorCallback) {
  return authenticationService_->EnsureAuthenticated(std::move(request), std::move(callback), std::move(errorCallback));
}

engine::Task<void> Authentication::EnsureAuthenticated(std::optional<RegistrationWithoutAdIdsRequest> request,
                                                       Callback callback, ErrorCallback errorCallback) {
  return authenticationService_->EnsureAuthenticated(std::move(request), std::move(callback), std::move(errorCallback));
}

engine::Task<void> Authentication::EnsureAuthenticatedWithRetry(std::optional<RegistrationRequest> request,
                                                                int maxRetries, int initialDelayMs, Callback callback,
                                                                ErrorCallback errorCallback) {
  return RetryEnsureAuthenticated(AttemptFor(std::move(request), std::move(callback)), maxRetries, initialDelayMs,
                                  std::move(errorCallback));
}

engine::Task<void> Authentication::EnsureAuthenticatedWithRetry(std::optional<RegistrationWithoutAdIdsRequest> request,
                                                                int maxRetries, int initialDelayMs, Callback callback,
                                                                ErrorCallback errorCallback) {
  return RetryEnsureAuthenticated(AttemptFor(std::move(request), std::move(callback)), maxRetries, initialDelayMs,
                                  std::move(errorCallback));
}

template <class Request>
Authentication::Attempt Authentication::AttemptFor(std::optional<Request> request, Callback callback) const {
  // Captures the service instead of this. Request and callback are passed on as copies, because
  // one Attempt is called once per try and a later try needs them intact.
  return [service = authenticationService_, request = std::move(request), callback](ErrorCallback recorder) {
    return service->EnsureAuthenticated(request, callback, std::move(recorder));
  };
}

// Awaits WithRetry on this object, so the session must be kept alive until the task ends.
engine::Task<void> Authentication::RetryEnsureAuthenticated(Attempt attempt,
                                                            int maxRetries, int initialDelayMs,
                                                            ErrorCallback errorCallback) {
  // The attempts run without the caller's error callback; a registration failure of the last
  // attempt reaches it once, after the retries are over.
  auto registrationFailure = std::make_shared<std::exception_ptr>();
  auto recorder = [registrationFailure](std::exception_ptr error) { *registrationFailure = std::move(error); };
  std::exception_ptr failure;
  try {
    // The record is cleared before each try so that it speaks for the last one alone. If try 1
    // fails to register and try 2, the last, fails otherwise, the error callback is not called.
    std::function<engine::Task<void>()> operation = [attempt, registrationFailure, recorder] {
      *registrationFailure = nullptr;
      return attempt(recorder);
    };
    auto retries = WithRetry(std::move(operation), maxRetries, initialDelayMs);
    co_await std::move(retries);
  } catch (...) {
    failure = std::current_exception();
  }
  // Success ends here, and registration failures of earlier tries are dropped without a report.
  if (!failure) co_return;
  // The callback receives the recorded registration error, while the awaiting caller still gets
  // the failure that ended the retries; a caller may therefore see both.
  if (*registrationFailure && errorCallback) errorCallback(*registrationFailure);
  std::rethrow_exception(failure);
}

engine::Task<void> Authentication::WithRetry(std::function<engine::Task<void>()> operation, int maxRetries,
                                             int initialDelayMs) {
  // The limit counts runs, not repeats: 1 means a single run with no wait, and 0 is refused.
  if (maxRetries < 1) throw Client::ArgumentError("Max retries must be greater than 0", "maxRetries");
  if (initialDelayMs < 1) throw Client::ArgumentError("Initial delay must be greater than 0", "initialDelayMs");
  int attempts = 0;
  // Held in 64 bits because doubling soon leaves int: 2,000,000,000 ms doubled once no longer fits
  // in 32 bits.
  std::int64_t delayMs = initialDelayMs;
  while (true) {
    // The failure is carried out of the handler because co_await is not allowed inside a catch
    // block, and the wait below needs it.
    std::exception_ptr failure;
    try {
      auto run = operation();
      co_await std::move(run);
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) co_return;
    // Tested before counting, so such an error passes through unlogged whatever number of tries is
    // left.
    if (EndsRetry(failure)) std::rethrow_exception(failure);
    ++attempts;
    // Tested before the wait, so the last failure is reported without delay. With maxRetries 4 and
    // initialDelayMs 500, the waits are 500, 1000 and 2000 ms, and the fourth failure is rethrown.
    if (attempts >= maxRetries) {
      logger_->LogError("EnsureAuthenticated failed after " + std::to_string(maxRetries) +
                        " attempts. Last error: " + MessageOf(failure));
      std::rethrow_exception(failure);
    }
    logger_->LogWarning("EnsureAuthenticated attempt " + std::to_string(attempts) + " failed. Retrying in " +
                        std::to_string(delayMs) + "ms. Error: " + MessageOf(failure));
    co_await engine::DelayRealtime(std::chrono::milliseconds(delayMs));
    delayMs *= 2;
  }
}

engine::Task<void> Authentication::RegisterAnonymously(RegistrationRequest request) {
  return authenticationService_->RegisterAnonymously(std::move(request));
}

engine::Task<void> Authentication::RegisterAnonymously(RegistrationWithoutAdIdsRequest request) {
  return authenticationService_->RegisterAnonymously(std::move(request));
}

void Authentication::SaveUser(const BAuthServer::Model::User& user) { userManager_->SaveUser(user); }

void Authentication::Logout() {
  authenticationService_->Logout();
  // The backups are removed here and not through the service, because LinkSocialUser calls the
  // service's Logout directly and needs them afterwards for its rollback.
  fileStorage_->DeleteFile(std::string(TokenManager::BackupTokenDataFileName));
  fileStorage_->DeleteFile(std::string(UserManager::BackupUserDataFileName));
}

engine::Task<void> Authentication::EnsureValidToken() { return tokenManager_->EnsureValidToken(); }

// Tokens and user are saved as a pair, since RestoreCredentials puts both back; a backup of one
// alone could join a token to another user.
void Authentication::BackupCredentials() {
  tokenManager_->Backup();
  userManager_->Backup();
}

void Authentication::RestoreCredentials() {
  tokenManager_->Restore();
  userManager_->Restore();
}

bool Authentication::isUserLinked(const std::optional<SocialLoginRequest>& socialLoginRequest) {
  if (!socialLoginRequest) throw Client::ArgumentNullError("socialLoginRequest");
  return authenticationService_->IsUserLinked(*socialLoginRequest);
}

// Runs in a fixed order: back up, check the request, link on the server, log out locally, store
// the new session. A failure before the logout is simply thrown, with no restore; from the first
// save onwards the old session is put back.
BAuthServer::Model::User Authentication::LinkSocialUser(const std::optional<SocialLoginRequest>& socialLoginRequest) {
  BackupCredentials();
  if (!socialLoginRequest) throw Client::ArgumentNullError("socialLoginRequest");
  if (!socialLoginRequest->Provider)
    throw Client::ArgumentError("SocialLoginRequest.Provider is null, a social login provider is required to link a user.",
                                "socialLoginRequest");
  const auto provider = *socialLoginRequest->Provider;
  const std::string providerName = Client::EnumMemberName(provider);

  const auto answer = authenticationService_->LinkSocialUser(*socialLoginRequest);
  if (!answer || !answer->User) throw Client::InvalidOperationError("The social link answered no user.");
  // The current user is read for the log before the logout below, while the old session is still
  // the stored one.
  logger_->Log("Linked (" + userManager_->CurrentUser().DeviceId.value_or("") +
               ") user with social login provider: " + providerName);
  logger_->Log("User linked to: " + answer->User->ToString() + " with " + providerName);

  // The provider file is not part of the backups; keep its text to put back on failure.
  const std::string previousProvider = fileStorage_->ReadData(std::string(UserManager::SocialProviderFileName));
  logger_->Log("Logging out current user");
  authenticationService_->Logout();
  try {
    logger_->Log("Saving token and user data of linked user");
    // Checked inside the try although the user was checked earlier, so an answer with a user but
    // no token takes the restore path.
    if (!answer->Token) throw Client::InvalidOperationError("The social link answered no token data.");
    tokenManager_->SaveTokenResponse(*answer->Token);
    userManager_->SaveUserWithSocialProvider(*answer->User, provider);
  } catch (...) {
    // Captured before the restore starts, so a standard exception during restoring is logged and
    // the caller still receives the original cause.
    const std::exception_ptr failure = std::current_exception();
    try {
      RestoreCredentials();
      // With an empty earlier text there is nothing to put back, so the provider file is not
      // written.
      if (!previousProvider.empty())
        fileStorage_->WriteData(std::string(UserManager::SocialProviderFileName), previousProvider);
    } catch (const std::exception& restoreError) {
      logger_->LogError(std::string("Failed to restore credentials: ") + restoreError.what());
    }
    std::rethrow_exception(failure);
  }
  logger_->Log("User and TokenData is persisted successfully for (" + providerName + ") login");
  // Returns the user as the manager now holds it, not the object from the link answer.
  return userManager_->CurrentUser();
}

}  // namespace Velmo::Api::Session
