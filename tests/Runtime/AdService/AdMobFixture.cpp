/*
 * Builds the AdMob test environment on top of the mediation fixture. The constructor and
 * destructor run the same reset of process-wide state, so a test neither inherits nor leaves any.
 * After its reset the constructor sets the log level, the device model and the source of the block
 * lists, and switches QA logging on.
 */
#include "tests/Runtime/AdService/AdMobFixture.h"

#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/AdService/Core/AdMediationFactory.h"
#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/engine/Application.h"

namespace ad_service_test {

namespace {
using Velmo::Core::Config::VelmoConfig;

void ResetAdMobState() {
  Velmo::AdService::Core::AdMediationFactory::ResetForTesting();
  Velmo::AdService::Mediation::AdmobOnlyAdMediation::ResetForTesting();
  Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
  VelmoConfig::ResetForTesting();
}
}  // namespace

AdMobFixture::AdMobFixture() {
  ResetAdMobState();
  VelmoConfig::RegisterLogLevelResolver([] { return VelmoConfig::LogLevel::Debug; });
  engine::Application::Facts().deviceModel = "Test Phone";
  // The getter reads blockedDevices_ each time it is called, so a test can still name a blocked
  // device after construction.
  Velmo::AdService::Core::AdBlockHelper::Init([this] { return blockedDevices_; }, [] { return std::string(); }, {});
  qa_.SetQa(true);
}

AdMobFixture::~AdMobFixture() { ResetAdMobState(); }

std::shared_ptr<Velmo::AdService::Core::VelmoAdSettings> AdMobFixture::AdMobSettings(const std::string& extraJson) {
  std::string json = R"("_androidMediation": 1,
    "_adMobAndroidMainBannerAdUnitId": "unit-banner",
    "_adMobAndroidMainInterstitialAdUnitId": "unit-inter",
    "_adMobAndroidMainRewardedAdUnitId": "unit-rewarded",
    "_adMobAndroidAppOpenAdUnitId": "unit-app-open")";
  // The extra text must be bare JSON members without a leading comma, as the separator is added
  // here.
  if (!extraJson.empty()) json.append(",\n").append(extraJson);
  return Settings(json);
}

void AdMobFixture::RestartProcess() {
  Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
  ResetAdSdks();
  Restart();
  Velmo::Utilities::ThreadDispatcher::Init();
}

void AdMobFixture::BlockOnThisDevice(const std::string& network, const std::string& adType) {
  // Replaces any earlier pair. "admob" and "all" give {"admob": {"all": "Test Phone"}}, which
  // matches the device model set in the constructor.
  blockedDevices_ = "{\"" + network + "\": {\"" + adType + "\": \"Test Phone\"}}";
}

std::vector<std::string> AdMobFixture::AdRecords(const std::string& adEventType) {
  std::vector<std::string> out;
  for (const auto& view : qa_.Views("AD_" + adEventType)) out.push_back(view.description);
  return out;
}

}  // namespace ad_service_test
