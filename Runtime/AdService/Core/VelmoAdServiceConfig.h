#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/IVelmoAdServiceConfigApplier.h"
#include "platform/analytics/Parameter.h"
#include "platform/engine/UiColor.h"

namespace Velmo::AdService::Core {

// What the game may decide about ads, with defaults: the banner's place and background, the
// game's rule getters, the do-not-sell flag, the block-list documents and the app-open rules.
// The remote-configuration getters read the current value at each call; cmpDoNotSell is read
// once, when the object is made. Every member is public so the game's applier can change it.
// Main thread.
class VelmoAdServiceConfig {
 public:
  using EventWithParameters = std::function<void(const std::string&, const std::vector<firebase::Parameter>&)>;
  using BoolGetter = std::function<bool()>;
  using IntGetter = std::function<std::int32_t()>;

  VelmoAdServiceConfig();

  std::function<std::string()> AdBlockerDeviceJsonGetter;
  std::function<std::string()> AdBlockerRamJsonGetter;
  EventWithParameters AdBlockerLogFirebaseEventAction;
  AbstractAdMediation::BannerPosition bannerPosition = AbstractAdMediation::BannerPosition::BottomCenter;
  engine::UiColor bannerBackgroundColor{1, 1, 1, 0};
  // Absent rule getters allow; an absent interval means no cooldown.
  BoolGetter shouldLoadBannerViewGetter;
  BoolGetter shouldShowBannerViewGetter;
  BoolGetter shouldLoadInterstitialGetter;
  BoolGetter shouldShowInterstitialGetter;
  IntGetter interstitialShowIntervalGetter;
  std::function<void(bool)> audioMuteAction;
  bool cmpDoNotSell;
  BoolGetter AppOpenAdShouldShowGetter;
  BoolGetter AppOpenAdShouldShowOnStartGetter;
  BoolGetter AppOpenAdShouldShowOnResumeGetter;
  IntGetter AppOpenAdSonStartShowIntervalInHoursGetter;
  IntGetter AppOpenAdOnResumeShowIntervalInSecondGetter;
  IntGetter AppOpenAdSafeExistIntervalInSecondGetter;
  std::function<void(const std::string&)> AppOpenAdSLogFirebaseEventAction;

  // Registers the game's applier (a scene component that outlives the start-up), replacing an
  // earlier one; applied at once when the configuration already exists.
  static void Configure(IVelmoAdServiceConfigApplier* applier);
  // The one configuration: made with the defaults and the applier's changes on the first call;
  // later calls give it back and apply nothing.
  static VelmoAdServiceConfig& CreateInstance();
  // Null until CreateInstance.
  static VelmoAdServiceConfig* Instance() { return s_instance.get(); }

  // Back to the state of a fresh process (tests).
  static void ResetForTesting();

 private:
  void ApplyOverridesIfAny();
  static inline std::unique_ptr<VelmoAdServiceConfig> s_instance;
  static inline IVelmoAdServiceConfigApplier* s_applier = nullptr;
};

}  // namespace Velmo::AdService::Core
