#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "platform/adnetwork/MobileAds.h"
#include "tests/Runtime/AdService/MediationFixture.h"
#include "tests/support/QaRecords.h"

namespace ad_service_test {

// What the AdMob preload adapter, app-open and AdMob-only strategy tests share: the mediation
// fixture with QA logging on, the runtime's info lines printed, the device block lists read
// from a document the test may name this device in, and settings that add a preload unit per
// ad type and an app-open unit to the backfill units.
class AdMobFixture : public MediationFixture {
 protected:
  static constexpr const char* kBanner = "unit-banner";
  static constexpr const char* kInterstitial = "unit-inter";
  static constexpr const char* kRewarded = "unit-rewarded";
  static constexpr const char* kAppOpen = "unit-app-open";

  AdMobFixture();
  ~AdMobFixture() override;

  static std::shared_ptr<Velmo::AdService::Core::VelmoAdSettings> AdMobSettings(const std::string& extraJson = {});
  // A new process on the same device: the engine and every ad state start over.
  void RestartProcess();
  // The block lists name this device for the network and ad type (one pair, set before the
  // first check).
  void BlockOnThisDevice(const std::string& network, const std::string& adType);

  static std::vector<adnetwork::MobileAds::Call> Calls(adnetwork::MobileAds::Kind kind) {
    return adnetwork::MobileAds::Calls(kind);
  }
  // The QA ad records of one event ("LOADED", "SHOWN", ...) as their descriptions.
  std::vector<std::string> AdRecords(const std::string& adEventType);

  qa_test::QaSession qa_;
  std::string blockedDevices_;
};

}  // namespace ad_service_test
