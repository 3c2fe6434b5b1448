#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiText.h"
#include "screens/ScreenLayout.h"

namespace sudoku {

// The frame of a generic popup (dimming mask, background, title, separator, info text and its
// buttons), hung below the parent it is given. It paints itself from the selected theme when it
// starts; owners call SetObjectColor again after a theme change.
class PopupWindow final : public engine::Behaviour {
 public:
  PopupWindow(engine::UiNode* parent, const std::string& title, const std::string& info);
  void Awake() override { layout_.Attach(); }
  void Start() override { SetObjectColor(); }
  void OnDestroy() override { layout_.Detach(); }

  // A button of the popup's row, painted with the others.
  engine::UiButton& AddButton(const std::string& label);
  void SetObjectColor();

  engine::UiNode* root = nullptr;
  engine::UiImage* mask = nullptr;
  engine::UiImage* background = nullptr;
  engine::UiText* titleText = nullptr;
  engine::UiImage* separator = nullptr;
  engine::UiText* infoText = nullptr;
  engine::UiNode* buttons = nullptr;
  std::vector<engine::UiImage*> buttonBackgrounds;

 private:
  ScreenLayout<engine::UiNode> layout_;
};

}  // namespace sudoku
