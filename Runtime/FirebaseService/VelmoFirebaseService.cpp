/*
 * Starts Firebase once per process and routes events, user properties, consent and
 * remote-configuration fetches to the two adapters it owns. The state is static, and
 * s_isInitialized is the gate: it is set only when both adapters exist, and the sending methods
 * test it before they use one. A start runs from the dependency check through the adapters, the
 * consent subscriptions and OnInitialized to the defaults and the first fetch. The first
 * successful fetch sets the ready flag and a stored mark, either of which lets later waits return
 * at once.
 */
#include "Runtime/FirebaseService/VelmoFirebaseService.h"

#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ErrorText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/TimeoutException.h"
#include "platform/engine/WithTimeout.h"

namespace Velmo {

using engine::EngineLog;
using FirebaseService::Services::FirebaseAnalyticsAdapter;
using FirebaseService::Services::FirebaseEventKeys;
using FirebaseService::Services::FirebaseRemoteConfigAdapter;
using Test::VelmoLoggingCollector;
using Utilities::ErrorText;

bool VelmoFirebaseService::s_isInitializing = false;
// Set before the defaults are registered, so true means that events can be sent, not that remote
// configuration is ready.
bool VelmoFirebaseService::s_isInitialized = false;
bool VelmoFirebaseService::s_isRemoteConfigReady = false;
firebase::FirebaseApp* VelmoFirebaseService::s_app = nullptr;
VelmoFirebaseService::FirebaseConfig VelmoFirebaseService::s_config;
std::unique_ptr<FirebaseRemoteConfigAdapter> VelmoFirebaseService::s_remoteConfigAdapter;
std::unique_ptr<FirebaseAnalyticsAdapter> VelmoFirebaseService::s_analyticsAdapter;
std::map<std::string, std::any> VelmoFirebaseService::s_cachedRemoteConfigValues;
// Zero stands for no subscription.
VelmoConsentState::ConsentEvent::Id VelmoFirebaseService::s_consentSubscription = 0;
engine::Subscription VelmoFirebaseService::s_doNotSellSubscription;

namespace {

// Raises the event; a subscriber that throws ends the raise and the failure goes to the raiser,
// whose step it fails.
void RaiseOrThrow(const VelmoFirebaseService::Event& event) {
  // The bare throw passes on the exception being handled, so this relies on RaiseEach calling it
  // from within its catch block; with no exception in flight it would terminate the process.
  event.RaiseEach([](const std::string&, const std::string&) { throw; });
}

// Asked by the overloads that would otherwise build a name or copy a map just for the QA report.
bool QaEnabled() { return Test::LogDeliveryService::LogDeliveryServiceEnabled.load(); }

void WarnNotInitialized(const std::string& what, const std::string& name) {
  EngineLog::Warning("Cannot " + what + " '" + name + "' - Firebase not initialized");
}

}  // namespace

engine::Task<bool> VelmoFirebaseService::InitializeAsync(std::optional<FirebaseConfig> options) {
  if (s_isInitialized) {
    EngineLog::Warning("[FirebaseCore] Already initialized");
    co_return true;
  }
  // A second caller is not joined to the running start; it gets false at once, while the first may
  // still succeed.
  if (s_isInitializing) {
    EngineLog::Warning("[FirebaseCore] Initialization already in progress");
    co_return false;
  }
  s_isInitializing = true;
  // Stored before the adapters exist, as the remote-configuration adapter reads its cache
  // expiration from here.
  s_config = options.value_or(FirebaseConfig::Default());

  std::exception_ptr failure;
  try {
    EngineLog::Info("[FirebaseCore] Initializing Firebase...");
    engine::TimeoutOptions bound;
    bound.base = engine::TimeBase::Real;
    // Replaces the plain time-out error, so that the failure text built in the common failure path
    // says which wait ran out, here the dependency check after 150 s.
    bound.error = [] {
      return std::make_exception_ptr(engine::TimeoutException(
          "dependency check not answered within " + std::to_string(DependencyCheckTimeoutSeconds) + " s"));
    };
    const firebase::DependencyStatus status = co_await engine::WithTimeout(
        firebase::FirebaseApp::CheckAndFixDependenciesAsync(), std::chrono::seconds(DependencyCheckTimeoutSeconds),
        std::move(bound));
    if (status != firebase::DependencyStatus::Available) {
      const std::string text = std::string("Could not resolve Firebase dependencies: ") + firebase::ToString(status);
      EngineLog::Error(text);
      VelmoLoggingCollector::LogSdkInitFailure("firebase", text);
      OnInitializationFailed().RaiseEach(engine::LogSubscriberFailure("[FirebaseCore] OnInitializationFailed subscriber failed: "), text);
      s_isInitializing = false;
      co_return false;
    }
    s_app = firebase::FirebaseApp::DefaultInstance();
    EngineLog::Info("✅ [FirebaseCore] Firebase initialized successfully");

    // Both adapters must exist before the flag below is set: the LogEvent overloads and
    // SetUserProperty check only the flag and then use the pointer.
    s_remoteConfigAdapter = std::make_unique<FirebaseRemoteConfigAdapter>();
    s_analyticsAdapter = std::make_unique<FirebaseAnalyticsAdapter>();
    s_isInitialized = true;
    s_isInitializing = false;

    // Both subscriptions are in place before OnInitialized is raised, so a consent change made by
    // one of its subscribers already finds the handler.
    s_consentSubscription = VelmoConsentState::Subscribe(&VelmoFirebaseService::ApplyAnalyticsConsent,
                                                         "VelmoFirebaseService.ApplyAnalyticsConsent");
    s_doNotSellSubscription = VelmoGdprManager::DoNotSellChanged().Add(
        [](bool) {
          // The event's argument is ignored because ApplyAnalyticsConsent reads the do-not-sell
          // state itself. While consent is unknown there is no decision to combine it with, so
          // nothing is applied.
          if (VelmoConsentState::IsKnown()) ApplyAnalyticsConsent(VelmoConsentState::Current());
        },
        "VelmoFirebaseService.OnDoNotSellChanged");

    // A subscriber that throws sends the start to the failure path, and neither the defaults nor
    // the first fetch are then reached.
    RaiseOrThrow(OnInitialized());
    VelmoLoggingCollector::LogSdkInitSuccess("firebase");

    // Comes before the fetch because the adapter refuses to fetch without registered defaults.
    co_await s_remoteConfigAdapter->InitializeAsync();
    VelmoLoggingCollector::OnRemoteConfigDefaultsLoaded();
    (void)co_await FetchRemoteConfigAsync();
    // The outcome of the first fetch is not part of the answer: offline, the start still succeeds
    // and the app runs on its defaults.
    co_return true;
  } catch (...) {
    failure = std::current_exception();
  }

  // Cleared before the subscribers hear of the failure, so one of them can start again at once. If
  // the throw came after s_isInitialized was set, for example from an invalid additional
  // parameter, the call returns false but the service stays initialized and keeps sending events.
  s_isInitializing = false;
  const std::string text = "Firebase initialization failed: " + engine::ExceptionMessage(failure);
  EngineLog::Error("[FirebaseCore] " + text + "\n" + ErrorText::Full(failure));
  OnInitializationFailed().RaiseEach(engine::LogSubscriberFailure("[FirebaseCore] OnInitializationFailed subscriber failed: "), text);
  VelmoLoggingCollector::LogSdkInitFailure("firebase", text);
  co_return false;
}

void VelmoFirebaseService::ApplyAnalyticsConsent(const VelmoConsentState::SnapshotPtr& snapshot) {
  try {
    // Do-not-sell only narrows the consent. With everything allowed and do-not-sell on, ad user
    // data and personalization are refused, while analytics and ad storage still follow the
    // snapshot.
    const bool doNotSell = VelmoGdprManager::IsDoNotSell();
    if (s_analyticsAdapter)
      s_analyticsAdapter->SetConsent(snapshot->AnalyticsAllowed(), snapshot->AdStorageAllowed(),
                                     snapshot->AdUserDataAllowed() && !doNotSell,
                                     snapshot->AdPersonalizationAllowed() && !doNotSell);
    // Comes after the consent mode, so collection is not switched on under the previous mode; if
    // setting the mode throws, the switch stays as it was.
    if (s_analyticsAdapter) s_analyticsAdapter->SetCollectionEnabled(snapshot->AnalyticsAllowed());
  } catch (...) {
    // The adapter passes consent failures on, and they end here so that they do not reach whoever
    // changed the consent.
    EngineLog::Error("[FirebaseCore] Applying analytics consent failed: " + ErrorText::Full(std::current_exception()));
  }
}

engine::Task<bool> VelmoFirebaseService::FetchRemoteConfigAsync() {
  if (!s_isInitialized) {
    EngineLog::Error("[FirebaseCore] Not initialized! Call InitializeAsync() first.");
    co_return false;
  }
  bool success = false;
  std::optional<VelmoLoggingCollector::Snapshot> before;
  // Without registered defaults no QA snapshot is taken for this fetch.
  bool snapshotLogged = !(s_remoteConfigAdapter && s_remoteConfigAdapter->IsInitialized());

  std::exception_ptr failure;
  try {
    // Taken before the fetch, since a successful one activates new values and the old ones could
    // no longer be compared.
    if (!snapshotLogged) before = VelmoLoggingCollector::CaptureRemoteConfigSnapshot();
    success = co_await s_remoteConfigAdapter->FetchAsync();
    if (!snapshotLogged) {
      VelmoLoggingCollector::LogRemoteConfigSnapshot(before, success);
      // Marks the report as done, so that a subscriber throwing further down does not cause a
      // second one after the catch. If the fetch itself throws, this is not reached and the report
      // is made there with false.
      snapshotLogged = true;
    }
    if (success) {
      if (!s_isRemoteConfigReady) {
        // The flag and the stored mark are set before the event, so subscribers that ask already
        // see the configuration as ready. They also stay set when a subscriber throws, and the
        // next successful fetch then raises OnRemoteConfigUpdated.
        s_isRemoteConfigReady = true;
        MarkRemoteConfigAsCached();
        RaiseOrThrow(OnRemoteConfigReady());
        VelmoLoggingCollector::LogSdkInitSuccess("firebase_remote_config");
        EngineLog::Info("🎉 [FirebaseCore] Remote Config ready!");
      } else {
        RaiseOrThrow(OnRemoteConfigUpdated());
        EngineLog::Info("🔄 [FirebaseCore] Remote Config updated!");
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    EngineLog::Error("[FirebaseCore] Failed to fetch Remote Config: " + ErrorText::Full(failure));
    // Also covers a throw from a ready or updated subscriber, which turns a successful fetch into
    // false.
    success = false;
  }
  if (!snapshotLogged) VelmoLoggingCollector::LogRemoteConfigSnapshot(before, false);
  // Subscriber failures are only logged here, so they cannot change the result that is returned.
  OnRemoteConfigFetchCompleted().RaiseEach(
      engine::LogSubscriberFailure("[FirebaseCore] OnRemoteConfigFetchCompleted subscriber failed: "), success);
  co_return success;
}

engine::Task<bool> VelmoFirebaseService::WaitForFirstRemoteConfigAsync(std::int32_t timeoutMs) {
  // A mark stored by an earlier run is enough, so only a device without any successful fetch so
  // far has to wait.
  if (s_isRemoteConfigReady || HasCachedRemoteConfig()) co_return true;

  engine::TaskCompletionSource<bool> arrived;
  // The handler goes with this handle, on every path out of the wait.
  const engine::Subscription handler = OnRemoteConfigReady().Add(
      [arrived]() mutable { arrived.TrySetResult(true); }, "VelmoFirebaseService.WaitForFirstRemoteConfigAsync");

  // Asked again once the handler is in place, because the event is not replayed to late
  // subscribers.
  if (s_isRemoteConfigReady) co_return true;

  bool arrivedInTime = true;
  // Only the time-out is turned into an answer; any other exception goes on to the caller.
  try {
    (void)co_await engine::WithTimeout(arrived.GetTask(), std::chrono::milliseconds(timeoutMs), engine::TimeBase::Real);
  } catch (const engine::TimeoutException&) {
    arrivedInTime = false;
  }
  // The completion's own wait ends too, so nothing of this wait stays behind.
  arrived.TrySetResult(false);

  // Decided by the local flag, not by the task, which the line above completes on a time-out as
  // well.
  if (arrivedInTime) {
    EngineLog::Info("[FirebaseCore] Remote Config arrived before the startup wait elapsed.");
    co_return true;
  }
  EngineLog::Info("[FirebaseCore] Remote Config did not arrive within " + std::to_string(timeoutMs) +
                  "ms. Continuing with default values.");
  co_return false;
}

void VelmoFirebaseService::LogEvent(const std::string& eventName) {
  // The report comes before the check and carries the state, so QA also sees events that are about
  // to be dropped. The cast gives the null a type, which tells the collector which form of
  // parameters is meant.
  VelmoLoggingCollector::LogAnalyticsEvent(eventName, s_isInitialized, static_cast<const Pairs*>(nullptr));
  if (!s_isInitialized) return WarnNotInitialized("log event", eventName);
  s_analyticsAdapter->LogEvent(eventName);
}

void VelmoFirebaseService::LogEvent(const std::string& eventName, const Pairs& parameters) {
  VelmoLoggingCollector::LogAnalyticsEvent(eventName, s_isInitialized, &parameters);
  if (!s_isInitialized) return WarnNotInitialized("log event", eventName);
  s_analyticsAdapter->LogEvent(eventName, &parameters);
}

void VelmoFirebaseService::LogEvent(FirebaseEventKeys eventKey, const Pairs& parameters) {
  // ToString is found through the namespace of its argument, so it needs no using declaration.
  if (QaEnabled()) VelmoLoggingCollector::LogAnalyticsEvent(ToString(eventKey), s_isInitialized, &parameters);
  if (!s_isInitialized) return WarnNotInitialized("log event", ToString(eventKey));
  s_analyticsAdapter->LogEvent(eventKey, &parameters);
}

void VelmoFirebaseService::LogEvent(const std::string& eventName, const ValueMap& parameters) {
  if (QaEnabled()) {
    // The collector is given a list here, so the map is copied in key order; the copy lives only
    // for the report, and the adapter receives the original map.
    const Pairs pairs(parameters.begin(), parameters.end());
    VelmoLoggingCollector::LogAnalyticsEvent(eventName, s_isInitialized, &pairs);
  }
  if (!s_isInitialized) return WarnNotInitialized("log event", eventName);
  s_analyticsAdapter->LogEvent(eventName, &parameters);
}

void VelmoFirebaseService::LogEvent(const std::string& eventName, const std::vector<firebase::Parameter>* parameters) {
  VelmoLoggingCollector::LogAnalyticsEvent(eventName, s_isInitialized, parameters);
  if (!s_isInitialized) return WarnNotInitialized("log event", eventName);
  // A null pointer goes to the overload without parameters, while an empty vector is still passed
  // on as a list.
  if (parameters)
    s_analyticsAdapter->LogEvent(eventName, parameters);
  else
    s_analyticsAdapter->LogEvent(eventName);
}

void VelmoFirebaseService::SetUserProperty(const std::string& propertyName, const std::optional<std::string>& value) {
  // An absent value is passed on as absent, both to QA and to the adapter.
  VelmoLoggingCollector::LogAnalyticsUserProperty(propertyName, value, s_isInitialized);
  if (!s_isInitialized) return WarnNotInitialized("set user property", propertyName);
  s_analyticsAdapter->SetUserProperty(propertyName, value);
}

// A device that never stored the mark reads as 0 and counts as not cached.
bool VelmoFirebaseService::HasCachedRemoteConfig() { return engine::Prefs().GetInt(RemoteConfigCachedKey, 0) == 1; }

void VelmoFirebaseService::MarkRemoteConfigAsCached() {
  // Spares a write to storage on each later run. The explicit save below keeps the mark even if
  // the app is killed soon afterwards.
  if (HasCachedRemoteConfig()) return;
  engine::Prefs().SetInt(RemoteConfigCachedKey, 1);
  engine::Prefs().Save();
}

// Drops only the values held in memory; the stored mark stays, so HasCachedRemoteConfig does not
// change.
void VelmoFirebaseService::ClearCache() {
  s_cachedRemoteConfigValues.clear();
  EngineLog::Info("Remote Config cache cleared");
}

engine::Task<bool> VelmoFirebaseService::FirebaseStepAsync() {
  engine::TaskCompletionSource<bool> initialized;
  // Stays subscribed: the event is raised at most once.
  OnInitialized()
      .Add([initialized]() mutable { initialized.TrySetResult(true); }, "VelmoFirebaseService.FirebaseStep")
      .Release();
  (void)co_await InitializeAsync();
  // Judged by the event, not by the result of InitializeAsync: when registering the defaults fails
  // after OnInitialized was raised, the start returns false but this step is true, because events
  // can be sent.
  co_return initialized.IsCompleted();
}

engine::Task<bool> VelmoFirebaseService::RemoteConfigStepAsync() {
  // The result is a named local: g++ 12 may end the awaited task early when co_await sits in a
  // condition.
  const bool arrived = co_await WaitForFirstRemoteConfigAsync(FirstRemoteConfigWaitMs);
  // A time-out is only reported; the start-up sequence goes on with the default values.
  if (!arrived) VelmoLoggingCollector::LogRemoteConfigWaitTimeout(FirstRemoteConfigWaitMs);
  co_return true;
}

void VelmoFirebaseService::ResetForTesting() {
  // Must run before the id is zeroed below, as the id is the only handle to this subscription.
  if (s_consentSubscription != 0) VelmoConsentState::Unsubscribe(s_consentSubscription);
  s_doNotSellSubscription.Reset();
  s_consentSubscription = 0;
  s_isInitializing = false;
  s_isInitialized = false;
  s_isRemoteConfigReady = false;
  s_app = nullptr;
  s_config = FirebaseConfig::Default();
  s_remoteConfigAdapter.reset();
  s_analyticsAdapter.reset();
  s_cachedRemoteConfigValues.clear();
  // Also removes the handlers that FirebaseStepAsync left subscribed. The mark in the stored
  // preferences is not touched, so a test that needs a device without one must remove it itself.
  OnInitialized().Clear();
  OnInitializationFailed().Clear();
  OnRemoteConfigReady().Clear();
  OnRemoteConfigUpdated().Clear();
  OnRemoteConfigFetchCompleted().Clear();
  FirebaseRemoteConfigAdapter::AdditionalParameters().clear();
}

}  // namespace Velmo
