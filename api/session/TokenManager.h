#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "api/session/ILogger.h"
#include "api/identity/auth/TokenControllerApi.h"
#include "api/identity/auth/TokenResponse.h"
#include "api/session/FileStorage.h"
#include "api/session/TokenData.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Session {

// Owns the token file: reads it anew at every question, stores granted pairs, judges expiry
// and exchanges the refresh token for a new pair. No token or file content is ever logged.
class TokenManager {
 public:
  // Makes a new token endpoint for each refresh.
  using TokenApiFactory = std::function<std::unique_ptr<BAuthServer::Api::ITokenControllerApi>()>;

  static constexpr std::string_view TokenDataFileName = "tokenData.dat";
  static constexpr std::string_view BackupTokenDataFileName = "backupTokenData.dat";

  TokenManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<Core::ILogger> logger,
               TokenApiFactory tokenApiProvider);

  // The record in the file now; an unreadable file is logged and gives an empty record.
  Session::TokenData TokenData() const;
  std::string AccessToken() const;
  // A non-empty access token is stored; expiry is not looked at.
  bool IsAuthenticated() const;
  // The file's raw text. Holds the tokens: never log it.
  std::string TokenDataJsonString() const;
  void SaveTokenResponse(const BAuthServer::Model::TokenResponse& response);
  void ClearTokens();
  // Copies to and from the backup file; a missing source fails with FileNotFoundError.
  void Backup();
  void Restore();

  bool IsTokenExpired() const;
  static bool IsTokenExpired(std::chrono::system_clock::time_point time, std::string_view token);
  bool IsRefreshTokenExpired() const;

  // Refreshes when a stored access token has expired. A failure is logged and passed on; the
  // token file is deleted unless the failure is worth trying again with the same tokens.
  engine::Task<void> EnsureValidToken();
  // Exchanges the stored refresh token for a new pair. A missing refresh token fails with
  // InvalidOperationError "No refresh token available".
  engine::Task<void> RefreshTokens();

  // Whether a refresh failure means the stored tokens are dead. Only a failure worth trying
  // again with them keeps them: no answer at all (connection failure, time-out, a reply cut
  // short) or a busy server (429, 5xx). Any other refusal, or an answer without token data,
  // ends them, so the next authentication registers the device again.
  static bool RejectsStoredTokens(std::exception_ptr failure);

 private:
  // Logs the failure after the line, deletes the token file when the tokens are dead, rethrows.
  [[noreturn]] void GiveUp(std::string_view line, std::exception_ptr failure);
  std::string FileName() const { return std::string(TokenDataFileName); }

  std::shared_ptr<FileStorage> fileStorage_;
  std::shared_ptr<Core::ILogger> logger_;
  TokenApiFactory tokenApiProvider_;
};

}  // namespace Velmo::Api::Session
