#include "tests/Runtime/AdService/AdMobFixture.h"

#include "Runtime/AdService/Analytics/AdAnalyticsCollector.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/engine/Application.h"

namespace ad_service_test {

namespace {
// Opens the strategies' settings store to the tests.
struct SettingsStore : Velmo::AdService::Core::AbstractAdMediation {
  static void Set(std::shared_ptr<const Velmo::AdService::Core::VelmoAdSettings> settings) {
    SetVelmoAdSettings(std::move(settings));
  }
};
}  // namespace

AdMobFixture::AdMobFixture() {
  // The runtime's info lines are printed.
  Velmo::Core::Config::VelmoConfig::ResetForTesting();
  Velmo::Core::Config::VelmoConfig::RegisterLogLevelResolver(
      [] { return Velmo::Core::Config::VelmoConfig::LogLevel::Debug; });
  Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
  Velmo::Utilities::ThreadDispatcher::Init();
  Velmo::AdService::Analytics::AdAnalyticsCollector::calls.clear();
  engine::Application::Facts().deviceModel = "Test Phone";
  Velmo::AdService::Core::AdBlockHelper::Init([this] { return blockedDevices_; }, [] { return std::string(); }, {});
  qa_.SetQa(true);
}

AdMobFixture::~AdMobFixture() {
  Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
  Velmo::Core::Config::VelmoConfig::ResetForTesting();
  Velmo::AdService::Analytics::AdAnalyticsCollector::calls.clear();
}

std::shared_ptr<Velmo::AdService::Core::VelmoAdSettings> AdMobFixture::Settings(const std::string& extraMembers) {
  std::string json = R"({"_androidMediation": 1, "_isAdMobTestModeActive": false,
    "_adMobAndroidMainBannerAdUnitId": "unit-banner",
    "_adMobAndroidMainInterstitialAdUnitId": "unit-inter",
    "_adMobAndroidMainRewardedAdUnitId": "unit-rewarded",
    "_adMobAndroidAppOpenAdUnitId": "unit-app-open",
    "_adMobAndroidBackfillInterstitialAdUnitId": "unit-backfill-inter",
    "_adMobAndroidBackfillRewardedAdUnitIds": ["unit-backfill-rewarded"])";
  if (!extraMembers.empty()) json.append(", ").append(extraMembers);
  json.append("}");
  return Velmo::AdService::Core::VelmoAdSettings::FromJson(json);
}

void AdMobFixture::UseSettings(std::shared_ptr<const Velmo::AdService::Core::VelmoAdSettings> settings) {
  SettingsStore::Set(std::move(settings));
}

void AdMobFixture::RestartProcess() {
  Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
  ResetAdSdks();
  Restart();
  Velmo::Utilities::ThreadDispatcher::Init();
}

void AdMobFixture::Block(const std::string& network, const std::string& adType) {
  blockedDevices_ = "{\"" + network + "\": {\"" + adType + "\": \"Test Phone\"}}";
}

std::vector<std::string> AdMobFixture::AdRecords(const std::string& adEventType) {
  std::vector<std::string> out;
  for (const auto& view : qa_.Views("AD_" + adEventType)) out.push_back(view.description);
  return out;
}

}  // namespace ad_service_test
