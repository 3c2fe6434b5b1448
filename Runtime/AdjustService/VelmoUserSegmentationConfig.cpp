/*
 * Builds the one settings object of the user segmentation and fills its hooks with defaults that
 * call VelmoFirebaseService. The game's applier may then replace any member, whether it registers
 * before or after the object is made. The object is shared by pointer, so a change made late also
 * reaches a holder that took it earlier.
 */
#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"

#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"

namespace Velmo {

std::shared_ptr<VelmoUserSegmentationConfig> VelmoUserSegmentationConfig::Instance;
IVelmoUserSegmentationConfigApplier* VelmoUserSegmentationConfig::s_applier = nullptr;

VelmoUserSegmentationConfig::VelmoUserSegmentationConfig()
    : IsFirebaseInitialized([] { return VelmoFirebaseService::IsInitialized(); }),
      SubscribeFirebaseInitialized([](Callback callback) {
        (void)VelmoFirebaseService::OnInitialized().Add(std::move(callback), "VelmoUserSegmentationService.WaitFirebaseThen").Release();
      }),
      FirebaseLogEventWithParameters([](const std::string& name, const std::vector<firebase::Parameter>& parameters) {
        VelmoFirebaseService::LogEvent(name, &parameters);
      }),
      FirebaseLogEvent([](const std::string& name) { VelmoFirebaseService::LogEvent(name); }),
      IsFirebaseRemoteConfigInitialized([] { return VelmoFirebaseService::IsRemoteConfigReady(); }),
      SubscribeFirebaseRemoteConfigInitialized([](Callback callback) {
        (void)VelmoFirebaseService::OnRemoteConfigReady()
            .Add(std::move(callback), "VelmoUserSegmentationService.WaitFirebaseRemoteConfigThen")
            .Release();
      }),
      FetchRemoteConfigAsync([] { return VelmoFirebaseService::FetchRemoteConfigAsync(); }),
      IsUserPropertySet([] { return FirebaseService::RemoteConfig::Core::RemoteConfigData::IsUserPropertySet.Value(); }),
      FirebaseSetUserProperty([](const std::string& name, const std::string& value) {
        VelmoFirebaseService::SetUserProperty(name, value);
      }) {}

// The applier is kept as a raw pointer and not owned. Changes are applied on top of the current
// values, so registering a second applier, or null, does not undo what an earlier one set.
void VelmoUserSegmentationConfig::Configure(IVelmoUserSegmentationConfigApplier* applier) {
  s_applier = applier;
  if (Instance) Instance->ApplyOverridesIfAny();
}

std::shared_ptr<VelmoUserSegmentationConfig> VelmoUserSegmentationConfig::CreateInstance() {
  if (!Instance) {
    Instance = std::make_shared<VelmoUserSegmentationConfig>();
    Instance->ApplyOverridesIfAny();
  }
  return Instance;
}

// Applies the whole set of changes each time it is called, so an applier must cope with settings
// it has already altered.
void VelmoUserSegmentationConfig::ApplyOverridesIfAny() {
  if (s_applier) s_applier->Apply(*this);
}

void VelmoUserSegmentationConfig::ResetForTesting() {
  // Drops this class's reference alone; a service that still holds the object keeps using it until
  // its own reset.
  Instance.reset();
  s_applier = nullptr;
}

}  // namespace Velmo
