// The leaderboard and tournament calls of NakamaController.
#include "online/AvatarManager.h"
#include "online/NakamaController.h"
#include "online/NakamaPayloads.h"
#include "online/TournamentManager.h"
#include "platform/engine/Engine.h"

namespace sudoku {
namespace {
// Lowers a pending score by what the server accepted: a win added while the call was in flight
// stays pending for the next send.
void Settle(const std::string& key, int accepted) {
  engine::Prefs().SetInt(key, engine::Prefs().GetInt(key, 0) - accepted);
}

// Marks a pending score's send as running for as long as it lives, failures included.
struct InFlight {
  explicit InFlight(bool& flag) : flag(flag) { flag = true; }
  ~InFlight() { flag = false; }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
  bool& flag;
};
}  // namespace

engine::Task<std::string> NakamaController::GetTournamentStatus() {
  return CallTournamentRpc(GET_TOURNAMENT_STATUS, {});
}

engine::Task<std::string> NakamaController::GetTournamentPlayerInfo() {
  return CallTournamentRpc(GET_TOURNAMENT_PLAYER_INFO, {});
}

engine::Task<std::string> NakamaController::CallTournamentRpc(std::string id, std::optional<int64_t> score) {
  if (!session_) {
    engine::EngineLog::Info(NoSessionLine);
    co_return std::string();
  }
  std::optional<std::string> payload;
  if (score) payload = NakamaPayloads::TournamentPayload(*score, AvatarManager::GetSelectedAvatarId(), Nickname());
  auto answer = co_await Client->RpcAsync(session_, id, payload);
  co_return answer.Payload;
}

// Joining sends a score of 0, whatever is pending.
engine::Task<std::string> NakamaController::JoinTournament() { return CallTournamentRpc(JOIN_TOURNAMENT_RPC, 0); }

engine::Task<void> NakamaController::RefreshTournamentScore() {
  auto* manager = TournamentManager::instance();
  auto info = manager ? manager->TournamentInfo() : sudoku::TournamentInfo{};
  if (!session_ || info.status != TournamentStatus::COMPETITION || info.tournamentId.empty()) {
    engine::EngineLog::Info(std::string("cant refresh tournament it is ") + ToString(info.status));
    co_return;
  }
  int score = engine::Prefs().GetInt(AvatarManager::TOURNAMENT_SCORE_KEY, 0);
  if (score == 0 || tournamentSendInFlight_) co_return;
  InFlight sending(tournamentSendInFlight_);
  auto payload = NakamaPayloads::TournamentPayload(score, AvatarManager::GetSelectedAvatarId(), Nickname());
  co_await Client->RpcAsync(session_, POST_TOURNAMENT_SCORE, payload);
  Settle(AvatarManager::TOURNAMENT_SCORE_KEY, score);
}

engine::Task<void> NakamaController::UpdateBucketedLeaderboardRecords() {
  if (!session_) {
    engine::EngineLog::Info(NoSessionLine);
    co_return;
  }
  auto session = session_;
  auto metadata = NakamaPayloads::GlobalRecordMetadata(Nickname(), AvatarManager::GetSelectedAvatarId());
  const auto& key = AvatarManager::LEADERBOARD_SCORE_KEY;
  // Never written: a record of 0 lists the player at once.
  bool absent = !engine::Prefs().HasKey(key);
  int score = engine::Prefs().GetInt(key, 0);
  // A send already in flight settles the score it took; this one leaves the rest pending.
  if ((absent || score != 0) && !leaderboardSendInFlight_) {
    InFlight sending(leaderboardSendInFlight_);
    co_await Client->WriteLeaderboardRecordAsync(session, GLOBAL_LEADERBOARD_ID, score, 0, metadata,
                                                 gameserver::ApiOverrideOperator::NoOverride);
    engine::EngineLog::Info("LD score is written to server as : " + std::to_string(score));
    Settle(key, score);
  }
  std::vector<std::string> anyOwner, ownOnly{session->UserId()};
  auto top = co_await Client->ListLeaderboardRecordsAsync(session, GLOBAL_LEADERBOARD_ID, anyOwner, std::nullopt, 100,
                                                          std::string());
  auto own = co_await Client->ListLeaderboardRecordsAsync(session, GLOBAL_LEADERBOARD_ID, ownOnly, std::nullopt, 1,
                                                          std::string());
  OnLeaderboardRecords.RaiseEach([](const std::string&, const std::string&) { throw; }, top, own);
}

engine::Task<gameserver::ApiLeaderboardRecordList> NakamaController::ListLeaderboardRecords(std::string leaderBoardID,
                                                                                           int limit) {
  std::vector<std::string> anyOwner;
  co_return co_await Client->ListLeaderboardRecordsAsync(session_, leaderBoardID, anyOwner, std::nullopt, limit,
                                                         std::string());
}

}  // namespace sudoku
