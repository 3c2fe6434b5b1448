/*
 * Fills the ranking from records that the controller hands out, rather than from the result of its
 * own request. Start subscribes to the controller becoming ready and to scene loads; both lead to
 * Initialize, which only starts a refresh. Records arrive through the subscription made in Awake
 * and go to ShowRecords, which passes the top list to UpdateUI and then decides whether the player
 * needs the pinned row. The board does the drawing of rows and keeps the highlight, so both paths
 * share one highlighted row.
 */
#include "screens/LeaderboardWindow.h"

#include "app/ThemeManager.h"
#include "online/AvatarManager.h"
#include "online/NakamaController.h"
#include "online/RecordReader.h"
#include "platform/engine/Engine.h"

namespace sudoku {

LeaderboardWindow::LeaderboardWindow(engine::UiNode* parent) : layout_(parent, "LeaderboardCanvas") {
  canvas = layout_.get();
  background = &canvas->Add<engine::UiImage>("Background");
  auto& back = canvas->Add<engine::UiNode>("Back");
  backArrow = &back.Add<engine::UiImage>("BackArrow", engine::Sprite{"Icons/back_arrow"});
  backText = &back.Add<engine::UiText>("BackText", "Back");
  leaderboardText = &canvas->Add<engine::UiText>("Title", "Leaderboard");
  crownImage = &canvas->Add<engine::UiImage>("Crown", engine::Sprite{"Icons/crown"});
  top100Text = &canvas->Add<engine::UiText>("Top100", "Top 100");
  loadingText = &canvas->Add<engine::UiText>("Loading", "Loading...");
  userRankMask = &canvas->Add<engine::UiImage>("UserRankMask");
  // Hidden until there is a pinned row: HighlightNonCompetetiveUser shows the mask,
  // UpdateGlobalOwnerRecord hides it again.
  userRankMask->SetActive(false);
  board.Build(*canvas);
}

void LeaderboardWindow::Awake() {
  SingletonBehaviour::Awake();
  layout_.Attach();
  recordsSubscription_ = NakamaController::OnLeaderboardRecords.Add(
      [this](const auto& top, const auto& own) {
        // A duplicate that lost the claim stays subscribed until its component goes.
        if (instance() == this) ShowRecords(top, own);
      },
      "LeaderboardWindow.ShowRecords");
}

void LeaderboardWindow::ShowRecords(const gameserver::ApiLeaderboardRecordList& top,
                                    const gameserver::ApiLeaderboardRecordList& own) {
  // The ranking is filled first, so a player without a usable record of their own still gets the
  // list.
  UpdateUI(top);
  if (own.OwnerRecords.empty()) return;
  const auto& record = own.OwnerRecords.front();
  // A rank that does not read as a number gives no pinned row; the ranking above stays.
  auto rank = RecordReader::ParseInteger(record.Rank);
  // The list has 100 rows, so rank 100 returns here and rank 101 is the first to get the pinned
  // row.
  if (!rank || *rank < 101) return;
  auto owner = RecordReader::ReadMetadata(record.Metadata, "avatar");
  HighlightNonCompetetiveUser(record.Rank, record.Score.empty() ? "0" : record.Score, owner.avatar, owner.nickname);
}

void LeaderboardWindow::OnDestroy() { layout_.Detach(); }

void LeaderboardWindow::Start() {
  // Without a controller only the scene subscription is made; OnSceneLoaded looks the controller
  // up again on each load.
  if (auto* controller = NakamaController::Instance())
    readySubscription_ = controller->OnInitialized.Add([this] { Initialize(); }, "LeaderboardWindow.Initialize");
  sceneSubscription_ = engine::SceneManager::Current().sceneLoaded.Add(
      [this](const std::string& scene, int) { OnSceneLoaded(scene); }, "LeaderboardWindow.OnSceneLoaded");
}

void LeaderboardWindow::Initialize() {
  auto* controller = NakamaController::Instance();
  if (!controller) return;
  engine::Spawn(controller->UpdateBucketedLeaderboardRecords(), "LeaderboardWindow.Initialize");
}

void LeaderboardWindow::OnSceneLoaded(const std::string& scene) {
  auto* controller = NakamaController::Instance();
  // A controller that is not yet initialized starts nothing here; that case is left to the
  // OnInitialized subscription.
  if (scene == "MainScene" && controller && controller->IsInitialized()) Initialize();
}

std::vector<LeaderBoardEntry> LeaderboardWindow::GetLeaderboardEntries(
    const gameserver::ApiLeaderboardRecordList& records) {
  // The same metadata key as in ShowRecords, so list rows and the pinned row take their avatars
  // from one place.
  return LeaderBoardEntry::FromRecords(records.Records, "avatar");
}

void LeaderboardWindow::UpdateUI(const gameserver::ApiLeaderboardRecordList& records) {
  engine::EngineLog::Info("Updating weekly board");
  loadingText->SetActive(false);
  lastRecords = records;
  leaderBoardEntries = GetLeaderboardEntries(records);
  engine::EngineLog::Info("Total entry count is " + std::to_string(leaderBoardEntries.size()));
  auto own = AvatarManager::GetNickname();
  // Capped so that row 100 stays free for the pinned row: 150 entries fill rows 0 to 99, 40
  // entries fill rows 0 to 39.
  auto rows = RankingBoard::FilledRows(leaderBoardEntries.size());
  for (size_t i = 0; i < rows; ++i) {
    const auto& entry = leaderBoardEntries[i];
    auto row = static_cast<int>(i);
    board.Fill(row, std::to_string(entry.rank) + ".", std::to_string(entry.score), entry.nickname, entry.avatarID);
    // The player is recognised by nickname, and what is passed on is the row index, not the rank:
    // the first entry goes as "0".
    if (entry.nickname == own)
      UpdateGlobalOwnerRecord(std::to_string(i), std::to_string(entry.score), entry.avatarID, entry.nickname);
  }
}

void LeaderboardWindow::UpdateGlobalOwnerRecord(const std::string& position, const std::string&, int,
                                                const std::string&) {
  // Expects a zero-based row index as text; std::stoi throws when the text does not start with a
  // number.
  int row = std::stoi(position);
  if (row > 5) return;
  HighlightEntry(row);
  board.leaderboardRecords[RankingBoard::PinnedRow]->SetActive(false);
  userRankMask->SetActive(false);
}

void LeaderboardWindow::HighlightNonCompetetiveUser(const std::string& rank, const std::string& score, int avatarId,
                                                    const std::string& nickname) {
  // Keeps the rank as it came, while the row shows it with a dot: "150" is stored and "150."
  // displayed.
  pinnedRow = PinnedRow{rank, score, avatarId, nickname};
  // The board has one highlight, so this also takes it off a ranking row that had it.
  HighlightEntry(RankingBoard::PinnedRow);
  board.Fill(RankingBoard::PinnedRow, rank + ".", score, nickname, avatarId);
  userRankMask->SetActive(true);
}

void LeaderboardWindow::SetObjectColor() {
  const auto& theme = ThemeManager::ThemeMainSce;
  background->SetColor(theme.leaderboardBGColor);
  // The same colour as the background, so the mask blends into it.
  userRankMask->SetColor(theme.leaderboardBGColor);
  backArrow->SetColor(theme.leaderboardBackbuttonColor);
  backText->SetColor(theme.leaderboardBackbuttonColor);
  top100Text->SetColor(theme.leaderboardTop100TextColor);
  leaderboardText->SetColor(theme.leaderboardTitleColor);
  loadingText->SetColor(theme.leaderboardTitleColor);
  crownImage->SetGradient({theme.leaderboardCrownTopColor, theme.leaderboardCrownBottomColor});
  board.PaintRows();
}

}  // namespace sudoku
