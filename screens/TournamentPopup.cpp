/*
 * Fills the tournament popup and handles its reward claim. UpdateUI picks the join panel or the
 * winners panel by status but does not open the popup; ShowWindow does that separately. While a
 * reward waits, the claim button carries a handler holding the state of that update, and Claim
 * uses this state to draw the panel again afterwards. The top three come from TournamentWindow,
 * which must already hold the entries of the same result.
 */
#include "screens/TournamentPopup.h"

#include "app/ThemeManager.h"
#include "online/TournamentManager.h"
#include "screens/RankingBoard.h"
#include "screens/TournamentTexts.h"
#include "screens/TournamentWindow.h"

namespace sudoku {

// Reads the light and dark color pairs once and builds both panels. The colors are only applied
// later, in SetObjectColor.
TournamentPopup::TournamentPopup(engine::UiNode* parent)
    : lightWeekTextColor(ThemeManager::Color("#00139E")),
      darkWeekTextColor(ThemeManager::Color("#487AB2")),
      lightInfoTextColor(ThemeManager::Color("#120006")),
      darkInfoTextColor(ThemeManager::Color("#FFFFFF")),
      lightPlayerNameTextColor(ThemeManager::Color("#0E7CFF")),
      darkPlayerNameTextColor(ThemeManager::Color("#487AB2")),
      lightNextWeekAvailableTextColor(ThemeManager::Color("#606060")),
      darkNextWeekAvailableTextColor(ThemeManager::Color("#FFFFFF")),
      lightRemainingTimeTextColor(ThemeManager::Color("#00139E")),
      darkRemainingTimeTextColor(ThemeManager::Color("#FFFFFF")),
      layout_(parent, "TournamentPopup") {
  tournamentCanvas = layout_.get();
  // Hidden from the start, so the popup does not appear until ShowWindow(true).
  tournamentCanvas->SetShown(false);
  background = &tournamentCanvas->Add<engine::UiImage>("Background");
  weekNText = &tournamentCanvas->Add<engine::UiText>("Week");
  joinPanelParent = &tournamentCanvas->Add<engine::UiNode>("JoinPanel");
  infoText = &joinPanelParent->Add<engine::UiText>("Info", "Win games this week to climb the ranking.");
  auto& newGame = joinPanelParent->Add<engine::UiButton>("New game");
  newgameButtonBg = &newGame.Add<engine::UiImage>("BG");
  auto& seeRankings = joinPanelParent->Add<engine::UiButton>("See rankings");
  seeRankingsButtonBg = &seeRankings.Add<engine::UiImage>("BG");
  winnerPanelParent = &tournamentCanvas->Add<engine::UiNode>("WinnerPanel");
  winnerPanelParent->SetActive(false);
  weekWinners = &winnerPanelParent->Add<engine::UiText>("WeekWinners");
  // Takes the member pointers by reference, so each call both creates a place's widgets and stores
  // them in the fields that UpdateUI and SetObjectColor use.
  auto place = [this](const char* name, engine::UiImage*& avatar, engine::UiText*& nickname) {
    auto& holder = winnerPanelParent->Add<engine::UiNode>(name);
    avatar = &holder.Add<engine::UiImage>("Avatar");
    nickname = &holder.Add<engine::UiText>("Nickname");
  };
  place("First", firstUserAvatar, firstUserNicknameText);
  place("Second", secondUserAvatar, secondUserNicknameText);
  place("Third", thirdUserAvatar, thirdUserNicknameText);
  claimRewardButton = &winnerPanelParent->Add<engine::UiButton>("Claim reward");
  claimRewardBG = &claimRewardButton->Add<engine::UiImage>("BG");
  nextWeekAvailableText = &winnerPanelParent->Add<engine::UiText>("NextWeekAvailable", "Next tournament in");
  remainingTimeText = &winnerPanelParent->Add<engine::UiText>("RemainingTime");
  closeButton = &tournamentCanvas->Add<engine::UiButton>("Close");
  close_ = closeButton->onClick.Add([this] { ShowWindow(false); }, "TournamentPopup.Close");
}

void TournamentPopup::Awake() { layout_.Attach(); }

void TournamentPopup::OnDestroy() { layout_.Detach(); }

void TournamentPopup::Start() { SetObjectColor(); }

// Reads the theme at the time of the call and does not follow later changes, so it has to be
// called again when the theme switches.
void TournamentPopup::SetObjectColor() {
  background->SetColor(ThemeManager::ThemeMainSce.leaderboardBGColor);
  for (auto* bg : {newgameButtonBg, seeRankingsButtonBg, claimRewardBG})
    bg->SetColor(ThemeManager::ThemeGameSce::genericButtonColor);
  bool dark = ThemeManager::IsDark();
  infoText->SetColor(dark ? darkInfoTextColor : lightInfoTextColor);
  weekNText->SetColor(dark ? darkWeekTextColor : lightWeekTextColor);
  for (auto* name : {firstUserNicknameText, secondUserNicknameText, thirdUserNicknameText})
    name->SetColor(dark ? darkPlayerNameTextColor : lightPlayerNameTextColor);
  nextWeekAvailableText->SetColor(dark ? darkNextWeekAvailableTextColor : lightNextWeekAvailableTextColor);
  remainingTimeText->SetColor(dark ? darkRemainingTimeTextColor : lightRemainingTimeTextColor);
}

// Prepares the content for one tournament state and can run while the popup is closed or open.
void TournamentPopup::UpdateUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                               const std::string& tournamentId, bool justJoint, int32_t endActive,
                               int32_t remainingTime, int32_t serverNow, int32_t endTime, int32_t rank) {
  if (status == TournamentStatus::COMPETITION || status == TournamentStatus::JOIN) {
    joinPanelParent->SetActive(true);
    winnerPanelParent->SetActive(false);
    weekNText->SetText(TournamentTexts::Get("week_n", serverNow));
    return;
  }
  // The remaining statuses, OFFLINE and IDLE, leave both panels as the last update set them.
  if (status != TournamentStatus::RESULT) return;
  joinPanelParent->SetActive(false);
  auto* window = TournamentWindow::instance();
  auto top = window ? window->GetTopUsers() : std::nullopt;
  // Without a window or with fewer than three entries, the pass ends before the winner texts, the
  // claim button and its handler are touched.
  if (!top) return;
  const std::pair<engine::UiImage*, engine::UiText*> places[] = {{firstUserAvatar, firstUserNicknameText},
                                                                 {secondUserAvatar, secondUserNicknameText},
                                                                 {thirdUserAvatar, thirdUserNicknameText}};
  // Indexing up to 2 holds because GetTopUsers returns exactly three entries or nothing. Index 0
  // fills the first place.
  for (size_t i = 0; i < 3; ++i) {
    places[i].first->SetSprite(RankingBoard::AvatarSprite((*top)[i].avatarID));
    places[i].second->SetText((*top)[i].nickname);
  }
  weekWinners->SetActive(true);
  weekWinners->SetText(TournamentTexts::Get("week_n_winners", serverNow));
  auto* manager = TournamentManager::instance();
  bool reward = manager && manager->HasReward();
  // The claim button and the next-week texts exclude each other: the time to the next tournament
  // shows only once no reward is waiting.
  claimRewardButton->SetActive(reward);
  nextWeekAvailableText->SetActive(!reward);
  remainingTimeText->SetActive(!reward);
  // The previous handler is dropped before a new one is added. Otherwise repeated RESULT updates
  // would pile up handlers and one click would claim several times.
  claim_ = {};
  if (reward) {
    TournamentInfo info{status, tournamentRecords, tournamentId, justJoint, endActive,
                        remainingTime, serverNow, endTime, rank};
    // The state is captured by value because the click comes long after this call's arguments are
    // gone.
    claim_ = claimRewardButton->onClick.Add([this, info] { Claim(info); }, "TournamentPopup.Claim");
  }
  // Shown last, once names, avatars and the choice between claim and waiting time are in place.
  winnerPanelParent->SetActive(true);
}

void TournamentPopup::Claim(const TournamentInfo& info) {
  // The claim goes to the manager first, since the UpdateUI call below asks HasReward again to
  // choose what to show.
  if (auto* manager = TournamentManager::instance()) manager->ClaimReward(info);
  ShowWindow(false);
  // Given the same state again, the popup now shows the next-week texts instead of the claim.
  UpdateUI(info.status, info.tournamentRecords, info.tournamentId, info.justJoint, info.endActive, info.remainingTime,
           info.serverNow, info.endTime, info.rank);
}

}  // namespace sudoku
