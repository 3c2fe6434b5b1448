#pragma once
#include <string>

#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "platform/android/AndroidBridge.h"
#include "platform/consent/ConsentInformation.h"
#include "tests/support/EngineFixture.h"

namespace consent_test {

// A booted engine whose device holds no consent yet; the consent state starts fresh.
class ConsentFixture : public testing_support::EngineFixture {
 protected:
  ConsentFixture();
  ~ConsentFixture() override;

  // The app's default shared preferences, where the consent form writes the IAB keys.
  android::SharedPreferences Device();
  void Write(const std::string& key, const std::string& value);
  void Write(const std::string& key, int value);
};

}  // namespace consent_test
