#pragma once
#include <functional>
#include <optional>
#include <string>

namespace consent {

// The consent-form SDK's forms. Callbacks come as ConsentScript answers; a dismissed form leaves
// the script's after-form outcome on the device.
class ConsentForm {
 public:
  using FormCallback = std::function<void(std::optional<std::string> error)>;

  // Fires when no form was needed or the form was dismissed.
  static void LoadAndShowConsentFormIfRequired(FormCallback onDismissed);
  static void LoadConsentForm(FormCallback onLoaded);
  // Fires when the privacy-options form is dismissed.
  static void ShowPrivacyOptionsForm(FormCallback onDismissed);
};

}  // namespace consent
