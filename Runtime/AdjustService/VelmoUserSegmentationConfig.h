#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/AdjustService/IVelmoUserSegmentationConfigApplier.h"
#include "platform/analytics/Parameter.h"
#include "platform/engine/Task.h"

namespace Velmo {

// The user segmentation's settings and the hooks through which it reaches the analytics
// service; every member is public so the game's applier can change it. The defaults reach
// VelmoFirebaseService.
class VelmoUserSegmentationConfig {
 public:
  using Callback = std::function<void()>;

  VelmoUserSegmentationConfig();

  std::string AdjustAttributionLoggedPPKey = "AttributionLogged";
  std::function<bool()> IsFirebaseInitialized;
  std::function<void(Callback)> SubscribeFirebaseInitialized;
  std::function<void(const std::string&, const std::vector<firebase::Parameter>&)> FirebaseLogEventWithParameters;
  std::function<void(const std::string&)> FirebaseLogEvent;
  std::string AttributionCustomEventNamePrefix = "c_adj_";
  std::string AttributionParametricEventName = "c_adjust_attribution";
  std::function<bool()> IsFirebaseRemoteConfigInitialized;
  std::function<void(Callback)> SubscribeFirebaseRemoteConfigInitialized;
  std::function<engine::Task<bool>()> FetchRemoteConfigAsync;
  std::function<bool()> IsUserPropertySet;
  std::function<void(const std::string&, const std::string&)> FirebaseSetUserProperty;
  std::string UserNetworkPropertyKey = "user_network";
  std::string UserCampaignPropertyKey = "user_campaign";

  // Registers the game's applier (a scene component that outlives the start-up); applied at
  // once when the settings already exist.
  static void Configure(IVelmoUserSegmentationConfigApplier* applier);
  // The one settings object, made with the defaults and the applier's changes on first call.
  static std::shared_ptr<VelmoUserSegmentationConfig> CreateInstance();
  static std::shared_ptr<VelmoUserSegmentationConfig> Instance;
  void ApplyOverridesIfAny();

  // Back to the state of a fresh process (tests).
  static void ResetForTesting();

 private:
  static IVelmoUserSegmentationConfigApplier* s_applier;
};

}  // namespace Velmo
