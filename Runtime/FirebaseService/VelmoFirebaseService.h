#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/FirebaseService/AnyValue.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/FirebaseConfig.h"
#include "Runtime/FirebaseService/Services/FirebaseAnalyticsAdapter.h"
#include "Runtime/FirebaseService/Services/FirebaseEventKeys.h"
#include "Runtime/FirebaseService/Services/FirebaseRemoteConfigAdapter.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "platform/analytics/FirebaseApp.h"
#include "platform/analytics/Parameter.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"

namespace Velmo {

// The app's one entry point to the analytics and remote-configuration SDK. The start checks the
// device's dependencies, creates the analytics and remote-configuration adapters, keeps the
// SDK's consent mode in line with the consent state, raises OnInitialized, registers the
// defaults and runs the first fetch. Events and user properties sent before the start are
// dropped with a warning, never queued; each is also reported to QA. Its lines go to the engine
// log whatever the runtime's log level. Main thread; no operation throws to its caller.
class VelmoFirebaseService {
 public:
  using Event = engine::SubscriberList<>;
  using FetchEvent = engine::SubscriberList<bool>;
  using FailureEvent = engine::SubscriberList<const std::string&>;
  using Pairs = FirebaseService::Services::FirebaseAnalyticsAdapter::Pairs;
  using ValueMap = FirebaseService::Services::FirebaseAnalyticsAdapter::ValueMap;
  using FirebaseConfig = FirebaseService::RemoteConfig::Core::FirebaseConfig;

  // 1 once any fetch has succeeded on this device.
  static constexpr char RemoteConfigCachedKey[] = "velmo_remote_config_cached";
  // A dependency check that has not answered by then fails the start, so the start's caller is
  // answered and a later start can run; longer than the start-up step waits for it.
  static constexpr int DependencyCheckTimeoutSeconds = 150;

  // True when the start completed (or had completed before). Without options the defaults
  // apply.
  static engine::Task<bool> InitializeAsync(std::optional<FirebaseConfig> options = std::nullopt);
  // Sets the SDK's consent mode and collection switch from the snapshot and do-not-sell.
  static void ApplyAnalyticsConsent(const VelmoConsentState::SnapshotPtr& snapshot);
  // One fetch cycle: fetch and activate, the first success of the run against later ones, the
  // QA snapshots around it and the events. True when the fetch succeeded.
  static engine::Task<bool> FetchRemoteConfigAsync();
  // True at once when a configuration is at hand (this run's or an earlier run's), else when the
  // first fetch succeeds within timeoutMs.
  static engine::Task<bool> WaitForFirstRemoteConfigAsync(std::int32_t timeoutMs);

  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const Pairs& parameters);
  static void LogEvent(FirebaseService::Services::FirebaseEventKeys eventKey, const Pairs& parameters);
  static void LogEvent(const std::string& eventName, const ValueMap& parameters);
  // Ready-made SDK parameters; none sends the event without parameters.
  static void LogEvent(const std::string& eventName, const std::vector<firebase::Parameter>* parameters);
  static void SetUserProperty(const std::string& propertyName, const std::optional<std::string>& value);

  static bool IsInitialized() { return s_isInitialized; }
  static bool IsRemoteConfigReady() { return s_isRemoteConfigReady; }
  static bool HasCachedRemoteConfig();
  static firebase::FirebaseApp* App() { return s_app; }
  static const FirebaseConfig& Config() { return s_config; }
  static FirebaseService::Services::FirebaseRemoteConfigAdapter* RemoteConfigAdapter() {
    return s_remoteConfigAdapter.get();
  }
  static std::map<std::string, FirebaseService::AnyValue>& AdditionalParameters() {
    return FirebaseService::Services::FirebaseRemoteConfigAdapter::AdditionalParameters();
  }

  // Raised once, when the SDK is usable and both adapters exist; not replayed to later
  // subscribers, so a late waiter reads IsInitialized first.
  static Event& OnInitialized() { return onInitialized_; }
  static FailureEvent& OnInitializationFailed() { return onInitializationFailed_; }
  // Raised once, by the first successful fetch of the run; every later successful fetch raises
  // OnRemoteConfigUpdated instead.
  static Event& OnRemoteConfigReady() { return onRemoteConfigReady_; }
  static Event& OnRemoteConfigUpdated() { return onRemoteConfigUpdated_; }
  // Raised at the end of every fetch attempt that started, with its result.
  static FetchEvent& OnRemoteConfigFetchCompleted() { return onRemoteConfigFetchCompleted_; }

  static void MarkRemoteConfigAsCached();
  // The per-run value cache, emptied by every successful fetch.
  template <class T>
  static void SetCachedValue(const std::string& key, T value) {
    s_cachedRemoteConfigValues[key] = std::move(value);
  }
  // False, and T's zero value, unless the key holds a value of type T.
  template <class T>
  static bool TryGetCachedValue(const std::string& key, T& value) {
    auto entry = s_cachedRemoteConfigValues.find(key);
    if (entry != s_cachedRemoteConfigValues.end())
      if (const T* held = std::any_cast<T>(&entry->second)) {
        value = *held;
        return true;
      }
    value = T{};
    return false;
  }
  static void ClearCache();

  // The work of the start-up steps "Firebase" and "RemoteConfig", for the start-up sequence's
  // step list. "Firebase" starts the service and is true exactly when OnInitialized was raised;
  // its first fetch is bounded by the SDK's own fetch time-out. "RemoteConfig" waits at most
  // 5,000 ms for the first remote configuration, reports a time-out to QA and is always true.
  static engine::Task<bool> FirebaseStepAsync();
  static engine::Task<bool> RemoteConfigStepAsync();
  static constexpr std::int32_t FirstRemoteConfigWaitMs = 5000;

  // Back to the state of a fresh process (tests).
  static void ResetForTesting();

 private:
  inline static Event onInitialized_;
  inline static FailureEvent onInitializationFailed_;
  inline static Event onRemoteConfigReady_;
  inline static Event onRemoteConfigUpdated_;
  inline static FetchEvent onRemoteConfigFetchCompleted_;

  static bool s_isInitializing;
  static bool s_isInitialized;
  static bool s_isRemoteConfigReady;
  static firebase::FirebaseApp* s_app;
  static FirebaseConfig s_config;
  static std::unique_ptr<FirebaseService::Services::FirebaseRemoteConfigAdapter> s_remoteConfigAdapter;
  static std::unique_ptr<FirebaseService::Services::FirebaseAnalyticsAdapter> s_analyticsAdapter;
  static std::map<std::string, std::any> s_cachedRemoteConfigValues;
  static VelmoConsentState::ConsentEvent::Id s_consentSubscription;
  static engine::Subscription s_doNotSellSubscription;
};

}  // namespace Velmo
