/*
 * Drives the social SDK's start and its privacy switches from the consent snapshot and the
 * do-not-sell choice. A start enters through InitializeWhenAllowedAsync or a later consent
 * publication, passes through InitializeAsync, which joins or opens the shared attempt, and
 * reaches InitializeCoreAsync, whose SDK callback is moved by ThreadDispatcher to InitCallback.
 * Once the SDK runs, a consent publication only switches data collection on or off. The state is
 * static and has no lock, so calls belong on the main thread.
 */
#include "Runtime/FacebookService/FacebookService.h"

#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/TimeoutException.h"
#include "platform/engine/WithTimeout.h"
#include "platform/social/SocialSdk.h"

namespace Velmo {

using engine::EngineLog;
using social::SocialSdk;
using Test::VelmoLoggingCollector;
using Utilities::ThreadDispatcher;
using Utilities::VelmoLogger;

bool FacebookService::_consentSubscribed = false;
std::shared_ptr<engine::TaskCompletionSource<bool>> FacebookService::_initTask;
engine::Subscription FacebookService::s_consentSubscription;
engine::Subscription FacebookService::s_doNotSellSubscription;

namespace {
constexpr char kSdk[] = "facebook";
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
// Call only inside a catch block: elsewhere std::current_exception() is null and there is no error
// to describe.
std::string CurrentError() { return engine::ExceptionMessage(std::current_exception()); }
// A null snapshot counts as not allowed, so collection stays off until an answer is known.
bool AnalyticsAllowed(const VelmoConsentState::SnapshotPtr& snapshot) { return snapshot && snapshot->AnalyticsAllowed(); }
}  // namespace

engine::Task<bool> FacebookService::InitializeWhenAllowedAsync() {
  // Subscribes once, and before looking at the current snapshot, so that a skipped start still has
  // a listener for the publication that later allows it. Repeated calls add no second handler.
  if (!_consentSubscribed) {
    _consentSubscribed = true;
    s_consentSubscription = VelmoConsentState::OnConsentKnown().Add(
        [](const VelmoConsentState::SnapshotPtr& snapshot) { ApplyConsent(snapshot); }, "FacebookService.ApplyConsent");
    s_doNotSellSubscription = VelmoGdprManager::DoNotSellChanged().Add([](bool doNotSell) { ApplyDoNotSell(doNotSell); },
                                                                       "FacebookService.ApplyDoNotSell");
  }
  if (AnalyticsAllowed(VelmoConsentState::Current())) {
    auto start = InitializeAsync();
    co_return co_await start;
  }
  VelmoLogger::Log("[VelmoSdkCheck] Facebook SDK init: skipped reason=no_consent");
  co_return true;
}

engine::Task<bool> FacebookService::InitializeAsync() {
  // With the SDK already running there is nothing to wait for: the player's current answers are
  // applied again, the app is activated and the event is raised, without touching _initTask.
  if (SocialSdk::IsInitialized()) {
    VelmoLoggingCollector::LogSdkInitSuccess(kSdk);
    ApplyPlayerAnswers();
    SocialSdk::ActivateApp();
    FacebookInitialized().RaiseEach(engine::LogSubscriberFailure("FacebookService.FacebookInitialized subscriber failed: "));
    co_return true;
  }
  // A completed attempt is replaced and an unfinished one is joined. A second call during a start
  // therefore awaits the same result, while a call after a timeout opens a new attempt.
  if (!_initTask || _initTask->IsCompleted()) {
    auto started = std::make_shared<engine::TaskCompletionSource<bool>>();
    _initTask = started;
    // The lambda owns the completion source too, so the attempt can finish even if _initTask is
    // reset or replaced meanwhile. An exception is passed on to the waiters instead of leaving
    // them pending.
    engine::SpawnWith<bool>(InitializeCoreAsync(), [started](std::exception_ptr error, std::optional<bool> result) {
      if (error)
        started->TrySetException(error);
      else
        started->TrySetResult(*result);
    });
  }
  auto shared = _initTask->GetTask();
  co_return co_await shared;
}

// Turns the SDK's callback into an awaitable result limited by InitTimeoutMs. The callback holds
// its own copy of the completion source because it may arrive after this coroutine has returned.
// Such a late callback still runs InitCallback, so the answers are applied and the event is raised
// although the waiters already got false.
engine::Task<bool> FacebookService::InitializeCoreAsync() {
  engine::TaskCompletionSource<bool> done;
  SocialSdk::Init(
      [done]() mutable {
        // The SDK may call back on a thread of its own.
        ThreadDispatcher::AddAction([done]() mutable {
          bool initialized = false;
          try {
            // A throw from InitCallback leaves initialized false, and done is still completed
            // below, so the waiter gets its answer at once instead of running into the timeout.
            InitCallback();
            initialized = SocialSdk::IsInitialized();
          } catch (...) {
            EngineLog::Error("Facebook SDK init callback failed: " + CurrentError());
          }
          done.TrySetResult(initialized);
        });
      },
      [](bool isGameShown) { ThreadDispatcher::AddAction([isGameShown] { OnHideUnity(isGameShown); }); });
  try {
    auto bounded = engine::WithTimeout(done.GetTask(), std::chrono::milliseconds(InitTimeoutMs));
    const bool initialized = co_await bounded;
    co_return initialized;
  } catch (const engine::TimeoutException&) {
  }
  // The limit is logged in whole seconds: 30000 / 1000 gives "timeout_30s".
  EngineLog::Error("[VelmoSdkCheck] Facebook SDK init: success=False reason=timeout_" +
                   std::to_string(InitTimeoutMs / 1000) + "s");
  VelmoLoggingCollector::LogSdkInitFailure(kSdk, "Facebook SDK initialization timed out");
  co_return false;
}

void FacebookService::InitCallback() {
  if (SocialSdk::IsInitialized()) {
    VelmoLogger::Log("[VelmoSdkCheck] Facebook SDK init: success=True");
    VelmoLoggingCollector::LogSdkInitSuccess(kSdk);
    // The privacy switches must be set before ActivateApp, so that activation already runs under
    // the player's choices.
    ApplyPlayerAnswers();
    SocialSdk::ActivateApp();
  } else {
    EngineLog::Error("[VelmoSdkCheck] Facebook SDK init: success=False reason=init_callback_failed");
    VelmoLoggingCollector::LogSdkInitFailure(kSdk, "Facebook SDK initialization failed");
  }
  // Raised on both branches, so subscribers have to check the SDK's state themselves to tell
  // success from failure.
  FacebookInitialized().RaiseEach(engine::LogSubscriberFailure("FacebookService.FacebookInitialized subscriber failed: "));
}

void FacebookService::OnHideUnity(bool isGameShown) { EngineLog::Info(isGameShown ? "Game resumed" : "Game paused"); }

void FacebookService::ApplyPlayerAnswers() {
  // Reads the latest stored answers rather than those known when the start was requested, which
  // covers changes made while it was pending.
  SetDataCollectionEnabled(AnalyticsAllowed(VelmoConsentState::Current()));
  ApplyDoNotSell(VelmoGdprManager::IsDoNotSell());
}

void FacebookService::SetDataCollectionEnabled(bool enabled) {
  try {
    SocialSdk::SetAutoLogAppEventsEnabled(enabled);
    SocialSdk::SetAdvertiserIDCollectionEnabled(enabled);
    VelmoLogger::Log(std::string("[VelmoSdkCheck] Facebook data collection: enabled=") + TrueFalse(enabled));
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] Facebook data collection: failed error=" + CurrentError());
  }
}

void FacebookService::ApplyDoNotSell(bool doNotSell) {
  try {
    // A choice made before the SDK runs is not lost: ApplyPlayerAnswers reads it again after a
    // successful start.
    if (!SocialSdk::IsInitialized()) return;
    std::vector<std::string> options;
    // False still makes the call, with an empty list, so that a withdrawn choice reaches the SDK
    // as well.
    if (doNotSell) options.push_back("LDU");
    SocialSdk::SetDataProcessingOptions(options, 0, 0);
    VelmoLogger::Log(std::string("[VelmoSdkCheck] Facebook LDU: enabled=") + TrueFalse(doNotSell));
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] Facebook LDU: failed error=" + CurrentError());
  }
}

void FacebookService::ApplyConsent(const VelmoConsentState::SnapshotPtr& snapshot) {
  engine::Spawn(ApplyConsentAsync(snapshot), "FacebookService.ApplyConsent");
}

// Takes the snapshot by value so that the coroutine keeps it alive across its suspension. A
// running SDK only has its collection flags changed; a stopped one is started if analytics is
// allowed and otherwise left alone. Exceptions end here as a log line.
engine::Task<void> FacebookService::ApplyConsentAsync(VelmoConsentState::SnapshotPtr snapshot) {
  try {
    if (SocialSdk::IsInitialized()) {
      SetDataCollectionEnabled(AnalyticsAllowed(snapshot));
      co_return;
    }
    if (AnalyticsAllowed(snapshot)) {
      auto start = InitializeAsync();
      (void)co_await start;
    }
  } catch (...) {
    EngineLog::Error("[VelmoSdkCheck] Facebook SDK init: success=False reason=late_init_exception error=" +
                     CurrentError());
  }
}

void FacebookService::RequestAudienceNetworkLimitedDataUse(bool doNotSell) {
  auto& event = AudienceNetworkLimitedDataUseRequested();
  // Without a handler the request would vanish silently, so the skip is logged instead.
  if (event.Count() == 0) {
    VelmoLogger::Log("[VelmoSdkCheck] Audience Network LDU: skipped reason=no_handler");
    return;
  }
  bool failed = false;
  event.RaiseEach(
      [&failed](const std::string&, const std::string& message) {
        failed = true;
        VelmoLogger::LogError("[VelmoSdkCheck] Audience Network LDU: failed error=" + message);
      },
      doNotSell);
  // One failing subscriber is enough to suppress this success line; the failures were logged one
  // by one above.
  if (!failed) VelmoLogger::Log(std::string("[VelmoSdkCheck] Audience Network LDU: enabled=") + TrueFalse(doNotSell));
}

void FacebookService::ResetForTesting() {
  // Both subscriptions go together with the flag, so the next InitializeWhenAllowedAsync
  // subscribes afresh. Dropping _initTask does not cancel a start already under way.
  s_consentSubscription.Reset();
  s_doNotSellSubscription.Reset();
  _consentSubscribed = false;
  _initTask.reset();
  FacebookInitialized().Clear();
  AudienceNetworkAdvertiserTrackingEnabledRequested().Clear();
  AudienceNetworkLimitedDataUseRequested().Clear();
}

}  // namespace Velmo
