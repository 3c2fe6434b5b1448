#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"
#include "platform/engine/UiColor.h"
#include "platform/engine/UiImage.h"
#include "platform/engine/UiText.h"
#include "screens/ScreenLayout.h"

namespace sudoku {

// The popup through which the game screen offers the in-game interstitial. It is shown while its
// scene object is active; accepting runs the board's action, asks for the interstitial and
// closes at once, without waiting for the ad. It paints itself when it first starts.
class AdPopup final : public engine::Behaviour {
 public:
  static constexpr const char* ClickEvent = "c_click_watch_ad";
  static constexpr const char* PopupEvent = "c_interstitial_popup";

  explicit AdPopup(engine::UiNode* parent = nullptr);
  void Awake() override { layout_.Attach(); }
  void OnEnable() override { canvas->SetShown(true); }
  void Start() override { SetObjectColor(); }
  void OnDisable() override { canvas->SetShown(false); }
  void OnDestroy() override { layout_.Detach(); }

  // Replaces the watch-ad button's listeners with the acceptance of this action.
  void SetWatchAdCallback(std::function<void()> action);
  void SetObjectColor();

  engine::UiCanvas* canvas = nullptr;
  engine::UiImage* backgroundImage = nullptr;
  engine::UiText* titleText = nullptr;
  engine::UiImage* closeButton = nullptr;
  engine::UiButton* watchAdButton = nullptr;
  engine::UiImage* watchAdButtonBG = nullptr;
  engine::UiText* watchAdText = nullptr;
  engine::UiColor darkBGBottomColor;

 private:
  void Accept(const std::function<void()>& action);

  ScreenLayout<engine::UiCanvas> layout_;
  engine::Subscription watchAd_, close_;
};

}  // namespace sudoku
