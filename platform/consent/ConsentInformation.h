#pragma once
#include <optional>
#include <string>

#include "platform/consent/ConsentSdkException.h"

namespace consent {

// What the consent-form SDK knows about the user's consent.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// The consent-form SDK's status queries. The stand-in answers what it is told: a fresh process
// knows nothing (Unknown) until the consent flow, or a test, sets the status. Any thread.
class ConsentInformation {
 public:
  static ConsentStatus GetConsentStatus();

  // Scripting of the stand-in.
  static void SetConsentStatus(ConsentStatus status);
  // While set, every query throws ConsentSdkException with this message.
  static void SetQueryFailure(std::optional<std::string> message);
  // Back to a fresh process.
  static void Reset();
};

}  // namespace consent
