/*
 * Persists the current user and the social provider as two separate files and reads them back on
 * demand, with no copy in memory. Reads turn a std::exception into a log line and a fallback, the
 * default user or no provider, while failed writes, deletes and copies pass to the caller. HasUser
 * builds on CurrentUser, so a missing, unreadable or undecodable user file all look like having no
 * user. Backup and Restore cover the user file alone; the provider file keeps whatever it held.
 */
#include "api/session/UserManager.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "api/client/JsonCodec.h"

namespace Velmo::Api::Session {
namespace {

constexpr std::array<UserManager::Provider, 3> kProviders = {
    UserManager::Provider::GOOGLE, UserManager::Provider::FACEBOOK, UserManager::Provider::APPLE};

std::string Name(std::string_view constant) { return std::string(constant); }

}  // namespace

UserManager::UserManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<Core::ILogger> logger)
    : fileStorage_(std::move(fileStorage)), logger_(std::move(logger)) {}

UserManager::User UserManager::CurrentUser() const {
  try {
    // Decoding errors are already handled inside the call, so the catch below mainly serves a
    // failed read.
    return DeserializeUserDataWithFallback(fileStorage_->ReadData(Name(UserDataFileName)));
  } catch (const std::exception& error) {
    logger_->LogError(std::string("Unexpected error getting user data: ") + error.what());
    return CreateDefaultUser();
  }
}

bool UserManager::HasUser() const { return !CurrentUser().Id.IsZero(); }

void UserManager::SaveUser(const User& user) { fileStorage_->WriteData(Name(UserDataFileName), user.ToJson()); }

// The user goes first: if that write throws, the old provider file stays untouched. SaveUser alone
// never updates the provider.
void UserManager::SaveUserWithSocialProvider(const User& user, Provider provider) {
  SaveUser(user);
  fileStorage_->WriteData(Name(SocialProviderFileName), Client::EnumMemberName(provider));
}

std::optional<UserManager::Provider> UserManager::GetSocialProvider() const {
  try {
    const std::string text = fileStorage_->ReadData(Name(SocialProviderFileName));
    // Both throws in this block land in the catch below, so empty text, an unknown name and a
    // failed read share one path: a warning and no provider.
    if (text.empty()) throw std::runtime_error("No social provider is stored.");
    for (const Provider provider : kProviders)
      if (text == Client::EnumMemberName(provider)) return provider;
    throw std::runtime_error("The stored social provider is not a provider name.");
  } catch (const std::exception& error) {
    logger_->LogWarning(std::string("Unexpected error getting user data: ") + error.what());
    return std::nullopt;
  }
}

void UserManager::ClearUserData() {
  fileStorage_->DeleteFile(Name(UserDataFileName));
  fileStorage_->DeleteFile(Name(SocialProviderFileName));
}

void UserManager::Backup() { fileStorage_->Copy(Name(UserDataFileName), Name(BackupUserDataFileName)); }

void UserManager::Restore() { fileStorage_->Copy(Name(BackupUserDataFileName), Name(UserDataFileName)); }

UserManager::User UserManager::DeserializeUserDataWithFallback(const std::string& text) const {
  if (text.empty()) {
    logger_->Log("User data not found, returning default user.");
    return CreateDefaultUser();
  }
  try {
    auto user = Client::CustomJsonCodec().Deserialize<std::shared_ptr<User>>(text);
    // JSON null decodes without an error but gives a null pointer, which must be caught before the
    // dereference below.
    if (!user) {
      logger_->LogWarning("Deserialized user is null, returning default user.");
      return CreateDefaultUser();
    }
    return std::move(*user);
  } catch (const Client::JsonDecodeError& error) {
    logger_->LogError(std::string("Failed to deserialize user data: ") + error.what());
    return CreateDefaultUser();
  }
}

UserManager::User UserManager::CreateDefaultUser() {
  return User(Client::Uuid(), std::string("username"), std::string("user-device-id"),
              std::string("user-vendor-ad-id"));
}

}  // namespace Velmo::Api::Session
