/*
 * Turns the ad settings into one mediation object and remembers it for later callers. GetAdManager
 * checks the held pointer first, then goes through the null check and the Android choice in the
 * settings down to the selection by type.
 */
#include "Runtime/AdService/Core/AdMediationFactory.h"

#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::AdService::Core {

const FirebaseService::RemoteConfig::Core::RemoteConfigParameter<bool>& AdMediationFactory::s_isCloudXActive() {
  // Built on the first call and shared by reference afterwards.
  static const FirebaseService::RemoteConfig::Core::RemoteConfigParameter<bool> parameter("rc_is_cloudx_active", false,
                                                                                          false);
  return parameter;
}

AbstractAdMediation* AdMediationFactory::GetAdManager(const std::shared_ptr<const VelmoAdSettings>& settings) {
  // Once a strategy is held the settings are not looked at, so different or null settings change
  // nothing.
  if (_instance) return _instance;
  _instance = CreatePlatformSpecificAdManager(settings);
  return _instance;
}

AbstractAdMediation* AdMediationFactory::CreatePlatformSpecificAdManager(
    const std::shared_ptr<const VelmoAdSettings>& settings) {
  if (!settings) {
    engine::EngineLog::Error("VelmoAdSettings cannot be null!");
    return nullptr;
  }
  engine::EngineLog::Info("Setting Selected AdManager for Android platform");
  return CreateAdManager(settings->AndroidMediation());
}

AbstractAdMediation* AdMediationFactory::CreateAdManager(MediationType mediationType) {
  if (mediationType == MediationType::AdmobMediation) return &Mediation::AdmobOnlyAdMediation::Instance();
  // Everything but AdmobMediation lands here, including CloudXMaxAdmobMediation and numbers
  // outside the enum.
  return &Mediation::MaxAdmobAdMediation::Instance();
}

}  // namespace Velmo::AdService::Core
