#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/FirebaseService/AnyValue.h"
#include "Runtime/Initialization/InitializationResult.h"
#include "Runtime/Initialization/SdkInitResult.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Test/LogMessage.h"
#include "platform/admediation/AdInfo.h"
#include "platform/admediation/ErrorInfo.h"
#include "platform/adnetwork/AdError.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/ResponseInfo.h"
#include "platform/analytics/Parameter.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

namespace Velmo::Test {

class AdLogMessage;

// The QA entry points of the service runtime: each turns one event (a start-up step, an SDK's
// start, an ad load, show or payment, an analytics event, a consent result, a remote-config
// fetch, an engine error, the app's pause and health) into one QA record and hands it to the
// delivery service. Entry points that build records only on request return at once, building
// nothing and touching no state, while QA logging is off. Callable from any thread: a record
// is built on the caller's thread and moved to the main thread by delivery.
class VelmoLoggingCollector {
 public:
  using Pairs = std::vector<std::pair<std::string, FirebaseService::AnyValue>>;
  using Snapshot = LogValueMap;
  using Text = std::optional<std::string>;
  using SdkInitResult = ThirdPartyInitiator::SdkInitResult;
  using InitializationResult = ThirdPartyInitiator::InitializationResult;
  using SdkInitializationState = ThirdPartyInitiator::SdkInitializationState;

  static constexpr int MaxUniqueErrorsPerSession = 100;
  static constexpr int MaxStackTraceLength = 4000;
  static constexpr int StartupStallTimeoutMs = 30000;

  // Start-up. OnStartupBegin follows the run's steps and starts the stall watch;
  // OnStartupComplete marks the start-up finished even while QA logging is off.
  static void OnStartupBegin(const std::vector<std::string>& sdkIds);
  // Records finished steps only.
  static void LogStartupStep(const SdkInitResult& result);
  // After the stall time-out, records the steps that have not finished, unless start-up ended.
  static engine::Task<void> CheckStartupStalledAsync(std::vector<std::string> sdkIds);
  static void OnStartupComplete(const InitializationResult* result);
  static void LogRemoteConfigWaitTimeout(std::int32_t timeoutMs);
  static bool IsFinished(std::optional<SdkInitializationState> state);
  static void LogSdkInitSuccess(const std::string& sdkType);
  // Also writes the failure through the runtime logger.
  static void LogSdkInitFailure(const std::string& sdkType, const std::string& error);

  // Ads of the mediation SDK (mediation "max"). Missing SDK information leaves its fields none.
  static void LogMaxAdLoaded(const std::string& adType, const std::string& adUnitId, const admediation::AdInfo* adInfo);
  static void LogMaxAdLoadFailed(const std::string& adType, const std::string& adUnitId,
                                 const admediation::ErrorInfo* errorInfo);
  static void LogMaxAdShown(const std::string& adType, const std::string& adUnitId, const admediation::AdInfo* adInfo);
  static void LogMaxAdShowFailed(const std::string& adType, const std::string& adUnitId,
                                 const admediation::ErrorInfo* errorInfo, const admediation::AdInfo* adInfo);
  // Without an ad type, the type of the ad information's format.
  static void LogMaxAdRevenue(const std::string& adUnitId, const admediation::AdInfo* adInfo,
                              const Text& adType = std::nullopt);
  // "interstitial" for "INTER", "rewarded" for "REWARDED", else "banner".
  static std::string MaxAdType(const Text& adFormat);

  // Ads of the ad-network SDK, under the mediation the caller names.
  static void LogAdMobAdLoaded(const std::string& mediation, const std::string& adType, const std::string& adUnitId,
                               const adnetwork::ResponseInfo* responseInfo);
  static void LogAdMobAdLoadFailed(const std::string& mediation, const std::string& adType, const std::string& adUnitId,
                                   const adnetwork::AdError* error);
  static void LogAdLoadFailure(const std::string& mediation, const std::string& adType, const std::string& adUnitId,
                               const Text& errorCode, const Text& errorMessage);
  static void LogAdMobAdShown(const std::string& mediation, const std::string& adType, const std::string& adUnitId,
                              const adnetwork::ResponseInfo* responseInfo);
  static void LogAdMobAdShowFailed(const std::string& mediation, const std::string& adType, const std::string& adUnitId,
                                   const adnetwork::AdError* error);
  static void LogAdShowFailure(const std::string& mediation, const std::string& adType, const std::string& adUnitId,
                               const Text& errorCode, const Text& errorMessage);
  // Nothing without a paid value.
  static void LogAdMobAdRevenue(const std::string& mediation, const std::string& adType, const std::string& adUnitId,
                                const adnetwork::AdValue* adValue, const adnetwork::ResponseInfo* responseInfo);

  // Show requests and their results as the game sees them; block lists.
  static void LogAdShowRequested(const Text& mediation, const std::string& adType, const Text& blockReason);
  static void LogAdShowResult(const Text& mediation, const std::string& adType, bool shown);
  // Once per network, ad type and index until ResetAdBlockLogs.
  static void LogAdBlocked(const std::string& network, const std::string& adType, int adIndex,
                           const std::string& reason, const std::string& deviceModel, int ramMb);
  // Once until ResetAdBlockLogs.
  static void LogAdBlockConfigError(const std::string& error);
  static void ResetAdBlockLogs();

  // Analytics and consent. A later parameter with the same name replaces the earlier.
  static void LogAnalyticsEvent(const std::string& eventName, bool firebaseReady, const Pairs* parameters);
  static void LogAnalyticsEvent(const std::string& eventName, bool firebaseReady,
                                const std::vector<firebase::Parameter>* parameters);
  static void LogAnalyticsUserProperty(const std::string& name, const Text& value, bool firebaseReady);
  static void LogConsentResult(const std::string& outcome, const std::string& umpStatus, const std::string& gdprType,
                               bool canRequestAds, std::int64_t durationMs, const Text& error);

  // Error capture: while on, every engine error and exception line, but those of the QA
  // pipeline itself, becomes a record once per message and first stack line, up to a limit of
  // distinct errors. Switching it off forgets the errors seen.
  static void SetErrorCaptureEnabled(bool enabled);
  static void OnEngineLog(const Text& condition, const Text& stackTrace, engine::LogType type);

  // Remote-config snapshots: the values before and after each fetch.
  // Notes that the defaults are registered, so that switching QA on later can take a first
  // "before" snapshot.
  static void OnRemoteConfigDefaultsLoaded();
  static bool RemoteConfigDefaultsLoaded();
  // QA logging was switched on: keeps the current values as the next snapshot's "before" values.
  static void OnRemoteConfigLoggingEnabled();
  static void ResetRemoteConfigSnapshots();
  // The current value of every key, while QA logging is on.
  static std::optional<Snapshot> CaptureRemoteConfigSnapshot();
  // Without a before map, the values kept last are used.
  static void LogRemoteConfigSnapshot(const std::optional<Snapshot>& before, bool success);

  // Health, reported by the monitor whatever the gate says (the monitor lives only while on).
  static void LogHeartbeat(float fps);
  static void LogAppPaused();
  static void LogAppResumed(double pausedSeconds);
  static void SetMonitorEnabled(bool enabled);

  // Hands a built record to the delivery service.
  static void AddMessage(LogRecord message);

  // Privacy reports of builds with their own privacy logging; here they do nothing.
  static void FlushPendingPrivacyMessages();
  static void LogAttStatus(const Text& status, bool authorized, bool promptShown, const Text& reason);
  static void LogConsentState(const VelmoConsentState::Snapshot& consent);
  static void LogConsentSignal(const Text& sdk, const Text& signal,
                               const std::vector<std::pair<std::string, Text>>& fields);

  // A fresh process: nothing reported, nothing kept, capture and the step recorder off.
  static void ResetForTesting();

 private:
  // The ad facade's readings for the heartbeat; before an ad manager exists: no value, false,
  // false.
  struct AdFlags {
    std::optional<bool> interstitialLoaded;
    bool rewardedReady = false;
    bool bannerVisible = false;
  };
  static AdFlags HeartbeatAdFlags();

  static std::shared_ptr<AdLogMessage> NewMaxMessage(const std::string& adEventType, const std::string& adType,
                                                     const std::string& adUnitId, const admediation::AdInfo* adInfo);
  static Snapshot AllParameters();
  static LogValue ToLogValue(const FirebaseService::AnyValue& value);

  static inline std::mutex s_adBlockLock;
  static inline std::set<std::string> s_sentAdBlocks;
  static inline bool s_adBlockConfigErrorSent = false;

  static inline std::mutex s_errorLock;
  static inline std::set<std::string> s_sentErrors;

  static inline std::mutex s_remoteConfigSnapshotLock;
  static inline int s_nextRemoteConfigFetchNo = 0;
  static inline bool s_remoteConfigDefaultsLoaded = false;
  static inline std::optional<Snapshot> s_lastRemoteConfigValues;

  // Written by the start-up code, read by the stall watch after its wait.
  static inline std::atomic<bool> s_startupComplete{false};

  // The engine-log sink and the step recorder's subscription.
  static inline std::mutex s_hookLock;
  static inline int s_errorSink = 0;
  static inline engine::Subscription s_stepRecorder;
};

}  // namespace Velmo::Test
