/*
 * Turns tournament updates into the banner's visible state and routes clicks on its button. The
 * constructor builds the widgets, and UpdateUI then shows, hides and fills them by status. Phases
 * with a known end put the seconds left into remainingSecods, which the Countdown coroutine lowers
 * step by step until it asks the manager to initialize again. A click does not rely on the status
 * last drawn: it reads the manager's current one. Winner data comes from TournamentWindow, so that
 * window has to be updated before the banner.
 */
#include "screens/TournamentEventUI.h"

#include <cstdio>

#include "online/AvatarManager.h"
#include "online/TournamentManager.h"
#include "platform/engine/EngineLog.h"
#include "screens/AvatarSelectionWindow.h"
#include "screens/RankingBoard.h"
#include "screens/TabbedPane.h"
#include "screens/TournamentPopup.h"
#include "screens/TournamentTexts.h"
#include "screens/TournamentWindow.h"

namespace sudoku {

namespace {
// A missing AvatarManager counts as having no profile, so callers need no null check of their own.
bool HasProfile() { return AvatarManager::instance() && AvatarManager::instance()->IsUserSaved(); }

// Without a manager the status reads as OFFLINE, for which a click opens nothing by phase.
TournamentStatus CurrentStatus() {
  auto* manager = TournamentManager::instance();
  return manager ? manager->TournamentInfo().status : TournamentStatus::OFFLINE;
}
}  // namespace

// Builds the widget tree once and keeps raw pointers into it. The phase-dependent widgets start
// hidden, so until Start or the first UpdateUI the banner shows only its background and the theme
// name.
TournamentEventUI::TournamentEventUI(engine::UiNode* parent) : layout_(parent, "TournamentBanner") {
  root = layout_.get();
  backgroundImage = &root->Add<engine::UiImage>("Background", engine::Sprite{"Tournament/banner_background"});
  themeNameText = &root->Add<engine::UiText>("ThemeName", "Weekly Tournament");
  weekNText = &root->Add<engine::UiText>("Week");
  winnerTitleText = &root->Add<engine::UiText>("WinnerTitle");
  avatarParent = &root->Add<engine::UiNode>("Winner");
  avatarParent->SetActive(false);
  avatarImage = &avatarParent->Add<engine::UiImage>("Avatar");
  winnerNicknameText = &root->Add<engine::UiText>("WinnerNickname");
  noInternetText = &root->Add<engine::UiText>("NoInternet", "No internet connection");
  noInternetText->SetActive(false);
  buttonTopText = &root->Add<engine::UiText>("ButtonTop");
  joinButton = &root->Add<engine::UiButton>("Tournament");
  buttonText = &joinButton->Add<engine::UiText>("Label");
  // The list type is spelled out because joinButton is a UiButton and the others are UiText, so a
  // plain braced list would have no common type to deduce.
  for (auto* hidden : std::initializer_list<engine::UiNode*>{weekNText, winnerTitleText, winnerNicknameText,
                                                           buttonTopText, joinButton})
    hidden->SetActive(false);
  click_ = joinButton->onClick.Add([this] { OnEventClicked(); }, "TournamentEventUI.OnEventClicked");
}

void TournamentEventUI::Awake() { layout_.Attach(); }

void TournamentEventUI::OnDestroy() { layout_.Detach(); }

// Without a saved profile the button is offered at once with the account text, before a tournament
// update has arrived. With a profile the widgets are left for UpdateUI to set.
void TournamentEventUI::Start() {
  waiter = engine::WaitForSeconds{1};
  if (HasProfile()) return;
  joinButton->SetActive(true);
  buttonText->SetText(TournamentTexts::Get("create_account", 0));
  themeNameText->SetActive(true);
  for (auto* hidden : {winnerTitleText, weekNText, winnerNicknameText}) hidden->SetActive(false);
}

std::string TournamentEventUI::GetTimeDayHourMin(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // Each unit subtracts the larger ones already counted. For 93784 seconds: days 1, hours 26 - 24
  // = 2, minutes 1563 - 26 * 60 = 3, giving "01d 02h 03m"; the 4 seconds left over are dropped.
  auto days = seconds / 86400, hours = seconds / 3600 - days * 24, minutes = seconds / 60 - (seconds / 3600) * 60;
  char text[64];
  std::snprintf(text, sizeof text, "%02lldd %02lldh %02lldm", static_cast<long long>(days),
                static_cast<long long>(hours), static_cast<long long>(minutes));
  return text;
}

void TournamentEventUI::UpdateUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList&,
                                 const std::string&, bool, int32_t endActive, int32_t remainingTime,
                                 int32_t serverNow, int32_t, int32_t) {
  switch (status) {
    case TournamentStatus::OFFLINE:
      for (auto* hidden : {themeNameText, winnerTitleText, weekNText, winnerNicknameText}) hidden->SetActive(false);
      noInternetText->SetActive(true);
      break;
    case TournamentStatus::COMPETITION:
      joinButton->SetActive(true);
      themeNameText->SetActive(true);
      weekNText->SetActive(true);
      winnerTitleText->SetActive(false);
      winnerNicknameText->SetActive(false);
      // An endActive of -1 leaves the week label with the text it had.
      if (endActive != -1) weekNText->SetText(TournamentTexts::Get("week_n", serverNow));
      // Both times are in seconds, and widening before the subtraction keeps it out of 32-bit
      // overflow. With endActive 1000 and serverNow 400, 600 seconds remain and the text reads
      // "00d 00h 10m".
      remainingSecods = static_cast<int64_t>(endActive) - serverNow;
      buttonTopText->SetActive(true);
      buttonTopText->SetText(GetTimeDayHourMin(remainingSecods));
      StartCountdown(buttonTopText);
      buttonText->SetText(TournamentTexts::Get("see_ranks", serverNow));
      break;
    case TournamentStatus::JOIN:
      joinButton->SetActive(true);
      buttonText->SetText(TournamentTexts::Get("join", serverNow));
      themeNameText->SetActive(true);
      for (auto* hidden : {winnerTitleText, weekNText, winnerNicknameText}) hidden->SetActive(false);
      break;
    case TournamentStatus::IDLE:
      themeNameText->SetActive(true);
      for (auto* hidden : {winnerTitleText, weekNText, winnerNicknameText}) hidden->SetActive(false);
      buttonTopText->SetText(TournamentTexts::Get("next_week_start", serverNow));
      // With no time left to count, the line above the button is hidden and the case ends before
      // the button is shown or a countdown started.
      if (remainingTime == 0) {
        buttonTopText->SetActive(false);
        break;
      }
      buttonTopText->SetActive(true);
      joinButton->SetActive(true);
      remainingSecods = remainingTime;
      engine::EngineLog::Info("Remaining time for the next tournament: " + std::to_string(remainingSecods));
      ShowRemaining(buttonText);
      StartCountdown(buttonText);
      break;
    case TournamentStatus::RESULT: {
      joinButton->SetActive(true);
      themeNameText->SetActive(false);
      winnerTitleText->SetActive(true);
      winnerTitleText->SetText(TournamentTexts::Get("tournament_week_n_winner", serverNow));
      weekNText->SetActive(false);
      auto* window = TournamentWindow::instance();
      // The winner is the first entry TournamentWindow holds. With no window or no entries, the
      // nickname, avatar and background stay as they were.
      if (auto winner = window ? window->GetWinner() : std::nullopt) {
        winnerNicknameText->SetActive(true);
        winnerNicknameText->SetText(winner->nickname);
        avatarParent->SetActive(true);
        avatarImage->SetSprite(RankingBoard::AvatarSprite(winner->avatarID));
        backgroundImage->SetSprite(resultBGSprite);
      }
      // Here the countdown runs on the button's own label, while the text above it says what is
      // being counted. A remainingTime of 0 starts no countdown.
      if (remainingTime != 0) {
        buttonTopText->SetActive(true);
        buttonTopText->SetText(TournamentTexts::Get("next_week_available", serverNow));
        remainingSecods = remainingTime;
        ShowRemaining(buttonText);
        StartCountdown(buttonText);
      }
      break;
    }
  }
}

void TournamentEventUI::ShowRemaining(engine::UiText* target) {
  target->SetText(GetTimeDayHourMin(remainingSecods));
  if (tournamentPopup) tournamentPopup->SetRemainingTime(buttonText->text());
}

// The running countdown is stopped first because all countdowns lower the same remainingSecods:
// two at once would make the time run twice as fast and could write to two different texts.
void TournamentEventUI::StartCountdown(engine::UiText* target) {
  if (countdown_.IsRunning()) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(target), engine::Activity::Background);
}

// Counts remainingSecods down in place, so the caller must set it before starting. The first pass
// does not subtract, which leaves the starting value its full second. The end comes when the value
// drops below 0, so 0 is still shown for one tick before the refresh.
engine::Routine TournamentEventUI::Countdown(engine::UiText* target) {
  for (bool first = true;; first = false) {
    if (!first && --remainingSecods < 0) {
      auto& loop = engine::MainLoop::Current();
      // A status that stays in the competition past its end would refresh every second.
      if (lastCountdownRefresh_) {
        // Waits out what is left of the gap. With the last refresh at game time 100 and now 130,
        // rest is 60 - 30 = 30 seconds; after 60 or more it is not positive and the refresh goes
        // ahead at once.
        double rest = MinCountdownRefreshGap - (loop.GameTime() - *lastCountdownRefresh_);
        if (rest > 0) co_yield engine::WaitForSeconds{static_cast<float>(rest)};
      }
      // The time is taken after the wait, so the next gap is measured from the actual refresh and
      // not from the moment the countdown ran out.
      lastCountdownRefresh_ = loop.GameTime();
      if (auto* manager = TournamentManager::instance()) manager->Initialize();
      co_return;
    }
    // Texts carry no seconds, so they change only on multiples of 60. Starting from 125, the text
    // is written again at 120, 60 and 0.
    if (remainingSecods % 60 == 0) ShowRemaining(target);
    // Falls back to one second if the coroutine steps before Start has set waiter.
    co_yield waiter.value_or(engine::WaitForSeconds{1});
  }
}

void TournamentEventUI::OpenLeaderboardTab() {
  if (tabbedPane) tabbedPane->StartSelectLeaderboardStartup();
}

void TournamentEventUI::OnEventClicked() {
  if (!HasProfile()) {
    if (avatarSelectionWindow) avatarSelectionWindow->Show();
    OpenLeaderboardTab();
  }
  auto status = CurrentStatus();
  auto* window = TournamentWindow::instance();
  // GetTopUsers gives nothing for fewer than three entries, so a result with one or two players
  // does not open the popup from here.
  if (status == TournamentStatus::RESULT && window && window->GetTopUsers()) {
    if (tournamentPopup) tournamentPopup->ShowWindow(true);
  } else if (status == TournamentStatus::COMPETITION) {
    ShowTournament();
  } else if (status == TournamentStatus::JOIN) {
    if (tournamentPopup) tournamentPopup->ShowWindow(true);
    if (auto* manager = TournamentManager::instance()) manager->JoinTournament();
  }
}

// Opens the leaderboard tab before switching the tournament toggle on within it; either step is
// skipped if its target was not assigned.
void TournamentEventUI::ShowTournament() {
  OpenLeaderboardTab();
  if (tournamentToggle) tournamentToggle->SetIsOn(true);
}

}  // namespace sudoku
