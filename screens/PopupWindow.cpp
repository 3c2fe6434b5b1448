/*
 * Builds the popup's elements once, unpainted, and colours them later from the theme in
 * SetObjectColor. Nothing hangs in the scene until Awake attaches the layout.
 */
#include "screens/PopupWindow.h"

#include "app/ThemeManager.h"

namespace sudoku {

PopupWindow::PopupWindow(engine::UiNode* parent, const std::string& title, const std::string& info)
    : layout_(parent, "PopupWindow") {
  root = layout_.get();
  mask = &root->Add<engine::UiImage>("Mask");
  background = &root->Add<engine::UiImage>("Background");
  titleText = &root->Add<engine::UiText>("Title", title);
  separator = &root->Add<engine::UiImage>("Separator");
  infoText = &root->Add<engine::UiText>("Info", info);
  buttons = &root->Add<engine::UiNode>("Buttons");
}

// Remembers the button's background image so that SetObjectColor can reach it. A button added
// after the popup has started stays unpainted until SetObjectColor is called again. The returned
// reference lets the caller bind the click.
engine::UiButton& PopupWindow::AddButton(const std::string& label) {
  auto& button = buttons->Add<engine::UiButton>(label);
  buttonBackgrounds.push_back(&button.Add<engine::UiImage>("BG"));
  return button;
}

void PopupWindow::SetObjectColor() {
  const auto& theme = ThemeManager::ThemeMainSce;
  // The mask only dims what lies behind the popup, in either theme.
  mask->SetColor({0, 0, 0, 0.6f});
  background->SetGradient({theme.popupBGTopColor, theme.popupBGBottomColor});
  titleText->SetColor(theme.popupTitleColor);
  separator->SetColor(theme.popupCloseButtonColor);
  infoText->SetColor(theme.popupTitleColor);
  for (auto* bg : buttonBackgrounds) bg->SetColor(theme.resumeButtonBGColor);
}

}  // namespace sudoku
