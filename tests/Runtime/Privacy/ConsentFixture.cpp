/*
 * Clears the process-wide consent singletons before and after a test and writes consent keys into
 * the app's default preferences.
 */
#include "tests/Runtime/Privacy/ConsentFixture.h"

namespace consent_test {

namespace {
void ResetConsent() {
  Velmo::VelmoConsentState::ResetForTesting();
  Velmo::VelmoGdprManager::ResetDoNotSellForTesting();
  consent::ConsentInformation::ResetForTesting();
}
}  // namespace

ConsentFixture::ConsentFixture() { ResetConsent(); }
ConsentFixture::~ConsentFixture() { ResetConsent(); }

android::SharedPreferences ConsentFixture::Device() {
  auto activity = android::AndroidBridge::CurrentActivity();
  return activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE);
}

void ConsentFixture::Write(const std::string& key, const std::string& value) {
  // commit() stores the value before it returns, so a publication on the test's next line can read
  // it. A failed ASSERT leaves only Write, and the test body goes on.
  ASSERT_TRUE(Device().edit().putString(key, value).commit());
}

void ConsentFixture::Write(const std::string& key, int value) { ASSERT_TRUE(Device().edit().putInt(key, value).commit()); }

}  // namespace consent_test
