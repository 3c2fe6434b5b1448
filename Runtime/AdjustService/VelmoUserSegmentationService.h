#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "platform/analytics/Parameter.h"
#include "platform/engine/Task.h"

namespace Velmo {

// Turns the install's attribution into analytics data once per install: the network and
// campaign user properties, a custom event named after the network and one event carrying the
// whole attribution; then refetches the remote configuration until its flag says the
// properties arrived. Every later attribution change is reported as an event. Main thread.
class VelmoUserSegmentationService {
 public:
  static constexpr char AdjustPpKeyAttributionLogged[] = "AttributionLogged";
  static constexpr std::size_t MaxFirebaseUserPropertyValueLength = 36;
  static constexpr std::size_t MaxFirebaseEventNameLength = 40;
  static constexpr std::size_t MaxFirebaseEventParameterValueLength = 100;
  static constexpr int MaxRemoteConfigFetches = 5;

  static void Init(std::shared_ptr<VelmoUserSegmentationConfig> config);
  static bool IsAttributionLoggedToFirebase();
  static void SetAttributionLogged(bool value);
  static void WaitFirebaseThen(std::function<void()> callback);
  static void WaitFirebaseRemoteConfigThen(std::function<void()> callback);
  static void SendFirebaseEventAndUserProperty(const AdjustAdapter::Attribution& attribution);
  static std::vector<firebase::Parameter> GetAttributionParameters(const AdjustAdapter::Attribution& attribution,
                                                                   const std::string& oldNetwork,
                                                                   const std::string& oldCampaign,
                                                                   const std::string& oldTrackerName);
  static firebase::Parameter CreateAttributionParameter(const std::string& name, const std::string& value);
  // Cut to the first `maximum` characters (code points) when longer.
  static std::string TruncateForFirebase(const std::string& text, std::size_t maximum);
  static void CheckUserPropertyIsSet();
  static void OnFirebaseRemoteConfigReady();
  static engine::Task<void> TryFetchWithRetryAsync(int maxRetry);

  // Back to the state of a fresh process (tests).
  static void ResetForTesting();

 private:
  static void OnAttributionReceived(const AdjustAdapter::Attribution& attribution);
  static void OnAttributionChanged(const AdjustAdapter::Attribution& attribution);
  static void WaitThen(const std::function<bool()>& isReady, const std::function<void(std::function<void()>)>& subscribe,
                       std::function<void()> callback, const char* warning);

  static std::shared_ptr<VelmoUserSegmentationConfig> _config;
  static bool _isFirstSession;
  static engine::Subscription s_changedSubscription, s_fetchedSubscription;
};

}  // namespace Velmo
