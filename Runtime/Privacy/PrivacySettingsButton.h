#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiText.h"

namespace Velmo {

// The "Your Privacy Choices" button of a screen: shown only when the player must be able to
// change consent, it opens the privacy-options form. It follows the end of the first consent
// flow and every consent publication while it lives. The button node must outlive it.
class PrivacySettingsButton final : public engine::Behaviour {
 public:
  explicit PrivacySettingsButton(engine::UiButton& button, bool autoLocalization = true);

  // The label for the device's system language (by its English name).
  static std::string LabelFor(const std::string& systemLanguage);

  void Awake() override;
  void OnDestroy() override;
  void RefreshVisibility();
  void OnClick();
  void LocalizeTexts();

 private:
  engine::UiButton* _showConsentButton;
  engine::UiText* _buttonText = nullptr;
  bool autoLocalization;
  engine::Subscription clickSubscription_, initializedSubscription_, consentSubscription_;
};

}  // namespace Velmo
