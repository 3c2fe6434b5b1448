#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "screens/ScreenLayout.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"

namespace sudoku {

// The main menu's tabs: one button per tab along the bottom, each showing its page. The pages
// are the canvases the scene hands over; tab 4 is the leaderboard.
class TabbedPane final : public engine::Behaviour {
 public:
  static constexpr int LeaderboardTab = 4;

  explicit TabbedPane(engine::UiNode* parent = nullptr);
  void Awake() override;
  // Binds the tab buttons, unless the leaderboard start-up has already.
  void Start() override;
  void OnDestroy() override;

  // Shows page id and hides the others, with the click sound when asked.
  void SelectTab(int id, bool playSound);
  // A routine: at the end of the frame, the tab buttons bound (when not yet), then the
  // leaderboard tab selected with its click sound.
  engine::Routine SelectLeaderboardStartup();
  void StartSelectLeaderboardStartup() { StartCoroutine(SelectLeaderboardStartup()); }
  int selectedTab() const { return selected_; }
  int TabButtonInitializations() const { return initializations_; }

  engine::UiNode* bar = nullptr;
  std::vector<engine::UiButton*> tabButtons;
  std::vector<engine::UiNode*> pages;

 private:
  // Binds every tab button's click to its tab, once.
  void InitializeTabButtons();

  ScreenLayout<engine::UiNode> layout_;
  std::vector<engine::Subscription> clicks_;
  bool tabsInitialized_ = false;
  int initializations_ = 0;
  int selected_ = -1;
};

}  // namespace sudoku
