#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/session/ILogger.h"
#include "api/identity/auth/SocialLoginRequest.h"
#include "api/identity/auth/User.h"
#include "api/session/FileStorage.h"

namespace Velmo::Api::Session {

// Owns the user file and the social-provider file; every question reads the file again.
class UserManager {
 public:
  using User = BAuthServer::Model::User;
  using Provider = BAuthServer::Model::SocialLoginRequest::ProviderEnum;

  static constexpr std::string_view UserDataFileName = "user.dat";
  static constexpr std::string_view BackupUserDataFileName = "backupUser.dat";
  static constexpr std::string_view SocialProviderFileName = "socialProvider.dat";

  UserManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<Core::ILogger> logger);

  // The stored user, else the default user.
  User CurrentUser() const;
  // The stored user's id is not all zero (so the default user never counts).
  bool HasUser() const;
  void SaveUser(const User& user);
  void SaveUserWithSocialProvider(const User& user, Provider provider);
  // The stored provider; none (with a warning) when the file is missing or holds no name.
  std::optional<Provider> GetSocialProvider() const;
  // Deletes the user file, then the provider file; the backup stays.
  void ClearUserData();
  // Copies to and from the backup file; a missing source fails with FileNotFoundError.
  void Backup();
  void Restore();

  User DeserializeUserDataWithFallback(const std::string& text) const;
  static User CreateDefaultUser();

 private:
  std::shared_ptr<FileStorage> fileStorage_;
  std::shared_ptr<Core::ILogger> logger_;
};

}  // namespace Velmo::Api::Session
