/*
 * Builds the widget tree hidden in the constructor, attaches it in Awake and wires the controls in
 * Start. Turning a toggle on stores the avatar id through AvatarManager at once, while the typed
 * nickname stays in the field until Save is pressed. Both kinds of input re-evaluate whether Save
 * is enabled.
 */
#include "screens/AvatarSelectionWindow.h"

#include "app/ThemeManager.h"
#include "online/AvatarManager.h"
#include "online/NakamaConsentGate.h"
#include "screens/LeaderboardWindow.h"

namespace sudoku {

AvatarSelectionWindow::AvatarSelectionWindow(engine::UiNode* parent, int choices) : layout_(parent, "AvatarWindow") {
  canvas = layout_.get();
  canvas->SetShown(false);
  backgroundImage = &canvas->Add<engine::UiImage>("Background");
  sudokuIcon = &canvas->Add<engine::UiImage>("SudokuIcon");
  profilePictureBG = &canvas->Add<engine::UiImage>("ProfilePictureBG");
  profilePictureText = &profilePictureBG->Add<engine::UiText>("ProfilePictureTitle", "Profile picture");
  auto& choicesList = profilePictureBG->Add<engine::UiNode>("Avatars");
  // Each pass adds one item to each of the three lists, so index i means the same choice in all of
  // them. The index is also the avatar id that gets stored: 12 choices give ids 0 to 11.
  for (int i = 0; i < choices; ++i) {
    auto& toggle = choicesList.Add<engine::UiToggle>("Avatar " + std::to_string(i));
    toggle.SetGroup(&group_);
    avatarImages.push_back(&toggle.Add<engine::UiImage>("Picture"));
    auto& border = toggle.Add<engine::UiImage>("SelectionBorder", engine::Sprite{"Avatars/selection_frame"});
    border.SetActive(false);
    selectionBorders.push_back(&border);
    avatarButtons.push_back(&toggle);
  }
  usernameBG = &canvas->Add<engine::UiImage>("UsernameBG");
  usernameText = &usernameBG->Add<engine::UiText>("UsernameTitle", "Nickname");
  usernameField = &usernameBG->Add<engine::UiInputField>("Nickname");
  usernameField->SetCharacterLimit(NicknameLimit);
  inputUsernameText = &usernameField->Add<engine::UiText>("Placeholder", "Type a nickname");
  saveButton = &canvas->Add<engine::UiButton>("Save");
  // Stays off until UpdateSaveButton finds both a nickname and an avatar.
  saveButton->SetInteractable(false);
  saveButtonBG = &saveButton->Add<engine::UiImage>("BG");
  saveText = &saveButton->Add<engine::UiText>("Label", "Save");
}

void AvatarSelectionWindow::Awake() { layout_.Attach(); }

void AvatarSelectionWindow::OnDestroy() { layout_.Detach(); }

void AvatarSelectionWindow::Start() {
  // Falls back to the default pictures when no manager exists. The list may be shorter than the
  // choices: with 12 choices and 10 pictures, toggles 10 and 11 get no sprite here but are still
  // bound.
  const auto avatars = AvatarManager::instance() ? AvatarManager::instance()->Avatars() : AvatarManager::DefaultAvatars();
  for (size_t i = 0; i < avatarImages.size(); ++i) {
    if (i < avatars.size()) avatarImages[i]->SetSprite(avatars[i]);
    bindings_.push_back(avatarButtons[i]->onValueChanged.Add([this, i](bool on) { OnAvatarToggled(i, on); },
                                                             "AvatarSelectionWindow.OnAvatarToggled"));
  }
  bindings_.push_back(usernameField->onValueChanged.Add([this](const std::string&) { UpdateSaveButton(); },
                                                        "AvatarSelectionWindow.UpdateSaveButton"));
  bindings_.push_back(saveButton->onClick.Add([this] { OnSave(); }, "AvatarSelectionWindow.OnSave"));
}

void AvatarSelectionWindow::OnAvatarToggled(size_t i, bool on) {
  // Off events need no work, because the toggle that turns on also clears the previous border.
  if (!on) return;
  // Stored before UpdateSaveButton, which reads the selected id back from AvatarManager.
  AvatarManager::SetSelectedAvatar(static_cast<int>(i));
  UpdateSaveButton();
  // The old border goes off before the new one goes on. In the opposite order, picking the same
  // avatar again would leave its border dark.
  if (lastSelectedBorderImage) lastSelectedBorderImage->SetActive(false);
  selectionBorders[i]->SetActive(true);
  lastSelectedBorderImage = selectionBorders[i];
}

void AvatarSelectionWindow::UpdateSaveButton() {
  // An id of -1 means no avatar is selected and keeps Save off; 0 is a valid choice.
  saveButton->SetInteractable(!usernameField->text().empty() && AvatarManager::GetSelectedAvatarId() != -1);
}

void AvatarSelectionWindow::OnSave() {
  AvatarManager::SaveNickname(usernameField->text());
  Hide();
  NakamaConsentGate::Start();
  // Without a linked leaderboard, saving still stores the nickname, hides this window and starts
  // the gate.
  if (leaderboard) leaderboard->canvas->SetShown(true);
}

// Copies values out of the current theme, so it has to be called again after the theme changes.
// Hidden borders are coloured too, so that the next one picked already has the right colour.
void AvatarSelectionWindow::SetObjectColor() {
  const auto& theme = ThemeManager::ThemeMainSce;
  sudokuIcon->SetSprite(theme.sudokuNewIcon);
  usernameText->SetColor(theme.avatarPopupTitleColor);
  profilePictureText->SetColor(theme.avatarPopupTitleColor);
  usernameBG->SetColor(theme.avatarPopupSmallBGColor);
  profilePictureBG->SetColor(theme.avatarPopupSmallBGColor);
  inputUsernameText->SetColor(theme.avatarPopupInputTextColor);
  saveButtonBG->SetColor(theme.avatarPopupSaveBGColor);
  saveText->SetColor(theme.avatarPopupSaveTextColor);
  backgroundImage->SetColor(theme.leaderboardBGColor);
  for (auto* border : selectionBorders) border->SetColor(theme.avatarSelectionColor);
}

}  // namespace sudoku
