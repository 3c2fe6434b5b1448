#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"

namespace sudoku {

class AvatarSelectionWindow;
class PromoObjects;
class ServiceObjects;
class LeaderboardToggleGroup;
class LeaderboardWindow;
class TabbedPane;
class TournamentEventUI;
class TournamentPopup;
class TournamentUIManager;
class TournamentWindow;

// The objects of the main scene: the online objects (profile, socket keeper, controller,
// tournament manager) and the main menu's screens, built below the scene's UI root and wired to
// each other. The game itself is not here: the play page's "Win a game" button stands for a
// started and won game, counted for the ad rules and the attribution milestones, whose score is
// kept for the online layer to send.
class MainScene {
 public:
  static constexpr int WonGameScore = 350;
  // The menu's tab that opens the settings.
  static constexpr size_t SettingsTab = 3;

  struct Options {
    bool online = true;  // the online objects; off for a scene of screens alone
    bool services = true;  // the game's side of the services (ads, connectivity, settings)
  };
  explicit MainScene(Options options);
  MainScene() : MainScene(Options{}) {}
  ~MainScene();

  // Counts the game as started (as the board does when a new game begins) and keeps its score
  // as won; refreshes the rankings shown.
  void WinGame(int score = WonGameScore);

  engine::UiCanvas* menu = nullptr;
  engine::UiButton* winButton = nullptr;
  engine::UiButton* profileButton = nullptr;
  TabbedPane* tabbedPane = nullptr;
  LeaderboardWindow* leaderboard = nullptr;
  LeaderboardToggleGroup* rankingTabs = nullptr;
  TournamentWindow* tournamentWindow = nullptr;
  TournamentUIManager* tournamentUI = nullptr;
  TournamentEventUI* banner = nullptr;
  TournamentPopup* popup = nullptr;
  AvatarSelectionWindow* avatarWindow = nullptr;
  std::unique_ptr<ServiceObjects> services;
  // The reminders and the cross-promotion cards, with the services.
  std::unique_ptr<PromoObjects> promo;

 private:
  std::shared_ptr<engine::GameObject> screens_;
  std::vector<engine::Subscription> clicks_;
};

}  // namespace sudoku
