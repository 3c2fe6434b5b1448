#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Utilities/PersistentSingleton.h"
#include "online/NakamaSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"
#include "platform/gameserver/IClient.h"

namespace sudoku {

class SocketConnectionHandler;

// The game's one controller of the game-server connection: it signs the player in as a guest
// under a per-install custom id (moving an account of an older install first), keeps the session,
// reads the account, raises a one-time ready notification, carries scores and tournament calls to
// the server, and drops everything when analytics consent is withdrawn or the player's data is
// deleted. A persistent scene object; all of it runs on the main thread.
//
// Sign-in operations take the consent generation when they start and check it after each awaited
// step, so a run begun before a withdrawal stops with "consent withdrawn" and stores nothing.
class NakamaController final : public Velmo::Utilities::PersistentSingleton<NakamaController> {
 public:
  static constexpr const char* GLOBAL_LEADERBOARD_ID = "global";
  static constexpr const char* JOIN_TOURNAMENT_RPC = "run_tournament_join_logic";
  static constexpr const char* GET_TOURNAMENT_STATUS = "get_tournament_status";
  static constexpr const char* GET_TOURNAMENT_PLAYER_INFO = "get_tournament_player_info";
  static constexpr const char* POST_TOURNAMENT_SCORE = "post_tournament_score";
  // The line of every call that finds no session.
  static constexpr const char* NoSessionLine = "session doesnt exist";
  static constexpr const char* CustomIdPrefName = "nakama.customid";
  static constexpr const char* LegacyDeviceIdPrefName = "nakama.legacydeviceid";
  static constexpr const char* DeleteAccountRpc = "delete_account";
  static constexpr const char* PostFixInstallPrefName = "NakamaPostFixInstall";
  static constexpr const char* LegacyMoveRetryUntilPrefName = "NakamaLegacyMoveRetryUntil";
  static constexpr int LegacyMoveRetryDays = 30;
  static constexpr int64_t StatusForbidden = 403;
  static constexpr int64_t StatusNotFound = 404;
  static constexpr int64_t StatusConflict = 409;

  // What the scene gives the controller.
  struct Fields {
    bool isProduction = true;
    NakamaSettings productionNakamaSettings;
    NakamaSettings testNakamaSettings;
    std::weak_ptr<SocketConnectionHandler> socketConnectionHandler;
  };

  explicit NakamaController(Fields fields);
  void Awake() override;

  static NakamaController* Instance() { return Live(); }

  const std::string AuthenticationTokenKey = "AuthenticationTokenKey";
  // Raised once per process, after the first complete guest sign-in.
  engine::SubscriberList<> OnInitialized;
  // Raised with the global leaderboard's top records and the player's own record (empty when the
  // player has none) each time they are read. Static, so the screens subscribe whether or not the
  // controller exists yet; a subscriber that throws fails the read.
  inline static engine::SubscriberList<const gameserver::ApiLeaderboardRecordList& /*top*/,
                                       const gameserver::ApiLeaderboardRecordList& /*own*/>
      OnLeaderboardRecords;

  bool IsInitialized() const { return session_ != nullptr; }
  bool ClientActive() const { return Client != nullptr && session_ != nullptr; }
  const std::optional<std::string>& NickName() const { return nickName_; }
  void SetNickName(std::optional<std::string> nickname) { nickName_ = std::move(nickname); }
  const NakamaSettings& Settings() const;
  std::shared_ptr<gameserver::ISocket> Socket() const;
  bool IsSocketAutoConnectPaused() const;
  void SetIsSocketAutoConnectPaused(bool paused);
  bool ShouldSuggestToLoginWithFacebook() const;
  const gameserver::SessionPtr& CurrentSession() const { return session_; }

  std::shared_ptr<gameserver::IClient> Client;
  std::optional<gameserver::ApiAccount> ApiAccount;

  // ---- Session and sign-in ----
  engine::Task<bool> Initialize();
  // Starts Initialize without waiting for it.
  void StartInitialize();
  engine::Task<gameserver::SessionPtr> GetSessionAsync(bool reauthenticate);
  engine::Task<bool> RefreshLocalUserInformationAsync(gameserver::SessionPtr session);
  engine::Task<gameserver::SessionPtr> AuthenticateAsGuestAsync();
  engine::Task<gameserver::SessionPtr> AuthenticateWithConsentAsync(int32_t generation);
  gameserver::SessionVars GetCreationVariables() const;
  std::string GetOrCreateCustomId();
  void EnsureClient();
  void StartSocketLoop();
  engine::Task<bool> SocketConnectAsync();
  engine::Task<void> OnLogOutAsync();
  void Withdraw();
  void ThrowIfWithdrawn(int32_t generation) const;
  engine::Task<void> DeleteAccountAsync();
  void RegisterDeletionHook();
  bool ReadInstallMarkers();

  // ---- Leaderboard and tournament calls ----
  engine::Task<std::string> GetTournamentStatus();
  engine::Task<std::string> GetTournamentPlayerInfo();
  engine::Task<std::string> JoinTournament();
  engine::Task<void> RefreshTournamentScore();
  engine::Task<void> UpdateBucketedLeaderboardRecords();
  engine::Task<gameserver::ApiLeaderboardRecordList> ListLeaderboardRecords(std::string leaderBoardID, int limit);

  // ---- Moving an account of an older install ----
  engine::Task<gameserver::SessionPtr> MigrateLegacyAccountAsync(std::string deviceId, std::string customId,
                                                                 int32_t generation);
  engine::Task<gameserver::SessionPtr> RetryLegacyMoveAsync(int32_t generation);
  bool TakeLegacyRetry();
  void StartLegacyRetryWindow();
  static void EndLegacyRetry();
  static void ForgetLegacyDeviceId();
  static void MarkPostFixInstall();

  // A random version-4 identifier as 32 lower-case hexadecimal digits.
  static std::string NewCustomId();
  // Now on the UTC clock in 100-nanosecond ticks since 0001-01-01.
  static int64_t UtcNowTicks();

  // State readers for the layer's own checks.
  int32_t ConsentGeneration() const { return consentGeneration_; }
  bool AccountDeleted() const { return accountDeleted_; }
  bool LegacyInstallCandidate() const { return legacyInstallCandidate_; }

 private:
  std::string Nickname() const;
  // A tournament procedure on the current session, with the tournament payload for a score when
  // one is given; the empty text without a session.
  engine::Task<std::string> CallTournamentRpc(std::string id, std::optional<int64_t> score);
  std::shared_ptr<SocketConnectionHandler> Keeper() const;
  static engine::Task<void> DeleteThrough(std::weak_ptr<engine::Behaviour> controller);

  Fields fields_;
  bool initialized_ = false;
  bool initializing_ = false;
  int32_t consentGeneration_ = 0;
  bool accountDeleted_ = false;
  bool legacyInstallCandidate_ = false;
  bool legacyRetryDoneThisLaunch_ = false;
  // Overlapping refreshes must not send the same pending score twice.
  bool leaderboardSendInFlight_ = false;
  bool tournamentSendInFlight_ = false;
  std::optional<std::string> nickName_;
  gameserver::SessionPtr session_;
};

}  // namespace sudoku
