/*
 * Declares the popup, whose content and visibility are controlled separately: UpdateUI chooses and
 * fills a panel, and ShowWindow shows or hides the canvas.
 */
#pragma once
#include <vector>

#include "online/TournamentInfo.h"
#include "platform/engine/Behaviour.h"
#include "screens/ScreenLayout.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiText.h"

namespace sudoku {

// The tournament popup of the main menu: the join panel with the week, or the winners panel with
// the week's top three and the reward claim. It is open while its canvas is shown.
class TournamentPopup final : public engine::Behaviour {
 public:
  // Creates the whole widget tree, with the canvas hidden.
  explicit TournamentPopup(engine::UiNode* parent = nullptr);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Changes the panels only for COMPETITION, JOIN and RESULT.
  void UpdateUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                const std::string& tournamentId, bool justJoint, int32_t endActive, int32_t remainingTime,
                int32_t serverNow, int32_t endTime, int32_t rank);
  void ShowWindow(bool show) { tournamentCanvas->SetShown(show); }
  bool IsOpen() const { return tournamentCanvas->IsShown(); }
  // Takes finished text, not seconds; the banner's countdown supplies it. The text is kept even
  // while a waiting reward hides the widget.
  void SetRemainingTime(const std::string& text) { remainingTimeText->SetText(text); }
  void SetObjectColor();

  // These pointers are null only until the constructor body fills them from the tree held by
  // layout_, so the methods use them unchecked.
  engine::UiCanvas* tournamentCanvas = nullptr;
  engine::UiNode* joinPanelParent = nullptr;
  engine::UiNode* winnerPanelParent = nullptr;
  engine::UiImage* background = nullptr;
  engine::UiImage* newgameButtonBg = nullptr;
  engine::UiImage* seeRankingsButtonBg = nullptr;
  engine::UiText* infoText = nullptr;
  engine::UiText* weekNText = nullptr;
  engine::UiImage* firstUserAvatar = nullptr;
  engine::UiImage* secondUserAvatar = nullptr;
  engine::UiImage* thirdUserAvatar = nullptr;
  engine::UiText* weekWinners = nullptr;
  engine::UiText* firstUserNicknameText = nullptr;
  engine::UiText* secondUserNicknameText = nullptr;
  engine::UiText* thirdUserNicknameText = nullptr;
  engine::UiImage* claimRewardBG = nullptr;
  engine::UiButton* claimRewardButton = nullptr;
  engine::UiText* nextWeekAvailableText = nullptr;
  engine::UiText* remainingTimeText = nullptr;
  engine::UiButton* closeButton = nullptr;

  // Light and dark variants of each text color; SetObjectColor picks one of each pair.
  engine::UiColor lightWeekTextColor, darkWeekTextColor, lightInfoTextColor, darkInfoTextColor,
      lightPlayerNameTextColor, darkPlayerNameTextColor, lightNextWeekAvailableTextColor,
      darkNextWeekAvailableTextColor, lightRemainingTimeTextColor, darkRemainingTimeTextColor;

 private:
  // Claims the reward, closes the popup and redraws it from the given state.
  void Claim(const TournamentInfo& info);

  ScreenLayout<engine::UiCanvas> layout_;
  // claim_ holds a handler only while a reward is waiting and is renewed by each RESULT update
  // that has three entries; close_ is set once in the constructor.
  engine::Subscription claim_, close_;
};

}  // namespace sudoku
