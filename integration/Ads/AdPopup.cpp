/*
 * Builds a hidden popup that offers an interstitial and handles its two ways out. Closing only
 * deactivates the object, while accepting runs the caller's action, logs the click, requests the
 * ad and then deactivates it. The accept button does nothing until SetWatchAdCallback has been
 * called. Colours are applied separately by SetObjectColor, which reads the current theme on each
 * call.
 */
#include "integration/Ads/AdPopup.h"

#include "app/ThemeManager.h"
#include "integration/Ads/AdManagerInitializer.h"
#include "integration/Ads/MyAdManager.h"
#include "integration/RemoteConfig/FirebaseController.h"
#include "platform/engine/GameObject.h"

namespace sudoku {

AdPopup::AdPopup(engine::UiNode* parent)
    : darkBGBottomColor(ThemeManager::ToColor(ThemeManager::GetRgbaValue("34353B", 255))), layout_(parent, "AdPopup") {
  canvas = layout_.get();
  // Hides the canvas before its children are added.
  canvas->SetShown(false);
  backgroundImage = &canvas->Add<engine::UiImage>("Background");
  titleText = &canvas->Add<engine::UiText>("Title", "Take a short break?");
  auto& close = canvas->Add<engine::UiButton>("Close");
  closeButton = &close.Add<engine::UiImage>("Icon");
  watchAdButton = &canvas->Add<engine::UiButton>("WatchAd");
  watchAdButtonBG = &watchAdButton->Add<engine::UiImage>("BG");
  watchAdText = &watchAdButton->Add<engine::UiText>("Label", "Watch ad");
  // Closing is not accepting: none of the acceptance steps run.
  close_ = close.onClick.Add([this] { gameObject().SetActive(false); }, "AdPopup.Close");
}

// Clears earlier handlers first, so setting a second callback replaces the first; otherwise one
// click would run Accept twice and request two ads. An empty action is accepted, and the ad steps
// still run.
void AdPopup::SetWatchAdCallback(std::function<void()> action) {
  if (!watchAdButton) return;
  watchAdButton->onClick.Clear();
  watchAd_ = watchAdButton->onClick.Add([this, action = std::move(action)] { Accept(action); }, "AdPopup.Accept");
}

void AdPopup::Accept(const std::function<void()>& action) {
  if (action) action();
  FirebaseController::LogEvent(ClickEvent);
  // Logged whatever the result, also when no ad could be shown.
  auto logResult = [](bool) {
    FirebaseController::LogEvent(PopupEvent);
    FirebaseController::LogEvent(std::string(MyAdManager::ToString(MyAdManager::InterAdType::c_ad_interstitial_total)));
    FirebaseController::LogEvent(std::string(MyAdManager::ToString(MyAdManager::InterAdType::c_interstitial_gamescene)));
  };
  // ShowInterstitial calls logResult(false) itself when it turns the request down, so only a
  // missing instance needs the direct call. The lambda captures nothing, so a late answer does not
  // depend on this popup still existing.
  if (auto* ads = AdManagerInitializer::instance()) ads->ShowInterstitial(logResult);
  else logResult(false);
  // Does not wait for the ad's result.
  gameObject().SetActive(false);
}

void AdPopup::SetObjectColor() {
  const auto& theme = ThemeManager::ThemeMainSce;
  bool dark = ThemeManager::SelectedTheme == ThemeManager::ThemeDark;
  // Only the lower gradient colour has a dark variant of its own; the upper one comes from the
  // theme in both cases.
  if (backgroundImage) backgroundImage->SetGradient({theme.popupBGTopColor, dark ? darkBGBottomColor : theme.popupBGBottomColor});
  if (titleText) titleText->SetColor(theme.popupTitleColor);
  if (closeButton) closeButton->SetColor(theme.popupCloseButtonColor);
  if (watchAdButtonBG) watchAdButtonBG->SetColor(theme.resumeButtonBGColor);
}

}  // namespace sudoku
