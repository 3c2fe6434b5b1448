#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Privacy/VelmoGdprType.h"
#include "Runtime/Utilities/PersistentSingleton.h"
#include "platform/consent/ConsentRequestParameters.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/SubscriberList.h"

namespace Velmo {

// The consent manager: the consent flow of the consent-form SDK once at start-up (ending the
// consent start-up step), timed retries and focus re-checks while ads may not be requested, and
// the privacy-options form. The SDK may answer on any thread: the once-flag and the start time
// are atomics and everything after them is posted to the main thread. It also owns the
// do-not-sell signal that the ad layer, the analytics consent mode and the attribution adapter
// read: the GPP US opt-out of the current consent state when it has one, else the preference
// older versions stored. One persistent scene object.
class VelmoGdprManager final : public Utilities::PersistentSingleton<VelmoGdprManager> {
 public:
  using DoNotSellEvent = engine::SubscriberList<bool>;
  using InitializedEvent = engine::SubscriberList<>;

  static constexpr char kObjectName[] = "VelmoGdprManager";
  static constexpr consent::DebugGeography TestDebugGeography = consent::DebugGeography::EEA;
  static constexpr int RetryIntervalSeconds = 30;
  static constexpr int MaxTimedRetries = 10;
  // A retry whose SDK answer has not come by then ends as an update error, so the next one can run.
  static constexpr int RetryTimeoutSeconds = 60;
  // A privacy-options form whose dismissal has not come by then no longer holds retries back.
  static constexpr int PrivacyFormTimeoutSeconds = 600;
  static const std::vector<std::string>& TestDeviceHashedIds();

  // The live manager, or a new persistent "VelmoGdprManager" object holding one.
  static VelmoGdprManager& Instance();
  // Starts the first flow; the action runs once on the main thread when it has ended.
  void Init(std::function<void()> initAdManager);
  // Ends a first flow whose SDK answer did not come in time as an update error with the reason:
  // the line, the publication, the retries and the action follow; the late answer does nothing.
  // Nothing happens once the flow has ended. Main thread.
  void EndFirstFlowUnanswered(const std::string& reason);
  static bool IsInitialized();
  // Runs the action at once when already initialized (an empty handle), else keeps it until
  // then, while the handle lives.
  static engine::Subscription SubscribeOnInitialize(std::function<void()> action, std::string label = {});
  static bool CanRequestAds();
  static bool IsUmpPrivacyOptionsEntryPointNeeded();
  static VelmoGdprType GetGdprType();
  static void ShowPrivacyOptionsForm();
  static bool IsPrivacyFormOpen() { return s_privacyFormOpen; }
  // Marks the first flow as ended and starts the retry routine when ads may not be requested.
  void ScheduleRetryIfNeeded();
  // A retry routine is waiting for its next tick or an attempt is running.
  bool IsRetryPending() const { return (_retryLoop && _retryLoop->IsRunning()) || _retryInProgress; }
  static std::string SessionSummary();
  static consent::ConsentRequestParameters BuildConsentRequest();

  void OnApplicationFocus(bool focus) override;

  // Back to a fresh process: the flow's statics (tests).
  static void ResetForTesting();

  static constexpr char LEGACY_DO_NOT_SELL_KEY[] = "com.velmogdpr.doNotSell";

  // Any thread.
  static bool IsDoNotSell();
  // The stored legacy preference (1 = do not sell), read once and cached.
  static bool LegacyDoNotSell();
  // Deletes the legacy preference once the GPP string answers the question itself.
  static void RetireLegacyDoNotSellIfAnswered();
  // Announces the effective value when it differs from the one last announced.
  static void RaiseDoNotSellIfChanged();
  // Once per process: takes the present value as announced and follows every consent publication.
  static void SubscribeDoNotSellSync();
  // Raised only on a change and only through a consent publication, with the new value.
  // Subscribers pass a label ("Type.Method") that names them when they throw.
  static DoNotSellEvent& DoNotSellChanged();

  // Back to the state of a fresh process (tests).
  static void ResetDoNotSellForTesting();

 private:
  void OnConsentInfoUpdated(std::optional<std::string> error);
  // Ends the first flow once; false when it had ended already.
  bool InitAdManager(const std::string& outcome, std::optional<std::string> error = std::nullopt);
  // Asks the SDK for the consent form; `answered` runs with its answer. The form counts as open
  // until then, and retries wait for it.
  void LoadAndShowConsentForm(std::function<void(std::optional<std::string>)> answered);
  // A form answered after its flow or attempt had ended: the player's choices are on the device.
  void TakeLateFormAnswer();
  bool ConsentFormHoldsRetries() const;
  void LogConsentResult(const std::string& outcome, std::optional<std::string> error);
  // Ads may not be requested yet, or no publication has known the consent.
  static bool NeedsRetry();
  engine::Routine RetryRoutine();
  bool CanRetryNow() const;
  void RetryConsentFlow();
  // Ends retry attempt `attempt` once: a later answer of it, or of an earlier one, is ignored.
  bool FinishRetry(int attempt, const std::string& outcome, std::optional<std::string> error = std::nullopt);
  engine::Routine RetryTimeoutRoutine(int attempt);
  void CompleteFirstFlow();
  static void ShowPrivacyOptionsFormLoaded();
  // Closes privacy-options form `shown` on the main thread, when it is still the open one.
  static void ClosePrivacyOptionsForm(int shown);
  // Runs the member on the main thread while this manager still lives.
  void Post(std::function<void(VelmoGdprManager&)> action);
  bool IsEditor() const;

  std::atomic<bool> _isInitAdManagerCalled{false};
  // The first flow was ended by the start-up's time-out, not by an answer.
  std::atomic<bool> _firstFlowEndedUnanswered{false};
  // Consent forms asked for and answered (any thread); the main thread notes when it first saw
  // one open.
  std::atomic<int> _consentFormsAsked{0};
  std::atomic<int> _consentFormsAnswered{0};
  mutable std::optional<double> _consentFormSeenOpenAt;
  std::function<void()> _initAdManager;
  std::atomic<std::int64_t> _initStartTimestamp{0};
  bool _needsRetry = false;
  bool _retryInProgress = false;
  // Retry attempts started, and the number of the last one that ended; any thread.
  std::atomic<int> _retryAttempt{0};
  std::atomic<int> _retryEnded{0};
  std::optional<engine::RoutineHandle> _retryTimeout;
  std::optional<engine::RoutineHandle> _retryLoop;
  bool _startupFlowDone = false;
  double _lastAttemptRealtime = -std::numeric_limits<double>::infinity();

  static std::atomic<bool> s_isInitialized;
  static std::atomic<bool> s_privacyFormOpen;
  // Privacy-options forms shown; the open flag belongs to the last one. Main thread.
  static int s_privacyFormShown;
  static uint64_t s_privacyFormTimer;
  static InitializedEvent& OnInitialized();

  static std::mutex s_doNotSellMutex;
  static std::optional<bool> s_isDoNotSell;
  static std::optional<bool> s_lastRaisedDoNotSell;
  static bool s_doNotSellSyncSubscribed;
};

}  // namespace Velmo
