/*
 * Signs the player in to the game server, keeps the session and account data, and drives the
 * socket keeper. Awake opens the consent gate, which calls StartInitialize or Withdraw; Initialize
 * then gets a client, a session and the socket loop in that order. Sign-in steps can be suspended
 * while consent changes, so they remember consentGeneration_ and compare it after waiting.
 * Withdraw raises that number, and account deletion sets a flag that the same check reads.
 */
#include "online/NakamaController.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "Runtime/Privacy/VelmoPrivacy.h"
#include "online/AvatarManager.h"
#include "online/ErrorTypeName.h"
#include "online/NakamaConsentGate.h"
#include "online/SocketConnectionHandler.h"
#include "platform/engine/Engine.h"
#include "platform/gameserver/ApiResponseException.h"
#include "platform/social/SocialSdk.h"

namespace sudoku {
namespace {
engine::Preferences& Prefs() { return engine::Prefs(); }
}  // namespace

NakamaController::NakamaController(Fields fields) : fields_(std::move(fields)) {}

void NakamaController::Awake() {
  PersistentSingleton::Awake();
  if (Instance() != this) return;
  RegisterDeletionHook();
  // The gate opens here only when a nickname is already saved.
  if (ReadInstallMarkers()) NakamaConsentGate::Start();
}

const NakamaSettings& NakamaController::Settings() const {
  return fields_.isProduction ? fields_.productionNakamaSettings : fields_.testNakamaSettings;
}

std::shared_ptr<SocketConnectionHandler> NakamaController::Keeper() const {
  auto keeper = fields_.socketConnectionHandler.lock();
  // Holding a reference is not enough: a keeper that is no longer alive is treated as absent, so
  // callers need only a null test.
  return keeper && keeper->IsAlive() ? keeper : nullptr;
}

std::shared_ptr<gameserver::ISocket> NakamaController::Socket() const {
  auto keeper = Keeper();
  return keeper ? keeper->Socket() : nullptr;
}

bool NakamaController::IsSocketAutoConnectPaused() const {
  auto keeper = Keeper();
  return keeper && keeper->IsPaused();
}

void NakamaController::SetIsSocketAutoConnectPaused(bool paused) {
  if (auto keeper = Keeper()) keeper->SetIsPaused(paused);
}

// False without a connected socket. Otherwise true when no account is loaded, when it has no
// Facebook id, or when it has one but the SDK is not logged in.
bool NakamaController::ShouldSuggestToLoginWithFacebook() const {
  auto socket = Socket();
  if (!socket || !socket->IsConnected()) return false;
  if (!ApiAccount || ApiAccount->User.FacebookId.empty()) return true;
  return !social::SocialSdk::IsLoggedIn();
}

std::string NakamaController::Nickname() const {
  if (nickName_ && !nickName_->empty()) return *nickName_;
  return AvatarManager::GetNickname();
}

// Returns whether a nickname is saved and decides if this install may own an older device-id
// account. It is a candidate only if none of the three markers exists. A device id already stored
// needs no candidate flag, since AuthenticateWithConsentAsync reads it directly.
bool NakamaController::ReadInstallMarkers() {
  if (Prefs().GetString(AvatarManager::NICKNAME_SAVE_KEY, "").empty()) {
    legacyInstallCandidate_ = false;
    MarkPostFixInstall();
    return false;
  }
  if (Prefs().HasKey(PostFixInstallPrefName) || Prefs().HasKey(CustomIdPrefName))
    legacyInstallCandidate_ = false;
  else
    legacyInstallCandidate_ = !Prefs().HasKey(LegacyDeviceIdPrefName);
  return true;
}

engine::Task<void> NakamaController::DeleteThrough(std::weak_ptr<engine::Behaviour> controller) {
  // The locked pointer lives in the coroutine frame, so the controller stays allocated until the
  // deletion ends. If it is already gone, the task finishes without doing anything.
  if (auto self = controller.lock(); self && self->IsAlive())
    co_await static_cast<NakamaController&>(*self).DeleteAccountAsync();
}

void NakamaController::RegisterDeletionHook() {
  // A weak pointer, so the registered hook does not keep the controller alive.
  std::weak_ptr<engine::Behaviour> self = weak_from_this();
  Velmo::VelmoPrivacy::SetDeleteGameDataAsync([self] { return DeleteThrough(self); });
}

// Returns false at once when a sign-in is running or the account was deleted. Cancellation also
// gives false, with no retry; other failures are logged and left to the socket loop.
engine::Task<bool> NakamaController::Initialize() {
  if (initializing_ || accountDeleted_) co_return false;
  initializing_ = true;
  int32_t generation = consentGeneration_;
  bool result = false;
  std::exception_ptr failure;
  try {
    auto keeper = Keeper();
    // An active keeper only needs to reconnect. A paused one, as Withdraw and OnLogOutAsync leave
    // it, takes the full sign-in below.
    if (Client && keeper && keeper->Socket() && !keeper->IsPaused()) {
      result = co_await keeper->ConnectAsync();
    } else {
      EnsureClient();
      co_await GetSessionAsync(false);
      ThrowIfWithdrawn(generation);
      StartSocketLoop();
      result = true;
    }
  } catch (const engine::OperationCanceledException&) {
    result = false;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    engine::EngineLog::Warning("Nakama login failed, retrying in the background: " + ErrorTypeName(failure));
    // Consent may have gone while the request was failing; starting the loop then would undo the
    // pause set by Withdraw.
    if (consentGeneration_ == generation && !accountDeleted_) StartSocketLoop();
    result = false;
  }
  initializing_ = false;
  co_return result;
}

void NakamaController::StartInitialize() {
  // The controller is a parameter, not a capture: parameters are kept in the coroutine frame,
  // while captures would die with the temporary lambda at the end of this statement.
  engine::Spawn([](NakamaController& self) -> engine::Task<void> { co_await self.Initialize(); }(*this),
                "NakamaController.Initialize");
}

void NakamaController::EnsureClient() {
  // An existing client is kept, even after Withdraw, so the settings are read only when it is
  // first made.
  if (Client) return;
  gameserver::RetryConfiguration retry;
  retry.baseDelay = std::chrono::milliseconds(500);
  retry.maxRetries = 3;
  const auto& settings = Settings();
  Client = gameserver::CreateClient(settings.Scheme(), settings.Host(), settings.Port(), settings.ServerKey());
  Client->SetGlobalRetryConfiguration(std::move(retry));
}

// Tries the cheapest source first: the session in memory, then, if that one has expired, the
// stored token, and last a guest sign-in. The token is not consulted when there is no session in
// memory or when reauthentication is asked for.
engine::Task<gameserver::SessionPtr> NakamaController::GetSessionAsync(bool reauthenticate) {
  if (reauthenticate) {
    session_ = nullptr;
  } else if (session_) {
    if (!session_->IsExpired()) co_return session_;
    if (Prefs().HasKey(AuthenticationTokenKey)) {
      session_ = gameserver::Session::Restore(Prefs().GetString(AuthenticationTokenKey));
      if (session_ && !session_->IsExpired()) {
        // The result is ignored: failing to load the account details does not make the session
        // unusable.
        co_await RefreshLocalUserInformationAsync(session_);
        co_return session_;
      }
    }
  }
  co_return co_await AuthenticateAsGuestAsync();
}

// Signs in, sends the profile, updates the leaderboard records and loads the account. The check
// after each wait stops the sequence before its next request if consent has been withdrawn
// meanwhile.
engine::Task<gameserver::SessionPtr> NakamaController::AuthenticateAsGuestAsync() {
  if (accountDeleted_) throw engine::OperationCanceledException("Nakama account deleted");
  int32_t generation = consentGeneration_;
  auto nickname = Nickname();
  auto s = co_await AuthenticateWithConsentAsync(generation);
  ThrowIfWithdrawn(generation);
  session_ = s;
  // The avatar id travels as text, so a player who has chosen none sends "-1".
  co_await Client->UpdateAccountAsync(s, std::nullopt, nickname, std::to_string(AvatarManager::GetSelectedAvatarId()),
                                      std::nullopt, std::nullopt, std::nullopt);
  ThrowIfWithdrawn(generation);
  co_await UpdateBucketedLeaderboardRecords();
  ThrowIfWithdrawn(generation);
  co_await RefreshLocalUserInformationAsync(session_);
  ThrowIfWithdrawn(generation);
  if (!initialized_) {
    // A throwing subscriber fails the sign-in and the notification is not marked raised.
    OnInitialized.RaiseEach([](const std::string&, const std::string&) { throw; });
    initialized_ = true;
  }
  co_return session_;
}

// Picks the account to sign in to: first the one behind a stored device id, then a pending retry
// of the move, and otherwise, or if those yield no session, the one under the custom id.
engine::Task<gameserver::SessionPtr> NakamaController::AuthenticateWithConsentAsync(int32_t generation) {
  // Must run before GetOrCreateCustomId, which stores the very key tested here. The device id is
  // saved before any request goes out.
  if (legacyInstallCandidate_ && !Prefs().HasKey(CustomIdPrefName)) {
    Prefs().SetString(LegacyDeviceIdPrefName, engine::Application::Facts().deviceUniqueIdentifier);
    Prefs().Save();
  }
  legacyInstallCandidate_ = false;
  auto customId = GetOrCreateCustomId();
  auto deviceId = Prefs().GetString(LegacyDeviceIdPrefName, "");
  gameserver::SessionPtr s;
  if (!deviceId.empty()) {
    s = co_await MigrateLegacyAccountAsync(deviceId, customId, generation);
  } else if (TakeLegacyRetry()) {
    s = co_await RetryLegacyMoveAsync(generation);
  } else {
    MarkPostFixInstall();
  }
  if (s) co_return s;
  ThrowIfWithdrawn(generation);
  // True lets the server create an account for an id it does not know; DeleteAccountAsync passes
  // false for the opposite reason.
  co_return co_await Client->AuthenticateCustomAsync(customId, std::nullopt, true, GetCreationVariables());
}

gameserver::SessionVars NakamaController::GetCreationVariables() const { return {{"display_name", Nickname()}}; }

std::string NakamaController::NewCustomId() {
  // The id is the account's only credential: every bit comes from the operating system's
  // generator (through OpenSSL), never from a seeded engine whose first ids could be guessed.
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("No random bytes for a new custom id.");
  // Keeps the low four bits and sets the high ones to 4, so 0xFF becomes 0x4F and the 13th
  // character of the id is "4".
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  // Keeps the low six bits, so 0xFF becomes 0xBF and the 17th character is 8, 9, a or b.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char byte : bytes) {
    // High half first: 0x4F gives "4f". Sixteen bytes make 32 characters, without hyphens.
    id += kHex[byte >> 4];
    id += kHex[byte & 0x0F];
  }
  return id;
}

std::string NakamaController::GetOrCreateCustomId() {
  auto stored = Prefs().GetString(CustomIdPrefName, "");
  if (!stored.empty()) return stored;
  auto id = NewCustomId();
  Prefs().SetString(CustomIdPrefName, id);
  // Saved before the id is used, since losing it after the server made an account would leave that
  // account out of reach.
  Prefs().Save();
  return id;
}

// Failures are logged and reported as false rather than thrown, and ApiAccount then keeps its
// previous value.
engine::Task<bool> NakamaController::RefreshLocalUserInformationAsync(gameserver::SessionPtr session) {
  std::exception_ptr failure;
  try {
    if (!session) session = co_await GetSessionAsync(false);
    ApiAccount = co_await Client->GetAccountAsync(session);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    engine::EngineLog::Error("Couldn't retrieve user information! --> " + ErrorTypeAndMessage(failure));
    co_return false;
  }
  co_return true;
}

// May be called repeatedly: Init runs only while the keeper has no socket, and later calls just
// lift the pause.
void NakamaController::StartSocketLoop() {
  auto keeper = Keeper();
  if (!keeper) return;
  if (!keeper->Socket()) {
    // Paused while Init runs its first check, so the first attempt comes with the next one.
    keeper->SetIsPaused(true);
    keeper->Init(*this, 1.0f);
  }
  keeper->SetIsPaused(false);
}

engine::Task<bool> NakamaController::SocketConnectAsync() {
  auto keeper = Keeper();
  if (!keeper) co_return false;
  co_return co_await keeper->ConnectAsync();
}

// Ends the session but leaves the stored custom id, so a later guest sign-in can return to the
// same account. Withdraw, in contrast, deletes it.
engine::Task<void> NakamaController::OnLogOutAsync() {
  auto keeper = Keeper();
  if (keeper) co_await keeper->SafeCloseAsync();
  session_ = nullptr;
  if (keeper) keeper->SetIsPaused(true);
}

void NakamaController::Withdraw() {
  // Raised first, so that a suspended sign-in fails its next ThrowIfWithdrawn instead of carrying
  // on.
  ++consentGeneration_;
  if (auto keeper = Keeper(); keeper && keeper->Socket()) {
    keeper->SetIsPaused(true);
    // Started without waiting, as this function is not a coroutine; the pause comes before it so
    // the keeper does not reconnect.
    engine::Spawn(keeper->SafeCloseAsync(), "SocketConnectionHandler.SafeCloseAsync");
  }
  session_ = nullptr;
  Prefs().DeleteKey(AuthenticationTokenKey);
  Prefs().DeleteKey(LegacyDeviceIdPrefName);
  Prefs().DeleteKey(CustomIdPrefName);
  Prefs().Save();
}

void NakamaController::ThrowIfWithdrawn(int32_t generation) const {
  if (generation != consentGeneration_ || accountDeleted_) throw engine::OperationCanceledException("consent withdrawn");
}

engine::Task<void> NakamaController::DeleteAccountAsync() {
  // Set before the first wait: new sign-ins are refused and a running one stops at its next check.
  accountDeleted_ = true;
  std::exception_ptr failure;
  try {
    auto s = session_;
    auto customId = Prefs().GetString(CustomIdPrefName, "");
    bool unknownAccount = false;
    // Without a valid session, the stored custom id is used to get one. If there is no such id
    // either, no request is made.
    if ((!s || s->IsExpired()) && !customId.empty()) {
      EnsureClient();
      try {
        s = co_await Client->AuthenticateCustomAsync(customId, std::nullopt, false, {});
      } catch (const gameserver::ApiResponseException& e) {
        // Not found means there is no account to delete, which is not a failure; any other status
        // is passed to the outer handler.
        if (e.StatusCode() != StatusNotFound) throw;
        unknownAccount = true;
      }
    }
    if (!unknownAccount && s && !s->IsExpired()) co_await Client->RpcAsync(s, DeleteAccountRpc, std::nullopt);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    engine::EngineLog::Warning("Nakama: account not deleted (" + ErrorTypeName(failure) +
                               "), left for the server-side purge.");
  // Runs after success and failure alike, and must come last because it erases the session and
  // custom id needed above.
  Withdraw();
}

}  // namespace sudoku
