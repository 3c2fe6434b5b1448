#pragma once
#include <memory>

#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/MediationType.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigParameter.h"

namespace Velmo::AdService::Core {

class VelmoAdSettings;

// Picks the one mediation strategy of the process by the settings and keeps it. The strategies
// are single instances of their own, so what it hands out and their accessors always agree.
// Main thread.
class AdMediationFactory {
 public:
  // The strategy held so far; otherwise the one the settings ask for, kept from then on. Without
  // settings nothing is kept, so a later call tries again.
  static AbstractAdMediation* GetAdManager(const std::shared_ptr<const VelmoAdSettings>& settings);
  static AbstractAdMediation* CreatePlatformSpecificAdManager(const std::shared_ptr<const VelmoAdSettings>& settings);
  // The same choice by the type alone, neither logged nor kept.
  static AbstractAdMediation* CreateAdManager(MediationType mediationType);

  // Whether the CloudX mediation is switched on remotely; declared for the remote settings, read
  // by nothing here.
  static const FirebaseService::RemoteConfig::Core::RemoteConfigParameter<bool>& s_isCloudXActive();

  // Forgets the strategy held, as a new process would.
  static void ResetForTesting() { _instance = nullptr; }

 private:
  static inline AbstractAdMediation* _instance = nullptr;
};

}  // namespace Velmo::AdService::Core
