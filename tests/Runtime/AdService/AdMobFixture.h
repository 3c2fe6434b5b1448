#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "platform/adnetwork/MobileAds.h"
#include "tests/Runtime/AdService/AdServiceFixture.h"
#include "tests/Runtime/Test/QaRecords.h"

namespace ad_service_test {

// What the AdMob adapter, app-open and strategy tests share: the ad layer of a new process with
// the runtime's dispatcher running, QA logging on, and settings naming one unit per ad type.
class AdMobFixture : public AdServiceFixture {
 protected:
  static constexpr const char* kBanner = "unit-banner";
  static constexpr const char* kInterstitial = "unit-inter";
  static constexpr const char* kRewarded = "unit-rewarded";
  static constexpr const char* kAppOpen = "unit-app-open";
  static constexpr const char* kBackfillInterstitial = "unit-backfill-inter";
  static constexpr const char* kBackfillRewarded = "unit-backfill-rewarded";

  AdMobFixture();
  ~AdMobFixture() override;

  // The settings the tests use, with some fields replaced (a JSON object's members).
  static std::shared_ptr<Velmo::AdService::Core::VelmoAdSettings> Settings(const std::string& extraMembers = "");
  // Stores settings as a strategy's start would.
  static void UseSettings(std::shared_ptr<const Velmo::AdService::Core::VelmoAdSettings> settings);
  // A new process on the same device: the engine and every ad state start over.
  void RestartProcess();
  // The block lists name this device for the network and ad type (one pair at a time, set
  // before the first check).
  void Block(const std::string& network, const std::string& adType);

  static std::vector<adnetwork::MobileAds::Call> Calls(adnetwork::MobileAds::Kind kind) {
    return adnetwork::MobileAds::Calls(kind);
  }
  // The QA ad records of one event ("LOADED", "SHOWN", ...) as their descriptions.
  std::vector<std::string> AdRecords(const std::string& adEventType);

  qa_test::QaSession qa_;
  std::string blockedDevices_;
};

}  // namespace ad_service_test
