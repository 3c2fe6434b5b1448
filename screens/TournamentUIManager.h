#pragma once
#include <optional>

#include "app/SingletonBehaviour.h"
#include "online/TournamentInfo.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiNode.h"

namespace sudoku {

class TournamentEventUI;
class TournamentPopup;
class TournamentWindow;

// Receives every tournament state the manager raises and hands it to the tournament screens,
// the ranking window first (the popup, the banner and the reward test read its entries), then
// opens the popup by itself whenever a reward can be claimed.
class TournamentUIManager final : public SingletonBehaviour<TournamentUIManager> {
 public:
  void Awake() override;

  void UpdateTournamentUI(TournamentStatus status, const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                          const std::string& tournamentId, bool justJoint, int32_t endActive, int32_t remainingTime,
                          int32_t serverNow, int32_t endTime, int32_t rank);
  void ShowJoinPopup(bool show);
  bool IsPopupVisible() const;

  const std::optional<TournamentInfo>& LastInfo() const { return lastInfo; }
  int UpdateCount() const { return updates; }

  engine::UiNode* leaderboardTogglesParent = nullptr;
  TournamentEventUI* eventUI = nullptr;
  TournamentPopup* tournamentPopup = nullptr;
  TournamentWindow* tournamentWindow = nullptr;

 private:
  std::optional<TournamentInfo> lastInfo;
  engine::Subscription updatedSubscription_;
  int updates = 0;
};

}  // namespace sudoku
