#pragma once
#include <string>
#include <vector>

namespace consent {

// Where the SDK pretends the device is, for testing the form.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

// What a consent-information update is asked with.
struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings consentDebugSettings;
};

}  // namespace consent
