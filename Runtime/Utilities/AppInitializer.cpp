/*
 * Turns the scene's values into running SDKs in two phases. Awake fills the five settings members,
 * from the named asset if one was given, and hands the configuration to VelmoConfig. Start then
 * spawns a coroutine that waits briefly, logs the session, awaits the pre-initializers, applies
 * the two settings behaviours and passes the list from BuildSteps to VelmoThirdPartyInitiator.
 * SDKs listed as failed in its result only produce a warning, whereas an exception from an earlier
 * stage, such as a pre-initializer, ends the run before any step is built and is logged by
 * StartupAsync.
 */
#include "Runtime/Utilities/AppInitializer.h"

#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"
#include "Runtime/AdjustService/AdjustInfoFetcher.h"
#include "Runtime/AdjustService/VelmoAdjustService.h"
#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Core/VelmoVersions.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Initialization/SdkInitTimeoutException.h"
#include "Runtime/Privacy/PrivacyLogText.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/AppInitializerSettings.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/VelmoApi.h"
#include "platform/engine/Application.h"
#include "platform/engine/DelayAwaiter.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Velmo::Utilities {

using ThirdPartyInitiator::SDKInitConfig;
using ThirdPartyInitiator::VelmoThirdPartyInitiator;

namespace {
// The none text stands in for an empty list: {"A", "B"} with separator "|" gives "A|B", while an
// empty list with none set to "-" gives "-".
std::string Join(const std::vector<std::string>& items, const std::string& separator, const std::string& none) {
  if (items.empty()) return none;
  std::string joined;
  for (const auto& item : items) joined += (joined.empty() ? "" : separator) + item;
  return joined;
}

std::string TypeNameOf(const AppPreInitializerBehaviourBase& entry) { return engine::CallableName(typeid(entry)); }

// The component of the scene object of that name, inactive objects included; null without one.
template <class T>
T* SceneComponent(const std::optional<std::string>& objectName) {
  auto* object = objectName ? engine::GameObject::Find(*objectName, true) : nullptr;
  return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

// These texts become the step ids, and the dependency lists in BuildSteps repeat them as literals,
// so changing one here means changing it there too.
const char* AppInitializer::ToString(SdkId id) {
  switch (id) {
    case SdkId::CmpAtt: return "CmpAtt";
    case SdkId::AdManager: return "AdManager";
    case SdkId::Firebase: return "Firebase";
    case SdkId::AdjustPart1: return "AdjustPart1";
    case SdkId::AdjustPart2: return "AdjustPart2";
    case SdkId::Facebook: return "Facebook";
    case SdkId::VelmoApi: return "VelmoApi";
    case SdkId::RemoteConfig: return "RemoteConfig";
  }
  // Reached only by a value outside the enumeration, for example 1, which has no enumerator.
  return "";
}

AppInitializer::AppInitializer(SceneSettings settings)
    : velmoConfigAsset(std::move(settings.velmoConfigAsset)),
      velmoAdServiceConfigBehaviour(settings.velmoAdServiceConfigBehaviour),
      velmoUserSegmentationConfigBehaviour(settings.velmoUserSegmentationConfigBehaviour),
      velmoAdSettings(std::move(settings.velmoAdSettings)),
      preInitializers(std::move(settings.preInitializers)) {}

AppInitializer::AppInitializer(std::string settingsAsset) : _settingsAsset(std::move(settingsAsset)) {}

// The base call comes first because the check after it relies on instance(). An object that is not
// the instance loads and applies nothing, and Start makes the same check.
void AppInitializer::Awake() {
  SingletonBehaviour<AppInitializer>::Awake();
  if (instance() != this) return;
  LoadSceneSettings();
  ApplyBootstrapConfig();
}

void AppInitializer::LoadSceneSettings() {
  // Without an asset name, the values given to the constructor or set on the members stay as they
  // are. With one, all five members are replaced.
  if (!_settingsAsset) return;
  auto stored = AppInitializerSettings::Load(*_settingsAsset);
  if (!stored) throw std::runtime_error("The start-up settings asset " + *_settingsAsset + " does not exist.");
  velmoConfigAsset = stored->velmoConfigAsset;
  velmoAdServiceConfigBehaviour =
      SceneComponent<AdService::Core::VelmoAdServiceConfigBehaviourBase>(stored->velmoAdServiceConfigBehaviour);
  velmoUserSegmentationConfigBehaviour =
      SceneComponent<VelmoUserSegmentationConfigBehaviourBase>(stored->velmoUserSegmentationConfigBehaviour);
  velmoAdSettings = stored->velmoAdSettings;
  preInitializers.clear();
  // An entry that resolves to nothing is kept as a null pointer, so positions match the asset.
  // With ["A", null, "B"], a failure in B is reported at index 2.
  for (const auto& entry : stored->preInitializers)
    preInitializers.push_back(SceneComponent<AppPreInitializerBehaviourBase>(entry));
}

void AppInitializer::Start() {
  if (instance() != this) return;
  engine::Spawn(StartupAsync(), "AppInitializer.Startup");
}

// Runs from Awake and again from InitializeAllSDKs, where it normally finds the flag set and
// returns. The flag is static, so it covers every instance, and it is set only after the apply
// returns, so an apply that throws is tried again by the next call.
void AppInitializer::ApplyBootstrapConfig() {
  if (_bootstrapConfigApplied) return;
  ApplyVelmoConfig();
  _bootstrapConfigApplied = true;
}

void AppInitializer::ApplyVelmoConfig() {
  if (!velmoConfigAsset) {
    // A missing asset still counts as applied, so this warning is not repeated by the second call.
    engine::EngineLog::Warning(
        "VelmoConfigAsset is not assigned on AppInitializer. Falling back to default/legacy VelmoConfig values.");
    return;
  }
  Core::Config::VelmoConfig::Instance().Apply(velmoConfigAsset.get());
}

engine::Task<void> AppInitializer::StartupAsync() {
  co_await engine::Delay(engine::milliseconds(100));
  std::optional<std::string> failure;
  try {
    co_await InitializeAllSDKs();
  } catch (const std::exception& e) {
    // Only the outer message is kept. For a pre-initializer that is enough, because
    // RunPreInitializersAsync copies the inner message into its own text.
    failure = e.what();
  }
  if (failure) engine::EngineLog::Error("Failed to initialize SDKs: " + *failure);
}

// Builds one line of key=value pairs separated by spaces, with "-" for absent ad settings or an
// empty define list. It reads the game id and environment from VelmoConfig, so the configuration
// has to be applied first.
std::string AppInitializer::DescribeSession() const {
  const auto& facts = engine::Application::Facts();
  const auto& config = Core::Config::VelmoConfig::Instance();
  std::string session = "gameId=" + config.GameId();
  session += " sdk=" + std::string(Core::Versioning::VelmoVersions::SdkVersion) + " ";
  session += "app=" + facts.identifier + " appVersion=" + facts.version + " platform=" + facts.platform + " ";
  session += "os=" + facts.operatingSystem + " device=" + facts.deviceModel +
             " developmentBuild=" + PrivacyLogText::TrueFalse(facts.isDevelopmentBuild) + " ";
  session += "mediation=" + (velmoAdSettings ? AdService::Core::ToString(velmoAdSettings->AndroidMediation()) : "-");
  session += std::string(" adjustEnv=") +
             (config.AdjustEnvironment() == Core::Config::AdjustEnvironment::Production ? "Production" : "Sandbox");
  session += " defines=" + Join(facts.defines, "|", "-") + " ";
  session += VelmoGdprManager::SessionSummary();
  session += " attBefore=n/a";
  return session;
}

// A failure while the text is built becomes a warning, so a diagnostic line cannot stop the
// start-up.
void AppInitializer::LogSessionLine() {
  try {
    engine::EngineLog::Info("[VelmoSdkCheck] Session: " + DescribeSession());
  } catch (const std::exception& e) {
    engine::EngineLog::Warning(std::string("[VelmoSdkCheck] Session: unavailable error=") + e.what());
  }
}

engine::Task<void> AppInitializer::RunPreInitializersAsync() {
  for (size_t index = 0; index < preInitializers.size(); ++index) {
    auto* entry = preInitializers[index];
    // An empty slot is skipped but still counts towards the index in the error text.
    if (!entry) continue;
    std::exception_ptr failure;
    try {
      co_await entry->InitializeAsync();
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) continue;
    try {
      // Rethrowing makes the saved failure the current exception again, which is what
      // throw_with_nested attaches as the inner error.
      std::rethrow_exception(failure);
    } catch (...) {
      std::throw_with_nested(std::logic_error("Pre-initializer '" + TypeNameOf(*entry) + "' failed at index " +
                                              std::to_string(index) + ": " + engine::ExceptionMessage(failure)));
    }
  }
}

// Like its neighbour below, it does nothing when the scene assigned no behaviour. Both run after
// the pre-initializers and before the steps start.
void AppInitializer::ConfigureAdManagerConfig() {
  if (velmoAdServiceConfigBehaviour) AdService::Core::VelmoAdServiceConfig::Configure(velmoAdServiceConfigBehaviour);
}

void AppInitializer::ConfigureUserSegmentationConfig() {
  if (velmoUserSegmentationConfigBehaviour)
    VelmoUserSegmentationConfig::Configure(velmoUserSegmentationConfigBehaviour);
}

engine::Task<bool> AppInitializer::CmpAttStepAsync() {
  // The first signal wins; a late answer after the step's time-out does nothing.
  auto done = std::make_shared<engine::CompletionSource>();
  std::exception_ptr initFailure;
  try {
    // The callback holds its own reference to the completion source, so an answer that arrives
    // after this coroutine has ended still finds a live object.
    VelmoGdprManager::Instance().Init([done] { done->TrySetResult({}); });
  } catch (...) {
    initFailure = std::current_exception();
  }
  if (initFailure) {
    // Publishing happens here because OnCmpAttFailed acts only on a time-out and ignores the
    // exception rethrown below.
    VelmoConsentState::PublishFromDevice();
    try {
      VelmoGdprManager::Instance().ScheduleRetryIfNeeded();
    } catch (const std::exception& e) {
      // Logged and not passed on, so the step still fails with the original Init error.
      engine::EngineLog::Error(std::string("Consent retry could not be scheduled after CMP init error: ") + e.what());
    }
    std::rethrow_exception(initFailure);
  }
  co_await done->GetTask();
  co_return true;
}

// Rethrows the failure to select on its type. The empty catch-all drops other failures, so none of
// them leaves this callback.
void AppInitializer::OnCmpAttFailed(std::exception_ptr failure) {
  // Only the time-out leaves the first flow running; a throwing Init has published already.
  try {
    std::rethrow_exception(failure);
  } catch (const ThirdPartyInitiator::SdkInitTimeoutException& timeout) {
    VelmoGdprManager::Instance().EndFirstFlowUnanswered(timeout.what());
  } catch (...) {
  }
}

engine::Task<bool> AppInitializer::VelmoApiStepAsync() {
  VelmoApi::Init(std::make_shared<AdjustInfoFetcher>());
  co_return true;
}

// Returns true on both paths, so an ad start-up deferred for lack of consent counts as a completed
// step and not as a failed SDK.
engine::Task<bool> AppInitializer::AdManagerStepAsync() {
  if (VelmoGdprManager::CanRequestAds()) {
    VelmoAdService::InitAdManager(velmoAdSettings);
    co_return true;
  }
  VelmoAdService::DeferInitUntilConsent(velmoAdSettings);
  // Consent may have changed since the first flow settled (a form answered after it): only a
  // retry brings the publication the ad layer now waits for.
  VelmoGdprManager::Instance().ScheduleRetryIfNeeded();
  co_return true;
}

// Each entry gives id, work, priority, hard and soft dependency names, beforeMs and then an
// optional time-out and failure callback. Firebase, for instance, has priority 100, no
// dependencies and a limit of 120000 ms, while AdManager has priority 80, names RemoteConfig and
// CmpAtt as soft, passes 1500 as beforeMs and keeps timeoutMs at 0, which means no limit.
VelmoThirdPartyInitiator::StepList AppInitializer::BuildSteps() {
  auto step = [](SdkId id, SDKInitConfig::InitFunction work, int32_t priority, std::vector<std::string> hard,
                 std::vector<std::string> soft, int32_t beforeMs, int32_t timeoutMs = 0,
                 SDKInitConfig::FailedCallback onFailed = {}) {
    return std::make_shared<SDKInitConfig>(ToString(id), std::move(work), priority, std::move(hard), std::move(soft),
                                           beforeMs, 0, true, timeoutMs, nullptr, std::move(onFailed));
  };
  // The steps run on this object, which lives for the process.
  return {
      step(SdkId::AdjustPart1, &VelmoAdjustService::AdjustPart1StepAsync, 100, {}, {}, 0),
      step(SdkId::Firebase, &VelmoFirebaseService::FirebaseStepAsync, 100, {}, {}, 0, FirebaseTimeoutMs),
      step(SdkId::CmpAtt, [this] { return CmpAttStepAsync(); }, 100, {}, {}, 0, CmpAttTimeoutMs, &OnCmpAttFailed),
      step(SdkId::AdjustPart2, &VelmoAdjustService::AdjustPart2StepAsync, 80, {"AdjustPart1"}, {"CmpAtt"}, 0),
      step(SdkId::VelmoApi, [this] { return VelmoApiStepAsync(); }, 70, {"AdjustPart2"}, {}, 0),
      step(SdkId::Facebook, &FacebookService::FacebookStepAsync, 60, {}, {"CmpAtt"}, 0),
      step(SdkId::RemoteConfig, &VelmoFirebaseService::RemoteConfigStepAsync, 90, {}, {"Firebase"}, 0),
      step(SdkId::AdManager, [this] { return AdManagerStepAsync(); }, 80, {}, {"RemoteConfig", "CmpAtt"}, 1500),
  };
}

// The order matters: the session line reads the applied configuration, and the steps are built
// only once the pre-initializers have finished.
engine::Task<void> AppInitializer::InitializeAllSDKs() {
  ApplyBootstrapConfig();
  LogSessionLine();
  co_await RunPreInitializersAsync();
  ConfigureAdManagerConfig();
  ConfigureUserSegmentationConfig();
  auto steps = BuildSteps();
  // The ids are copied out now because the step list is moved into the scheduler below.
  std::vector<std::string> ids;
  for (const auto& s : steps) ids.push_back(s->SdkId());
  if (Test::LogDeliveryService::LogDeliveryServiceEnabled) Test::VelmoLoggingCollector::OnStartupBegin(ids);
  auto result = co_await VelmoThirdPartyInitiator::Init(std::move(steps));
  Test::VelmoLoggingCollector::OnStartupComplete(&result);
  auto failed = result.FailedSdks();
  if (!failed.empty())
    engine::EngineLog::Warning("Some SDKs failed: " + Join(failed, ", ", ""));
  else
    engine::EngineLog::Info("All SDKs initialized successfully!");
}

// Clears only the flag, so the next start applies the configuration again. Values already handed
// to VelmoConfig stay there.
void AppInitializer::ResetForTesting() { _bootstrapConfigApplied = false; }

}  // namespace Velmo::Utilities
