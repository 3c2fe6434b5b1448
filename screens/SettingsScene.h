#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"
#include "screens/IPrivacyRights.h"
#include "screens/ScreenLayout.h"

namespace sudoku {

// The settings menu: so far its privacy part, the button to the privacy-rights screens and the
// openers of the privacy-policy and terms pages. Set `privacyRights` before the object wakes
// (in the scene that builds it); a missing button or controller is logged, not bound.
class SettingsScene final : public engine::Behaviour {
 public:
  static constexpr const char* PrivacyPolicyEvent = "c_settings_policy";
  static constexpr const char* TermsEvent = "c_settings_termsofcondtn";

  explicit SettingsScene(engine::UiNode* parent = nullptr);
  void Awake() override;
  void OnDestroy() override { layout_.Detach(); }

  void Open() { canvas->SetShown(true); }
  // Closing the menu closes the privacy-rights screens with it.
  void Close();
  bool IsOpen() const { return canvas->IsShown(); }
  void OpenPrivacyPolicy();
  void OpenTermsAndConditions();

  std::string privacyPolicyUrl = "https://www.velmo.games/privacy-policy";
  std::string termsUrl = "https://www.velmo.games/terms-of-service";
  IPrivacyRights* privacyRights = nullptr;
  engine::UiCanvas* canvas = nullptr;
  engine::UiButton* privacyRightsButton = nullptr;
  engine::UiButton* closeButton = nullptr;

 private:
  ScreenLayout<engine::UiCanvas> layout_;
  engine::Subscription privacyClick_, closeClick_;
};

}  // namespace sudoku
