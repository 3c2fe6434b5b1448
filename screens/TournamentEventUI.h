#pragma once
#include <optional>
#include <string>

#include "online/TournamentInfo.h"
#include "platform/engine/Behaviour.h"
#include "screens/ScreenLayout.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiText.h"
#include "platform/engine/UiToggle.h"

namespace sudoku {

class AvatarSelectionWindow;
class TabbedPane;
class TournamentPopup;

// The tournament banner of the main menu: the phase, the week, the last winner and a countdown,
// with a button that leads where the phase calls for. It runs at most one countdown, ticking
// once per second and changing its text on whole minutes; a countdown that runs out refreshes
// the tournament, never sooner than a minute after the last refresh a countdown made.
class TournamentEventUI final : public engine::Behaviour {
 public:
  static constexpr double MinCountdownRefreshGap = 60;

  explicit TournamentEventUI(engine::UiNode* parent = nullptr);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                const std::string& tournamentId, bool justJoint, int32_t endActive, int32_t remainingTime,
                int32_t serverNow, int32_t endTime, int32_t rank);
  // "DDd HHh MMm", each at least two digits; a time at or below 0 reads 00d 00h 00m.
  static std::string GetTimeDayHourMin(int64_t seconds);
  void OnEventClicked();
  void ShowTournament();
  bool IsCountdownRunning() const { return countdown_.IsRunning(); }

  engine::UiNode* root = nullptr;
  engine::UiImage* backgroundImage = nullptr;
  engine::UiText* themeNameText = nullptr;
  engine::UiText* weekNText = nullptr;
  engine::UiText* winnerTitleText = nullptr;
  engine::UiText* winnerNicknameText = nullptr;
  engine::UiText* buttonTopText = nullptr;
  engine::UiText* buttonText = nullptr;
  engine::UiText* noInternetText = nullptr;
  engine::UiButton* joinButton = nullptr;
  engine::UiNode* avatarParent = nullptr;
  engine::UiImage* avatarImage = nullptr;
  TournamentPopup* tournamentPopup = nullptr;
  TabbedPane* tabbedPane = nullptr;
  engine::UiToggle* tournamentToggle = nullptr;
  AvatarSelectionWindow* avatarSelectionWindow = nullptr;
  engine::Sprite resultBGSprite{"Tournament/result_background"};
  std::optional<engine::WaitForSeconds> waiter;
  int64_t remainingSecods = 0;

 private:
  void StartCountdown(engine::UiText* target);
  // Stepped once at once, then once per second.
  engine::Routine Countdown(engine::UiText* target);
  void ShowRemaining(engine::UiText* target);
  void OpenLeaderboardTab();

  ScreenLayout<engine::UiNode> layout_;
  engine::Subscription click_;
  engine::RoutineHandle countdown_;
  std::optional<double> lastCountdownRefresh_;
};

}  // namespace sudoku
