/*
 * Builds the tab buttons, binds each to its index and shows the page with that index. Binding is
 * reached from Start or from the leaderboard start-up routine, whichever runs first.
 */
#include "screens/TabbedPane.h"

#include "app/SoundManager.h"
#include "platform/engine/UiText.h"

namespace sudoku {

TabbedPane::TabbedPane(engine::UiNode* parent) : layout_(parent, "Tabs") {
  bar = layout_.get();
  // The order sets the tab ids: "Leaderboard" is at index 4, matching LeaderboardTab, and the
  // pages must follow the same order.
  const char* names[] = {"Play", "Daily", "Stats", "Settings", "Leaderboard"};
  for (auto* name : names) {
    auto& button = bar->Add<engine::UiButton>(std::string(name) + " tab");
    button.Add<engine::UiText>("Label", name);
    tabButtons.push_back(&button);
  }
}

void TabbedPane::Awake() { layout_.Attach(); }

void TabbedPane::OnDestroy() { layout_.Detach(); }

void TabbedPane::Start() { InitializeTabButtons(); }

void TabbedPane::InitializeTabButtons() {
  // Makes the second caller a no-op, so one click does not select a tab twice.
  if (tabsInitialized_) return;
  tabsInitialized_ = true;
  ++initializations_;
  clicks_.clear();
  for (size_t i = 0; i < tabButtons.size(); ++i)
    clicks_.push_back(tabButtons[i]->onClick.Add([this, i] { SelectTab(static_cast<int>(i), true); },
                                                 "TabbedPane.SelectTab"));
}

void TabbedPane::SelectTab(int id, bool playSound) {
  selected_ = id;
  // Null pages are skipped; an id without a page hides all the others.
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == id);
  if (playSound) SoundManager::Play(SoundManager::ClickSound);
}

engine::Routine TabbedPane::SelectLeaderboardStartup() {
  co_yield engine::WaitForEndOfFrame{};
  InitializeTabButtons();
  SelectTab(LeaderboardTab, true);
}

}  // namespace sudoku
