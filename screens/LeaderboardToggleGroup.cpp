/*
 * Builds two toggles in one group and ties each to a handler that shows or hides its canvas and
 * repaints both tabs. A change of a toggle reaches SelectLeaderboard or SelectTournament through
 * onValueChanged, while Start gets there through SetObjectColor. Either canvas pointer may stay
 * null, in which case showing it is skipped and the tabs are still painted.
 */
#include "screens/LeaderboardToggleGroup.h"

#include "app/ThemeManager.h"
#include "online/TournamentManager.h"

namespace sudoku {

LeaderboardToggleGroup::LeaderboardToggleGroup(engine::UiNode* parent)
    : lightDeselectedTextColor(ThemeManager::Color("#0E7CFF")),
      darkDeselectedTextColor(ThemeManager::Color("#0E7CFF")),
      lightBGColor(ThemeManager::Color("#0E7CFF")),
      darkBGColor(ThemeManager::Color("#487AB2")),
      invisibleBGColor(ThemeManager::Color("#487AB2", 0)),
      selectedTextColor(engine::UiColor::White()),
      layout_(parent, "RankingTabs") {
  root = layout_.get();
  // Takes the member pointers by reference, so each call fills in the three members of its own
  // tab.
  auto tab = [this](const char* name, const char* label, engine::UiToggle*& toggle, engine::UiImage*& bg,
                    engine::UiText*& text) {
    toggle = &root->Add<engine::UiToggle>(name);
    bg = &toggle->Add<engine::UiImage>("BG");
    text = &toggle->Add<engine::UiText>("Label", label);
    toggle->SetGroup(&group_);
  };
  tab("Global", "Global", toggleLeaderboard, bgLeaderboard, textLeaderboard);
  tab("Weekly", "Weekly", toggleTournament, bgTournament, textTournament);
  // Switched on before the handlers are added, so neither runs during construction; the first
  // selection waits for Start.
  toggleLeaderboard->SetIsOn(true);
  changes_.push_back(toggleLeaderboard->onValueChanged.Add([this](bool on) { SelectLeaderboard(on); },
                                                           "LeaderboardToggleGroup.SelectLeaderboard"));
  changes_.push_back(toggleTournament->onValueChanged.Add([this](bool on) { SelectTournament(on); },
                                                          "LeaderboardToggleGroup.SelectTournament"));
}

void LeaderboardToggleGroup::Awake() { layout_.Attach(); }

void LeaderboardToggleGroup::OnDestroy() { layout_.Detach(); }

void LeaderboardToggleGroup::Start() { SetObjectColor(); }

// Calls the handler of the tab that is on with true, so a repaint also shows that tab's canvas
// again.
void LeaderboardToggleGroup::SetObjectColor() {
  if (toggleLeaderboard->isOn()) SelectLeaderboard(true);
  else SelectTournament(true);
}

void LeaderboardToggleGroup::Paint(engine::UiImage& selectedBg, engine::UiText& selectedText,
                                   engine::UiImage& otherBg, engine::UiText& otherText) {
  bool dark = ThemeManager::IsDark();
  selectedBg.SetColor(dark ? darkBGColor : lightBGColor);
  selectedText.SetColor(selectedTextColor);
  // The other tab's image stays active and only changes colour, so selecting it later needs no
  // more than a repaint.
  otherBg.SetColor(invisibleBGColor);
  otherText.SetColor(dark ? darkDeselectedTextColor : lightDeselectedTextColor);
}

void LeaderboardToggleGroup::SelectLeaderboard(bool selected) {
  if (leaderboardCanvas) leaderboardCanvas->SetShown(selected);
  Paint(*bgLeaderboard, *textLeaderboard, *bgTournament, *textTournament);
}

void LeaderboardToggleGroup::SelectTournament(bool selected) {
  // Only selecting the tab initializes the manager, and does so before the canvas is shown;
  // deselecting leaves it alone.
  if (selected)
    if (auto* manager = TournamentManager::instance()) manager->Initialize();
  if (tournamentCanvas) tournamentCanvas->SetShown(selected);
  Paint(*bgTournament, *textTournament, *bgLeaderboard, *textLeaderboard);
}

}  // namespace sudoku
