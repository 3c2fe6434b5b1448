/*
 * Keeps the session's tokens in one file and renews them when the access token has run out.
 * EnsureValidToken decides whether a refresh is due, RefreshTokens calls the endpoint and saves
 * the new pair, and GiveUp handles failures for both. Nothing is cached: each query reads the file
 * again, so a save, restore or deletion takes effect at the next query.
 */
#include "api/session/TokenManager.h"

#include <utility>

#include "api/client/ClientErrors.h"
#include "api/identity/auth/AuthServerClient.h"
#include "api/session/SessionErrors.h"
#include "platform/engine/Engine.h"
#include "platform/engine/OperationCanceledException.h"
#include "platform/http/HttpErrors.h"

namespace Velmo::Api::Session {
namespace {

const char kNoRefreshToken[] = "No refresh token available";

}  // namespace

TokenManager::TokenManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<Core::ILogger> logger,
                           TokenApiFactory tokenApiProvider)
    : fileStorage_(std::move(fileStorage)), logger_(std::move(logger)), tokenApiProvider_(std::move(tokenApiProvider)) {}

Session::TokenData TokenManager::TokenData() const {
  const std::string text = fileStorage_->ReadData(FileName());
  // A missing and an unreadable file both arrive as empty text and give a record with two empty
  // tokens, which counts as not authenticated.
  if (text.empty()) return {};
  try {
    return Session::TokenData::FromJson(text);
  } catch (const std::exception& error) {
    // Logging this message is acceptable because FromJson keeps the file's text out of its errors.
    logger_->LogError(std::string("Failed to deserialize token data: ") + error.what());
    return {};
  }
}

std::string TokenManager::AccessToken() const { return TokenData().AccessToken.value_or(""); }

bool TokenManager::IsAuthenticated() const { return !AccessToken().empty(); }

std::string TokenManager::TokenDataJsonString() const { return fileStorage_->ReadData(FileName()); }

// Replaces the whole pair: when the response brings no refresh token, the previous one is not
// kept.
void TokenManager::SaveTokenResponse(const BAuthServer::Model::TokenResponse& response) {
  Session::TokenData data;
  data.AccessToken = response.AccessToken;
  data.RefreshToken = response.RefreshToken;
  fileStorage_->WriteData(FileName(), data.ToJson());
  logger_->Log("TokenData is persisted successfully.");
}

// DeleteFile logs its own failures, so GiveUp can call this and still rethrow the original
// exception.
void TokenManager::ClearTokens() { fileStorage_->DeleteFile(FileName()); }

void TokenManager::Backup() { fileStorage_->Copy(FileName(), std::string(BackupTokenDataFileName)); }

void TokenManager::Restore() { fileStorage_->Copy(std::string(BackupTokenDataFileName), FileName()); }

bool TokenManager::IsTokenExpired() const { return IsTokenExpired(engine::Engine::UtcNow(), AccessToken()); }

bool TokenManager::IsTokenExpired(std::chrono::system_clock::time_point time, std::string_view token) {
  if (token.empty()) return true;
  return Session::TokenData::IsExpired(time, token);
}

bool TokenManager::IsRefreshTokenExpired() const {
  // An absent, empty or unreadable refresh token counts as expired, as does one that is not a
  // three-part JWT with a numeric exp.
  return IsTokenExpired(engine::Engine::UtcNow(), TokenData().RefreshToken.value_or(""));
}

engine::Task<void> TokenManager::EnsureValidToken() {
  // No stored token is not a failure: returning quietly lets the authentication service go on to
  // register.
  if (!IsAuthenticated()) co_return;
  if (!IsTokenExpired()) co_return;
  logger_->LogWarning("Access Token expired, refreshing...");
  std::exception_ptr failure;
  try {
    auto refresh = RefreshTokens();
    co_await std::move(refresh);
  } catch (...) {
    failure = std::current_exception();
  }
  // A failed exchange has already passed through GiveUp once; this second pass adds the outer log
  // line, and deleting a file that is gone does nothing. A missing refresh token gets its first
  // handling here.
  if (failure) GiveUp("Failed to ensure valid token: ", failure);
}

engine::Task<void> TokenManager::RefreshTokens() {
  const std::string refreshToken = TokenData().RefreshToken.value_or("");
  // Thrown ahead of the try, so a direct caller receives it with no log line and with the token
  // file left in place.
  if (refreshToken.empty()) throw Client::InvalidOperationError(kNoRefreshToken);
  std::exception_ptr failure;
  try {
    auto tokenApi = tokenApiProvider_();
    auto call = tokenApi->GrantTokenByRefreshTokenAsync(refreshToken, std::nullopt);
    auto answer = co_await std::move(call);
    // Thrown inside the try on purpose: an answer without tokens is then judged like a refusal,
    // and the stored pair is deleted.
    if (!answer) throw Client::InvalidOperationError("The token refresh answered no token data.");
    SaveTokenResponse(*answer);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) GiveUp("Failed to refresh tokens: ", failure);
}

void TokenManager::GiveUp(std::string_view line, std::exception_ptr failure) {
  logger_->LogError(std::string(line) + MessageOf(failure));
  // The deletion comes before the rethrow, so whoever catches the exception already sees the
  // cleared state.
  if (RejectsStoredTokens(failure)) ClearTokens();
  std::rethrow_exception(failure);
}

// Rethrows the failure to sort it by type. Keeping the tokens allows another attempt later, while
// true makes GiveUp delete them.
bool TokenManager::RejectsStoredTokens(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const BAuthServer::Client::ApiException& error) {
    // Only an answer the server gave carries headers; the runtime's own 500 (an undecodable
    // body) is an answer that came and said nothing usable.
    const int status = error.ErrorCode();
    // A 503 with headers is busy and keeps the tokens; a 400, or a 500 without headers, is not
    // busy and ends them.
    const bool busy = error.Headers() && (status == 429 || (status >= 500 && status <= 599));
    return !busy;
  } catch (const http::HttpRequestError&) {
    return false;  // no answer: connection failure or a reply cut short
  } catch (const engine::OperationCanceledException&) {
    return false;  // the time-out
  } catch (...) {
    return true;
  }
}

}  // namespace Velmo::Api::Session
