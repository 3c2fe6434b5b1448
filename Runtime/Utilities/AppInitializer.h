#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/VelmoAdServiceConfigBehaviourBase.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/AdjustService/VelmoUserSegmentationConfigBehaviourBase.h"
#include "Runtime/Core/IVelmoConfig.h"
#include "Runtime/Initialization/SDKInitConfig.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Utilities/AppPreInitializerBehaviourBase.h"
#include "Runtime/Utilities/SingletonBehaviour.h"
#include "platform/engine/Task.h"

namespace Velmo::Utilities {

// Brings the service runtime up from the first scene: applies the runtime configuration when it
// is created (ahead of every other object), and when it starts writes the session line, awaits
// the game's pre-initializers and runs the eight start-up steps through the scheduler. Every
// step waits without the scheduler's default time-out, except the two that wait for an SDK's
// own answer: a consent SDK or an analytics dependency check that never answers would otherwise
// hold the summary back for ever. The analytics bound leaves room for the SDK's 60 s fetch.
// When the consent step times out, the consent manager ends its first flow without the answer,
// so the stored consent is still published and the flow retried.
class AppInitializer final : public SingletonBehaviour<AppInitializer> {
 public:
  enum class SdkId { CmpAtt = 0, AdManager = 2, Firebase = 3, AdjustPart1 = 4, AdjustPart2 = 5, Facebook = 6,
                     VelmoApi = 7, RemoteConfig = 8 };
  static constexpr int CmpAttTimeoutMs = 60000;
  static constexpr int FirebaseTimeoutMs = 120000;

  // What the scene sets; each may be absent. The objects named here outlive the start-up.
  struct SceneSettings {
    std::shared_ptr<const Core::Config::IVelmoConfig> velmoConfigAsset;
    AdService::Core::VelmoAdServiceConfigBehaviourBase* velmoAdServiceConfigBehaviour = nullptr;
    VelmoUserSegmentationConfigBehaviourBase* velmoUserSegmentationConfigBehaviour = nullptr;
    std::shared_ptr<const AdService::Core::VelmoAdSettings> velmoAdSettings;
    std::vector<AppPreInitializerBehaviourBase*> preInitializers;
  };

  AppInitializer() = default;
  explicit AppInitializer(SceneSettings settings);
  // The values come from the built-in settings asset of that name (AppInitializerSettings), read
  // when the object wakes, once every object of its scene exists; an object it names that the
  // scene lacks is left empty.
  explicit AppInitializer(std::string settingsAsset);

  std::shared_ptr<const Core::Config::IVelmoConfig> velmoConfigAsset;
  AdService::Core::VelmoAdServiceConfigBehaviourBase* velmoAdServiceConfigBehaviour = nullptr;
  VelmoUserSegmentationConfigBehaviourBase* velmoUserSegmentationConfigBehaviour = nullptr;
  std::shared_ptr<const AdService::Core::VelmoAdSettings> velmoAdSettings;
  std::vector<AppPreInitializerBehaviourBase*> preInitializers;

  static const char* ToString(SdkId id);

  int ExecutionOrder() const override { return -10000; }
  void Awake() override;
  void Start() override;

  std::string DescribeSession() const;
  // The eight steps in the order of the list.
  ThirdPartyInitiator::VelmoThirdPartyInitiator::StepList BuildSteps();

  // Awaits the pre-initializers in list order; the first failure ends it as an invalid-operation
  // error that keeps the failure as its inner error.
  engine::Task<void> RunPreInitializersAsync();

  static void ResetForTesting();

 private:
  void LoadSceneSettings();
  void ApplyBootstrapConfig();
  void ApplyVelmoConfig();
  void LogSessionLine();
  engine::Task<void> StartupAsync();
  engine::Task<void> InitializeAllSDKs();
  void ConfigureAdManagerConfig();
  void ConfigureUserSegmentationConfig();
  engine::Task<bool> CmpAttStepAsync();
  static void OnCmpAttFailed(std::exception_ptr failure);
  engine::Task<bool> VelmoApiStepAsync();
  engine::Task<bool> AdManagerStepAsync();

  std::optional<std::string> _settingsAsset;
  static inline bool _bootstrapConfigApplied = false;
};

}  // namespace Velmo::Utilities
