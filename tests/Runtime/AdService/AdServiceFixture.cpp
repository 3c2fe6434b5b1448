/*
 * Puts the process-wide state of the ad layer back to its starting point, before each test and
 * again after it. The reset is static and also reachable from outside, so a test that simulates
 * several processes in one run can repeat it between them.
 */
#include "tests/Runtime/AdService/AdServiceFixture.h"

#include "Runtime/AdService/Adapters/AdMob/AdMobAdRequests.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"
#include "Runtime/AdService/Analytics/AdAnalyticsCollector.h"
#include "Runtime/AdService/Analytics/AdAnalyticsService.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"

namespace ad_service_test {

void AdServiceFixture::ResetAdState() {
  ResetAdSdks();
  Velmo::AdService::Core::AbstractAdMediation::ResetForTesting();
  Velmo::AdService::Adapters::AdMob::AdMobAdRequests::ResetForTesting();
  Velmo::AdService::Core::VelmoAdServiceConfig::ResetForTesting();
  Velmo::AdService::Core::AdBlockHelper::ResetForTesting();
  Velmo::Ads::Analytics::AdAnalyticsCollector::ResetForTesting();
  Velmo::Ads::Analytics::AdAnalyticsService::ResetForTesting();
  firebase::FirebaseRemoteConfig::ResetForTesting();
  Velmo::VelmoConsentState::ResetForTesting();
  Velmo::VelmoGdprManager::ResetDoNotSellForTesting();
}

AdServiceFixture::AdServiceFixture() { ResetAdState(); }

void AdServiceFixture::SetDoNotSell(bool doNotSell) {
  Engine().prefs().SetInt(Velmo::VelmoGdprManager::LEGACY_DO_NOT_SELL_KEY, doNotSell ? 1 : 0);
  // The reset comes after the preference is written, so that the next look at the choice starts
  // from the new value: 1 for do not sell, 0 otherwise.
  Velmo::VelmoGdprManager::ResetDoNotSellForTesting();
}
AdServiceFixture::~AdServiceFixture() { ResetAdState(); }

}  // namespace ad_service_test
