/*
 * Keeps the tournament's entries and draws them as a ranking. During a competition the rows are
 * filled and the player's own row is marked; for a result the entries are only stored, for
 * GetTopUsers and GetWinner to hand out. Other statuses leave the stored entries alone, so those
 * getters keep answering from the last ranking received.
 */
#include "screens/TournamentWindow.h"

#include "app/ThemeManager.h"
#include "online/AvatarManager.h"
#include "platform/engine/EngineLog.h"
#include "screens/TournamentTexts.h"

namespace sudoku {

TournamentWindow::TournamentWindow(engine::UiNode* parent) : layout_(parent, "TournamentCanvas") {
  tournamentCanvas = layout_.get();
  background = &tournamentCanvas->Add<engine::UiImage>("Background");
  weekText = &tournamentCanvas->Add<engine::UiText>("Week");
  loadingText = &tournamentCanvas->Add<engine::UiText>("Loading", "Loading...");
  userRankMask = &tournamentCanvas->Add<engine::UiImage>("UserRankMask");
  userRankMask->SetActive(false);
  board.Build(*tournamentCanvas);
}

void TournamentWindow::Awake() {
  SingletonBehaviour::Awake();
  layout_.Attach();
}

void TournamentWindow::OnDestroy() { layout_.Detach(); }

// Stores the full state first, whatever the status, so LastInfo matches the latest update.
void TournamentWindow::UpdateUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                                const std::string& tournamentId, bool justJoint, int32_t endActive,
                                int32_t remainingTime, int32_t serverNow, int32_t endTime, int32_t rank) {
  lastInfo = TournamentInfo{status, tournamentRecords, tournamentId, justJoint, endActive,
                            remainingTime, serverNow, endTime, rank};
  if (status == TournamentStatus::COMPETITION) {
    weekText->SetText(TournamentTexts::Get("week_n", serverNow));
    FillRows(tournamentRecords);
  } else if (status == TournamentStatus::RESULT) {
    // The rows on the board are not redrawn here; only the entries behind the getters change.
    leaderBoardEntries = LeaderBoardEntry::FromRecords(tournamentRecords.Records, "avatarID");
  } else {
    loadingText->SetText(TournamentTexts::Get("no_tournament", serverNow));
  }
}

void TournamentWindow::FillRows(const gameserver::ApiLeaderboardRecordList& records) {
  engine::EngineLog::Info("Updating weekly board");
  loadingText->SetActive(false);
  leaderBoardEntries = LeaderBoardEntry::FromRecords(records.Records, "avatarID");
  engine::EngineLog::Info("Total entry count is " + std::to_string(leaderBoardEntries.size()));
  auto own = AvatarManager::GetNickname();
  auto rows = RankingBoard::FilledRows(leaderBoardEntries.size());
  // The same index addresses entries and board rows, so the count from FilledRows must not exceed
  // either.
  for (size_t i = 0; i < rows; ++i) {
    const auto& entry = leaderBoardEntries[i];
    int row = static_cast<int>(i);
    board.Fill(row, std::to_string(i + 1) + ".", std::to_string(entry.score), entry.nickname, entry.avatarID);
    // The player's row is recognized by nickname, not by the rank argument. The row has to be
    // filled before ShowOwnRow, which may copy its texts and avatar.
    if (entry.nickname == own) {
      board.leaderboardRecords[i]->SetEnabled(true);
      ShowOwnRow(row);
    }
  }
}

// Takes a zero-based position; a negative one changes nothing.
void TournamentWindow::ShowOwnRow(int position) {
  if (position < 0) return;
  auto& pinned = board.leaderboardRecords[RankingBoard::PinnedRow];
  // Positions 0 to 5, ranks 1 to 6, are highlighted in place and need no pinned copy. Position 6
  // is the first to use the pinned row, which then reads "7.".
  if (position <= 5) {
    board.HighlightEntry(position);
    pinned->SetActive(false);
    userRankMask->SetActive(false);
    return;
  }
  auto i = static_cast<size_t>(position);
  board.HighlightEntry(RankingBoard::PinnedRow);
  const auto pin = static_cast<size_t>(RankingBoard::PinnedRow);
  // The rank is rebuilt from the position, while score, nickname and avatar are copied from the
  // player's regular row.
  board.rankTexts[pin]->SetText(std::to_string(position + 1) + ".");
  board.scoreTexts[pin]->SetText(board.scoreTexts[i]->text());
  board.nicknameTexts[pin]->SetText(board.nicknameTexts[i]->text());
  board.avatarImages[pin]->SetSprite(board.avatarImages[i]->sprite());
  pinned->SetActive(true);
  userRankMask->SetActive(true);
}

std::optional<std::vector<LeaderBoardEntry>> TournamentWindow::GetTopUsers() const {
  if (leaderBoardEntries.size() < 3) return std::nullopt;
  return std::vector<LeaderBoardEntry>(leaderBoardEntries.begin(), leaderBoardEntries.begin() + 3);
}

std::optional<LeaderBoardEntry> TournamentWindow::GetWinner() const {
  // An empty ranking has no winner, and front() may not be called on it. Otherwise the first entry
  // wins: nothing is sorted here, so the order of the entries decides.
  if (leaderBoardEntries.empty()) return std::nullopt;
  return leaderBoardEntries.front();
}

// Applies the theme's colors as they are now, so it must run again after a theme change.
void TournamentWindow::SetObjectColor() {
  const auto& theme = ThemeManager::ThemeMainSce;
  background->SetColor(theme.leaderboardBGColor);
  loadingText->SetColor(theme.leaderboardTitleColor);
  board.PaintRows();
}

}  // namespace sudoku
