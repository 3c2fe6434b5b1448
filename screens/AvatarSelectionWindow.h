/*
 * Declares a window whose widgets are exposed as plain pointers into the tree built through
 * layout_. Callers may read or drive them but must not delete them. The private members hold what
 * keeps the window working: the layout, the toggle group and the event subscriptions.
 */
#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "screens/ScreenLayout.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiInputField.h"
#include "platform/engine/UiText.h"
#include "platform/engine/UiToggle.h"
#include "platform/engine/UiToggleGroup.h"

namespace sudoku {

// A forward declaration is enough here, since the header holds just a pointer to it.
class LeaderboardWindow;

// The main menu's window in which the player picks an avatar and a nickname. Saving stores the
// nickname, starts online play through its consent gate and shows the leaderboard.
class AvatarSelectionWindow final : public engine::Behaviour {
 public:
  static constexpr int NicknameLimit = 16;

  explicit AvatarSelectionWindow(engine::UiNode* parent = nullptr, int choices = 12);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Enables Save when the nickname is not empty and an avatar is selected, and disables it
  // otherwise.
  void UpdateSaveButton();
  void OnSave();
  void SetObjectColor();
  void Show() { canvas->SetShown(true); }
  void Hide() { canvas->SetShown(false); }
  bool IsShown() const { return canvas->IsShown(); }

  engine::UiCanvas* canvas = nullptr;
  std::vector<engine::UiImage*> avatarImages;
  std::vector<engine::UiToggle*> avatarButtons;
  std::vector<engine::UiImage*> selectionBorders;
  engine::UiInputField* usernameField = nullptr;
  engine::UiButton* saveButton = nullptr;
  engine::UiImage* sudokuIcon = nullptr;
  engine::UiText* usernameText = nullptr;
  engine::UiText* profilePictureText = nullptr;
  engine::UiImage* usernameBG = nullptr;
  engine::UiImage* profilePictureBG = nullptr;
  engine::UiText* inputUsernameText = nullptr;
  engine::UiImage* saveButtonBG = nullptr;
  engine::UiText* saveText = nullptr;
  engine::UiImage* backgroundImage = nullptr;
  // The constructor leaves this null; set it to have the leaderboard shown after saving.
  LeaderboardWindow* leaderboard = nullptr;
  // Null until the first pick, then the entry of selectionBorders that is lit.
  engine::UiImage* lastSelectedBorderImage = nullptr;

 private:
  void OnAvatarToggled(size_t i, bool on);

  ScreenLayout<engine::UiCanvas> layout_;
  engine::UiToggleGroup group_;
  // Filled in Start with one per toggle plus the nickname field and Save, so 14 for 12 choices.
  // Being declared last, it is destroyed before group_ and layout_.
  std::vector<engine::Subscription> bindings_;
};

}  // namespace sudoku
