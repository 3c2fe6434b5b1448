/*
 * Builds the single ad configuration from defaults tied to remote configuration, Firebase and the
 * privacy manager, then lets the game's applier change it. Configure and CreateInstance may come
 * in either order: whichever runs second applies the changes to the instance.
 */
#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"

#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Privacy/VelmoGdprManager.h"

namespace Velmo::AdService::Core {

namespace {
using RemoteConfig = FirebaseService::RemoteConfig::Core::RemoteConfigData;
}  // namespace

// The lambdas put off each remote read until a getter is called, so values fetched after
// construction still count. IsDoNotSell is called right here, so the privacy state has to be known
// before the first CreateInstance.
VelmoAdServiceConfig::VelmoAdServiceConfig()
    : AdBlockerDeviceJsonGetter([] { return RemoteConfig::AdBlockDeviceListJson.Value(); }),
      AdBlockerRamJsonGetter([] { return RemoteConfig::AdBlockRamListJson.Value(); }),
      AdBlockerLogFirebaseEventAction([](const std::string& name, const std::vector<firebase::Parameter>& parameters) {
        VelmoFirebaseService::LogEvent(name, &parameters);
      }),
      cmpDoNotSell(VelmoGdprManager::IsDoNotSell()),
      AppOpenAdShouldShowGetter([] { return RemoteConfig::AppOpenAdEnabled.Value(); }),
      AppOpenAdShouldShowOnStartGetter([] { return RemoteConfig::AppOpenAdOnStartEnabled.Value(); }),
      AppOpenAdShouldShowOnResumeGetter([] { return RemoteConfig::AppOpenAdOnResumeEnabled.Value(); }),
      AppOpenAdSonStartShowIntervalInHoursGetter([] { return RemoteConfig::AppOpenAdOnStartShowIntervalInHours.Value(); }),
      AppOpenAdOnResumeShowIntervalInSecondGetter(
          [] { return RemoteConfig::AppOpenAdOnResumeShowIntervalInSeconds.Value(); }),
      AppOpenAdSafeExistIntervalInSecondGetter([] { return RemoteConfig::AppOpenAdSafeExitIntervalInSeconds.Value(); }),
      AppOpenAdSLogFirebaseEventAction([](const std::string& name) { VelmoFirebaseService::LogEvent(name); }) {}

void VelmoAdServiceConfig::Configure(IVelmoAdServiceConfigApplier* applier) {
  // The pointer is not owned. A null applier unregisters the earlier one but does not undo what it
  // already changed.
  s_applier = applier;
  if (s_instance) s_instance->ApplyOverridesIfAny();
}

VelmoAdServiceConfig& VelmoAdServiceConfig::CreateInstance() {
  if (!s_instance) {
    s_instance = std::make_unique<VelmoAdServiceConfig>();
    // The instance is stored before the applier runs, so Instance() is already non-null inside
    // Apply.
    s_instance->ApplyOverridesIfAny();
  }
  return *s_instance;
}

void VelmoAdServiceConfig::ApplyOverridesIfAny() {
  if (s_applier) s_applier->Apply(*this);
}

void VelmoAdServiceConfig::ResetForTesting() {
  s_instance.reset();
  s_applier = nullptr;
}

}  // namespace Velmo::AdService::Core
