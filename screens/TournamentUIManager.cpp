/*
 * Connects the tournament manager's update event to the window, popup and banner. Awake
 * subscribes, and each event is unpacked into UpdateTournamentUI, which stores the state and then
 * calls the screens one after another. Screens that were not assigned are skipped.
 */
#include "screens/TournamentUIManager.h"

#include "online/TournamentManager.h"
#include "screens/TournamentEventUI.h"
#include "screens/TournamentPopup.h"
#include "screens/TournamentWindow.h"

namespace sudoku {

void TournamentUIManager::Awake() {
  // The base Awake runs before the subscription, as the handler compares instance() with this.
  SingletonBehaviour::Awake();
  updatedSubscription_ = TournamentManager::OnTournamentUpdated.Add(
      [this](const TournamentInfo& i) {
        // A duplicate that lost the claim stays subscribed until its component goes.
        if (instance() != this) return;
        UpdateTournamentUI(i.status, i.tournamentRecords, i.tournamentId, i.justJoint, i.endActive, i.remainingTime,
                           i.serverNow, i.endTime, i.rank);
      },
      "TournamentUIManager.UpdateTournamentUI");
}

void TournamentUIManager::UpdateTournamentUI(TournamentStatus status,
                                             const gameserver::ApiLeaderboardRecordList& tournamentRecords,
                                             const std::string& tournamentId, bool justJoint, int32_t endActive,
                                             int32_t remainingTime, int32_t serverNow, int32_t endTime, int32_t rank) {
  lastInfo = TournamentInfo{status, tournamentRecords, tournamentId, justJoint, endActive,
                            remainingTime, serverNow, endTime, rank};
  ++updates;
  // The toggles are visible only during a competition; any other status hides them.
  if (leaderboardTogglesParent) leaderboardTogglesParent->SetActive(status == TournamentStatus::COMPETITION);
  // An assigned window takes precedence over the singleton. The popup and the banner read their
  // winners through TournamentWindow::instance(), so an assigned window has to be that same
  // object.
  auto* window = tournamentWindow ? tournamentWindow : TournamentWindow::instance();
  if (window)
    window->UpdateUI(status, tournamentRecords, tournamentId, justJoint, endActive, remainingTime, serverNow, endTime,
                     rank);
  if (tournamentPopup)
    tournamentPopup->UpdateUI(status, tournamentRecords, tournamentId, justJoint, endActive, remainingTime, serverNow,
                              endTime, rank);
  if (eventUI)
    eventUI->UpdateUI(status, tournamentRecords, tournamentId, justJoint, endActive, remainingTime, serverNow, endTime,
                      rank);
  auto* manager = TournamentManager::instance();
  // Tested after the popup was filled, so it opens with the current content. Despite the method's
  // name, it opens on whichever panel UpdateUI chose.
  if (manager && manager->HasReward()) ShowJoinPopup(true);
}

void TournamentUIManager::ShowJoinPopup(bool show) {
  if (tournamentPopup) tournamentPopup->ShowWindow(show);
}

bool TournamentUIManager::IsPopupVisible() const { return tournamentPopup && tournamentPopup->IsOpen(); }

}  // namespace sudoku
