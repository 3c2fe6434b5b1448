#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/consent/ConsentRequestParameters.h"
#include "platform/consent/ConsentScript.h"
#include "platform/consent/ConsentSdkException.h"

namespace consent {

// The consent-form SDK's consent information: the update request and the status queries. The
// stand-in answers from ConsentScript: a fresh process knows nothing (Unknown) until an update,
// or a test, sets the status. Callbacks come on the thread the script names. Any thread.
class ConsentInformation {
 public:
  using UpdateCallback = std::function<void(std::optional<std::string> error)>;

  // The callback fires once, with an error message on failure (unless scripted missing).
  static void Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated);
  static ConsentStatus GetConsentStatus();
  static bool CanRequestAds();
  static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
  static bool IsConsentFormAvailable();
  // Forgets the consent stored on the device.
  static void Reset();

  // Scripting of the stand-in.
  static void SetConsentStatus(ConsentStatus status);
  static void SetQueryFailure(std::optional<std::string> message);
  static ConsentScript& Script() { return ConsentScript::Shared(); }
  // Back to a fresh process.
  static void ResetForTesting();
};

const char* ToString(ConsentStatus status);
const char* ToString(PrivacyOptionsRequirementStatus status);

}  // namespace consent
