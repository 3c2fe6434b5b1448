#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "screens/ScreenLayout.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiCanvas.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiText.h"
#include "platform/engine/UiToggle.h"
#include "platform/engine/UiToggleGroup.h"

namespace sudoku {

// The pair of tabs above the ranking screens that switches between the global and the weekly
// tournament ranking; the selected tab is painted filled, the other one clear.
class LeaderboardToggleGroup final : public engine::Behaviour {
 public:
  explicit LeaderboardToggleGroup(engine::UiNode* parent = nullptr);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SelectLeaderboard(bool selected);
  void SelectTournament(bool selected);
  void SetObjectColor();

  engine::UiNode* root = nullptr;
  engine::UiToggle* toggleLeaderboard = nullptr;
  engine::UiToggle* toggleTournament = nullptr;
  engine::UiText* textLeaderboard = nullptr;
  engine::UiText* textTournament = nullptr;
  engine::UiImage* bgLeaderboard = nullptr;
  engine::UiImage* bgTournament = nullptr;
  engine::UiCanvas* leaderboardCanvas = nullptr;
  engine::UiCanvas* tournamentCanvas = nullptr;

  engine::UiColor lightDeselectedTextColor, darkDeselectedTextColor, lightBGColor, darkBGColor, invisibleBGColor,
      selectedTextColor;

 private:
  // Paints the pair with `selectedBg`/`selectedText` as the selected tab.
  void Paint(engine::UiImage& selectedBg, engine::UiText& selectedText, engine::UiImage& otherBg,
             engine::UiText& otherText);

  ScreenLayout<engine::UiNode> layout_;
  engine::UiToggleGroup group_;
  std::vector<engine::Subscription> changes_;
};

}  // namespace sudoku
