/*
 * Resets both ad SDKs and the scripted ad screen before and after each test, so their process-wide
 * state does not carry over.
 */
#include "tests/support/AdSdkFixture.h"

#include "platform/admediation/MaxSdk.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/scripted/AdScreen.h"

namespace testing_support {

void AdSdkFixture::ResetAdSdks() {
  admediation::MaxSdk::ResetForTesting();
  adnetwork::MobileAds::ResetForTesting();
  scripted::AdScreen::Reset();
}

AdSdkFixture::AdSdkFixture() { ResetAdSdks(); }
AdSdkFixture::~AdSdkFixture() { ResetAdSdks(); }

}  // namespace testing_support
