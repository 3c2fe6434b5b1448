#include "tests/Runtime/Utilities/StartupFixture.h"

#include <filesystem>

#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/AdService/Core/AdMediationFactory.h"
#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"
#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "Runtime/AdjustService/VelmoUserSegmentationService.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/VelmoApi.h"
#include "api/settings/ServiceAddresses.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/FirebaseApp.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/attribution/Adjust.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/Application.h"
#include "platform/engine/LoadHooks.h"
#include "platform/social/SocialSdk.h"

namespace startup_test {

using Velmo::Utilities::AppInitializer;

StartupFixture::StartupFixture() {
  ResetProcess();
  // Nothing listens there: the back-end start the start-up begins fails fast and retries in the
  // background, and no test reaches a real host.
  Velmo::Api::ServiceAddresses::Set(Velmo::Api::ServiceAddresses::AllAt("http://127.0.0.1:9"));
}

StartupFixture::~StartupFixture() {
  ResetProcess();
  Velmo::Api::ServiceAddresses::Set(Velmo::Api::ServiceAddresses::Defaults());
}

// Statics outlive a fixture, so a service added to the start-up needs its reset here too, or one
// test's leftovers reach the next.
void StartupFixture::ResetProcess() {
  AppInitializer::ResetForTesting();
  Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator::ResetForTesting();
  Velmo::Core::Config::VelmoConfig::ResetForTesting();
  Velmo::VelmoGdprManager::ResetForTesting();
  Velmo::VelmoConsentState::ResetForTesting();
  consent::ConsentInformation::ResetForTesting();
  Velmo::VelmoAdService::ResetForTesting();
  Velmo::VelmoApi::ResetForTesting();
  Velmo::FacebookService::ResetForTesting();
  social::SocialSdk::ResetForTesting();
  Velmo::AdjustAdapter::ResetForTesting();
  attribution::Adjust::ResetForTesting();
  Velmo::VelmoUserSegmentationService::ResetForTesting();
  Velmo::VelmoUserSegmentationConfig::ResetForTesting();
  Velmo::VelmoFirebaseService::ResetForTesting();
  firebase::FirebaseApp::ResetForTesting();
  firebase::FirebaseAnalytics::ResetForTesting();
  firebase::FirebaseRemoteConfig::ResetForTesting();
  Velmo::AdService::Core::AdMediationFactory::ResetForTesting();
  Velmo::AdService::Mediation::AdmobOnlyAdMediation::ResetForTesting();
  Velmo::AdService::AppOpen::AppOpenAdAdapter::ResetForTesting();
  ResetAdState();
  Velmo::Test::VelmoLoggingCollector::ResetForTesting();
  Velmo::Test::LogDeliveryService::ResetForTesting();
}

void StartupFixture::NewProcess(const std::filesystem::path& dataFolder) {
  const auto folder = dataFolder.empty() ? data_.Path() / "data" : dataFolder;
  // The services are reset while the old engine is still up, and the engine is shut down before
  // its data folder is deleted.
  ResetProcess();
  engine::Engine::Shutdown();
  // Deletes the folder with all it holds, so pass a disposable one; a folder that does not exist
  // yet is no error.
  std::filesystem::remove_all(folder);
  engine::Application::Reset();
  engine::LoadHooks::Clear();
  engine::EngineOptions options;
  options.manualClock = true;
  options.dataFolder = folder;
  engine::Engine::Boot(options);
  // Repeated so that nothing the shutdown or the boot left in the statics is carried into the new
  // run.
  ResetProcess();
  // What the load hooks do before the first scene: QA delivery reads its (absent) switch.
  Velmo::Test::LogDeliveryService::InitializeOnLoad();
  Velmo::Utilities::ThreadDispatcher::Init();
  // Comes last, so no line from the old process or the boot can pass for a summary: Summarized
  // searches the whole log.
  log_.Clear();
}

AppInitializer& StartupFixture::Place(AppInitializer::SceneSettings settings) {
  return engine::GameObject::Create("AppInitializer")->AddComponent<AppInitializer>(std::move(settings));
}

bool StartupFixture::Summarized() {
  return log_.Contains("Some SDKs failed: ") || log_.Contains("All SDKs initialized successfully!");
}

bool StartupFixture::RunUntilSummary(engine::Duration limit) {
  // A fixed end on the virtual clock: called at 2 s with a limit of 150 s, the wait is given up
  // once 152 s have passed. The loop looks for the summary before the time, so one written by the
  // last frame still counts.
  const double end = Now() + std::chrono::duration<double>(limit).count();
  // Jumps from timer to timer; where nothing at all is pending, frames pass as they would.
  while (!Summarized()) {
    if (Now() > end) return false;
    Frame();
    (void)Loop().RunUntil([this, end] { return Summarized() || Now() > end; }, limit);
  }
  return true;
}

consent::ConsentOutcome StartupFixture::GdprOutcome(consent::ConsentStatus status, bool canRequestAds) {
  consent::ConsentOutcome outcome;
  outcome.status = status;
  outcome.privacyOptions = consent::PrivacyOptionsRequirementStatus::Required;
  outcome.canRequestAds = canRequestAds;
  outcome.iabKeys = {{Velmo::VelmoConsentState::KeyGdprApplies, 1}};
  return outcome;
}

}  // namespace startup_test
