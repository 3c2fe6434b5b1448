/*
 * Runs the consent flow at start-up, repeats it while no usable answer exists, and shows the
 * privacy-options form on request. Init asks the SDK for an update; its answer may show a form,
 * and whichever outcome comes first ends the flow through InitAdManager, which queues the
 * publication, the ad start and the initialized event. Retries follow the same path but end in
 * FinishRetry. SDK callbacks may arrive on another thread, so they touch only atomics and counters
 * and hand the rest to the main thread through Post. The Do Not Sell value follows consent
 * publications separately.
 */
#include "Runtime/Privacy/VelmoGdprManager.h"

#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/Privacy/PrivacyLogText.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Stopwatch.h"
#include "platform/engine/SubscriberList.h"

namespace Velmo {

using PrivacyLogText::TrueFalse;

// Guards the three Do Not Sell fields below.
std::mutex VelmoGdprManager::s_doNotSellMutex;
std::optional<bool> VelmoGdprManager::s_isDoNotSell;
std::optional<bool> VelmoGdprManager::s_lastRaisedDoNotSell;
bool VelmoGdprManager::s_doNotSellSyncSubscribed = false;
std::atomic<bool> VelmoGdprManager::s_isInitialized{false};
std::atomic<bool> VelmoGdprManager::s_privacyFormOpen{false};
// Numbers the form shown last, so that a timer or a dismissal can tell whether it still belongs to
// that form.
int VelmoGdprManager::s_privacyFormShown = 0;
uint64_t VelmoGdprManager::s_privacyFormTimer = 0;

namespace {
using Utilities::ThreadDispatcher;

std::string ErrorSuffix(const std::optional<std::string>& error) { return error ? " error=" + *error : ""; }

double RealtimeNow() { return engine::MainLoop::Current().RealtimeSinceStartup(); }
}  // namespace

const std::vector<std::string>& VelmoGdprManager::TestDeviceHashedIds() {
  static const std::vector<std::string> ids{"33BE2250B43518CCDA7DE426D04EE231"};
  return ids;
}

VelmoGdprManager& VelmoGdprManager::Instance() {
  if (auto* live = Live()) return *live;
  return engine::GameObject::Create(kObjectName)->AddComponent<VelmoGdprManager>();
}

VelmoGdprManager::InitializedEvent& VelmoGdprManager::OnInitialized() {
  static InitializedEvent event;
  return event;
}

bool VelmoGdprManager::IsInitialized() { return s_isInitialized; }

engine::Subscription VelmoGdprManager::SubscribeOnInitialize(std::function<void()> action, std::string label) {
  if (!action) return {};
  // After the first flow the action runs at once and the returned subscription is empty, because
  // the event has been raised and is not raised again.
  if (s_isInitialized) {
    action();
    return {};
  }
  return OnInitialized().Add(std::move(action), std::move(label));
}

bool VelmoGdprManager::CanRequestAds() {
  // An SDK whose query throws does not say ads may be requested; a throw here would keep the
  // retries from being scheduled or a retry from ending.
  try {
    if (consent::ConsentInformation::CanRequestAds()) return true;
  } catch (const std::exception&) {
  }
  // Comparing the optional with false keeps an unknown applicability from passing: only a definite
  // "does not apply" allows ads without the SDK's word.
  return VelmoConsentState::IsKnown() && VelmoConsentState::Current()->GdprApplies() == false;
}

bool VelmoGdprManager::IsUmpPrivacyOptionsEntryPointNeeded() {
  // Either sign is enough: the SDK requires an entry point, or the player has given an answer that
  // they may want to change.
  return consent::ConsentInformation::GetPrivacyOptionsRequirementStatus() ==
             consent::PrivacyOptionsRequirementStatus::Required ||
         consent::ConsentInformation::GetConsentStatus() == consent::ConsentStatus::Obtained;
}

VelmoGdprType VelmoGdprManager::GetGdprType() {
  return IsUmpPrivacyOptionsEntryPointNeeded() ? VelmoGdprType::Default : VelmoGdprType::None;
}

consent::ConsentRequestParameters VelmoGdprManager::BuildConsentRequest() {
  consent::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  request.consentDebugSettings.debugGeography = TestDebugGeography;
  request.consentDebugSettings.testDeviceHashedIds = TestDeviceHashedIds();
  return request;
}

void VelmoGdprManager::Post(std::function<void(VelmoGdprManager&)> action) {
  // The queue holds only a weak reference, so an action whose manager is gone or no longer alive
  // when its turn comes is dropped.
  ThreadDispatcher::AddAction([weak = weak_from_this(), action = std::move(action)] {
    auto self = weak.lock();
    if (self && self->IsAlive()) action(static_cast<VelmoGdprManager&>(*self));
  });
}

bool VelmoGdprManager::IsEditor() const { return engine::Application::Facts().isEditor; }

void VelmoGdprManager::Init(std::function<void()> initAdManager) {
  // The callback and the start time are stored before the update is requested, since its answer
  // reads both and may come on another thread.
  _initAdManager = std::move(initAdManager);
  _initStartTimestamp = engine::Stopwatch::GetTimestamp();
  // Subscribed before the flow starts, so its first publication is already compared with the
  // stored value.
  SubscribeDoNotSellSync();
  consent::ConsentInformation::Update(BuildConsentRequest(), [weak = weak_from_this()](std::optional<std::string> error) {
    if (auto self = weak.lock()) static_cast<VelmoGdprManager&>(*self).OnConsentInfoUpdated(std::move(error));
  });
}

void VelmoGdprManager::EndFirstFlowUnanswered(const std::string& reason) {
  // The flag is set only when this call ended the flow. It lets a form answered later still be
  // published, although the start-up has moved on.
  if (InitAdManager("update_error", reason)) _firstFlowEndedUnanswered = true;
}

void VelmoGdprManager::OnConsentInfoUpdated(std::optional<std::string> error) {
  // The answer of a flow already ended without it shows no form.
  if (_isInitAdManagerCalled) return;
  if (error) {
    InitAdManager("update_error", std::move(error));
    return;
  }
  // This runs on the SDK's thread: a throwing form or query call would end the process there,
  // and the start-up would wait for a flow that never ends. It ends the flow as a form error.
  try {
    // Capturing this is enough here: LoadAndShowConsentForm holds a strong reference to the
    // manager while it calls the handler.
    LoadAndShowConsentForm([this](std::optional<std::string> formError) {
      bool ended = false;
      try {
        if (formError)
          ended = InitAdManager("form_error", std::move(formError));
        else
          ended = InitAdManager(consent::ConsentInformation::CanRequestAds() ? "consent_gathered" : "cannot_request_ads");
      } catch (...) {
        // Reached when the SDK's query throws after the form closed; the flow then still ends, as
        // a form error.
        ended = InitAdManager("form_error", engine::ExceptionMessage(std::current_exception()));
      }
      // A player who answered after the start-up stopped waiting still decided.
      if (!ended && _firstFlowEndedUnanswered) TakeLateFormAnswer();
    });
    // A returning player's stored consent ends the flow without waiting for the form.
    if (consent::ConsentInformation::CanRequestAds()) InitAdManager("previous_consent");
  } catch (...) {
    // Does nothing if an outcome has already been recorded, as InitAdManager accepts only the
    // first.
    InitAdManager("form_error", engine::ExceptionMessage(std::current_exception()));
  }
}

void VelmoGdprManager::LoadAndShowConsentForm(std::function<void(std::optional<std::string>)> answered) {
  // Counted before the SDK is called, because the answer may arrive before that call returns.
  ++_consentFormsAsked;
  try {
    consent::ConsentForm::LoadAndShowConsentFormIfRequired(
        [weak = weak_from_this(), answered = std::move(answered)](std::optional<std::string> formError) {
          auto self = weak.lock();
          if (!self) return;
          // Counted before the handler runs, so the form no longer holds retries back even if the
          // handler throws.
          ++static_cast<VelmoGdprManager&>(*self)._consentFormsAnswered;
          answered(std::move(formError));
        });
  } catch (...) {
    // A form that could not be requested brings no answer; without this the counts would stay
    // uneven and hold retries back.
    ++_consentFormsAnswered;
    throw;
  }
}

void VelmoGdprManager::TakeLateFormAnswer() {
  Post([](VelmoGdprManager& self) {
    VelmoConsentState::PublishFromDevice();
    // A running retry works out _needsRetry itself when it ends, so scheduling is left to it.
    if (!self._retryInProgress) self.ScheduleRetryIfNeeded();
  });
}

bool VelmoGdprManager::ConsentFormHoldsRetries() const {
  // With 2 forms asked for and 1 answered, one is still open. Once the counts meet, the time is
  // cleared so that the next open form gets a full waiting period of its own.
  if (_consentFormsAnswered >= _consentFormsAsked) {
    _consentFormSeenOpenAt.reset();
    return false;
  }
  // A form whose answer is lost holds retries back no longer than an attempt may take.
  if (!_consentFormSeenOpenAt) _consentFormSeenOpenAt = RealtimeNow();
  // The period runs from the first check that found the form open, not from the moment it was
  // requested.
  return RealtimeNow() - *_consentFormSeenOpenAt < RetryTimeoutSeconds;
}

bool VelmoGdprManager::InitAdManager(const std::string& outcome, std::optional<std::string> error) {
  // The form callback and the check after the update may race on two threads.
  if (_isInitAdManagerCalled.exchange(true)) return false;
  // The steps are queued in order: the log line, the publication with the ad start, then the
  // initialized event, whose subscribers can therefore rely on published consent.
  LogConsentResult(outcome, std::move(error));
  Post([](VelmoGdprManager& self) { self.CompleteFirstFlow(); });
  Post([](VelmoGdprManager&) {
    // Set before the event is raised, so an action subscribed from within a handler runs at once
    // instead of being lost when the list is cleared.
    s_isInitialized = true;
    OnInitialized().RaiseEach(engine::LogSubscriberFailure("VelmoGdprManager initialized subscriber failed: "));
    OnInitialized().Clear();
  });
  return true;
}

// Publishing comes first because NeedsRetry looks at what was published. The two guarded blocks
// keep a failure in consent, Adjust or retry scheduling from stopping the ad start.
void VelmoGdprManager::CompleteFirstFlow() {
  try {
    VelmoConsentState::PublishFromDevice();
    AdjustAdapter::EndFirstSessionDelay(false);
  } catch (const std::exception& e) {
    engine::EngineLog::Error(std::string("ATT / Adjust first session delay failed: ") + e.what());
  }
  try {
    ScheduleRetryIfNeeded();
  } catch (const std::exception& e) {
    engine::EngineLog::Error(std::string("Consent retry could not be scheduled: ") + e.what());
  }
  // Called whatever the outcome was; the callback is not told whether ads may be requested.
  if (_initAdManager) _initAdManager();
}

void VelmoGdprManager::LogConsentResult(const std::string& outcome, std::optional<std::string> error) {
  // Measured before posting, so waiting in the queue does not count. Multiplying first keeps the
  // part below a second: at a Frequency of 10000000, 25000000 ticks give 2500 ms.
  std::int64_t durationMs =
      (engine::Stopwatch::GetTimestamp() - _initStartTimestamp.load()) * 1000 / engine::Stopwatch::Frequency;
  Post([outcome, error = std::move(error), durationMs](VelmoGdprManager&) {
    // The SDK is queried when the action runs, so the line shows its state at that moment, which
    // may be later than the outcome.
    auto status = consent::ConsentInformation::GetConsentStatus();
    auto privacy = consent::ConsentInformation::GetPrivacyOptionsRequirementStatus();
    bool canRequest = consent::ConsentInformation::CanRequestAds();
    engine::EngineLog::Info("[VelmoSdkCheck] Consent flow: outcome=" + outcome + " ump=" + consent::ToString(status) +
                            " privacyOptions=" + consent::ToString(privacy) +
                            " canRequestAds=" + PrivacyLogText::TrueFalse(canRequest) + " durationMs=" +
                            std::to_string(durationMs) + ErrorSuffix(error));
    if (Test::LogDeliveryService::LogDeliveryServiceEnabled)
      Test::VelmoLoggingCollector::LogConsentResult(outcome, consent::ToString(status), ToString(GetGdprType()),
                                                    canRequest, durationMs, error);
  });
}

void VelmoGdprManager::ScheduleRetryIfNeeded() {
  if (IsEditor()) return;
  // Opens the gate in CanRetryNow. The editor returns before this, so it does no retries at all.
  _startupFlowDone = true;
  // The first flow counts as an attempt here, so a focus change right after it does not start a
  // retry.
  _lastAttemptRealtime = RealtimeNow();
  _needsRetry = NeedsRetry();
  // One loop at a time: a loop still running reads _needsRetry itself, and a second one would
  // double the pace and the limit.
  if (_needsRetry && !(_retryLoop && _retryLoop->IsRunning()) && IsAlive())
    _retryLoop = StartCoroutine(RetryRoutine(), engine::Activity::Background);
}

bool VelmoGdprManager::NeedsRetry() {
  // Consent the device does not know yet is no settled answer either, whatever the SDK's flag:
  // until a publication knows it, the ad layer waiting for consent hears of nothing.
  return !CanRequestAds() || !VelmoConsentState::IsKnown();
}

engine::Routine VelmoGdprManager::RetryRoutine() {
  int attempts = 0;
  for (;;) {
    // The limit covers only the retries this loop starts; those started by a focus change are not
    // counted in attempts.
    if (!_needsRetry || attempts >= MaxTimedRetries) break;
    co_yield engine::WaitForSeconds{static_cast<float>(RetryIntervalSeconds)};
    // Checked again because a retry on focus or a late form answer may have settled consent during
    // the wait.
    if (!_needsRetry) break;
    // A tick at which no retry can run is not counted.
    if (CanRetryNow()) {
      ++attempts;
      RetryConsentFlow();
    }
  }
  // Cleared so that a later ScheduleRetryIfNeeded can start a new loop with a fresh count.
  _retryLoop.reset();
}

bool VelmoGdprManager::CanRetryNow() const {
  // Nothing is retried over a form the player may be looking at, be it the privacy options or a
  // consent form, nor while offline, where the update could not succeed.
  return _startupFlowDone && _needsRetry && !_retryInProgress && !s_privacyFormOpen && !ConsentFormHoldsRetries() &&
         engine::Application::Facts().internetReachability != engine::NetworkReachability::NotReachable;
}

void VelmoGdprManager::OnApplicationFocus(bool focus) {
  if (!focus || !CanRetryNow()) return;
  // The interval is counted from the last attempt of either kind, so switching between apps
  // quickly does not cause a burst of requests.
  if (RealtimeNow() - _lastAttemptRealtime >= RetryIntervalSeconds) RetryConsentFlow();
}

void VelmoGdprManager::RetryConsentFlow() {
  // Set before anything else, so CanRetryNow refuses a second attempt until the action posted by
  // FinishRetry clears it.
  _retryInProgress = true;
  _lastAttemptRealtime = RealtimeNow();
  // Restarted so that the logged duration covers this attempt alone.
  _initStartTimestamp = engine::Stopwatch::GetTimestamp();
  // The callbacks and the timeout carry this number, which ties a late answer to its own attempt
  // rather than to the one now running.
  const int attempt = ++_retryAttempt;
  engine::EngineLog::Info("[VelmoSdkCheck] Consent flow retry: started");
  // Started before the request, so an update that is never answered still ends.
  _retryTimeout = StartCoroutine(RetryTimeoutRoutine(attempt), engine::Activity::Background);
  try {
    consent::ConsentInformation::Update(BuildConsentRequest(), [weak = weak_from_this(), attempt](std::optional<std::string> error) {
      auto self = weak.lock();
      if (!self) return;
      auto& manager = static_cast<VelmoGdprManager&>(*self);
      if (error) {
        manager.FinishRetry(attempt, "retry_update_error", std::move(error));
        return;
      }
      // The answer of an attempt already ended without it shows no form.
      if (manager._retryEnded >= attempt) return;
      // On the SDK's thread, as in the first flow: a throwing form call ends the attempt.
      try {
        // The reference stays valid in the handler for the same reason as in the first flow: the
        // caller holds the manager while it runs.
        manager.LoadAndShowConsentForm([&manager, attempt](std::optional<std::string> formError) {
          const bool ended = formError ? manager.FinishRetry(attempt, "retry_form_error", std::move(formError))
                                       : manager.FinishRetry(attempt, "retry_consent_gathered");
          // The attempt had already ended, for example by timeout, but the player's answer is on
          // the device and still has to be published.
          if (!ended) manager.TakeLateFormAnswer();
        });
      } catch (...) {
        manager.FinishRetry(attempt, "retry_form_error", engine::ExceptionMessage(std::current_exception()));
      }
    });
  } catch (const std::exception& e) {
    // Covers a request that fails at the call itself, in which case no callback can be counted on.
    FinishRetry(attempt, "retry_update_error", e.what());
  }
}

engine::Routine VelmoGdprManager::RetryTimeoutRoutine(int attempt) {
  // Waits in real time, so a game with its time scale at zero does not stretch the limit.
  co_yield engine::WaitForSecondsRealtime{static_cast<float>(RetryTimeoutSeconds)};
  FinishRetry(attempt, "retry_update_error",
              "consent flow retry not answered within " + std::to_string(RetryTimeoutSeconds) + " s");
}

// Lets exactly one caller end an attempt. For attempt 3, previous is 2: the first caller moves
// _retryEnded from 2 to 3 and gets true, while a later one finds 3 instead of 2 and gets false.
bool VelmoGdprManager::FinishRetry(int attempt, const std::string& outcome, std::optional<std::string> error) {
  // Attempts run one at a time, so the running one ends exactly when the last ended is the one before.
  int previous = attempt - 1;
  if (!_retryEnded.compare_exchange_strong(previous, attempt)) return false;
  LogConsentResult(outcome, error);
  // Runs on the main thread, where the coroutine and the retry flags are used. The device is
  // published before NeedsRetry is asked, since the answer depends on it, and the attempt counts
  // as running until all of this is done.
  Post([](VelmoGdprManager& self) {
    if (self._retryTimeout) self.StopCoroutine(*self._retryTimeout);
    self._retryTimeout.reset();
    VelmoConsentState::PublishFromDevice();
    self._needsRetry = NeedsRetry();
    self._retryInProgress = false;
  });
  return true;
}

void VelmoGdprManager::ShowPrivacyOptionsForm() {
  // A form that is already available is shown at once; otherwise it is loaded first, and a failed
  // load is only logged, with the open flag left as it was.
  if (consent::ConsentInformation::IsConsentFormAvailable()) {
    ShowPrivacyOptionsFormLoaded();
    return;
  }
  consent::ConsentForm::LoadConsentForm([](std::optional<std::string> error) {
    if (error) {
      engine::EngineLog::Error("Loading consent form with error: " + *error);
      return;
    }
    // The loaded form is shown on the main thread, where the open flag is kept.
    ThreadDispatcher::AddAction(&ShowPrivacyOptionsFormLoaded);
  });
}

void VelmoGdprManager::ShowPrivacyOptionsFormLoaded() {
  const int shown = ++s_privacyFormShown;
  s_privacyFormOpen = true;
  auto& loop = engine::MainLoop::Current();
  // The timer of an earlier form is cancelled, as only the newest form holds retries back.
  if (s_privacyFormTimer != 0) loop.CancelTimer(s_privacyFormTimer);
  // A dismissal that never comes must not hold retries back for the rest of the run.
  s_privacyFormTimer = loop.AddTimer(
      std::chrono::seconds(PrivacyFormTimeoutSeconds), engine::TimeBase::Real,
      [shown] {
        // The timer has fired, so its id is forgotten and later code does not try to cancel it.
        s_privacyFormTimer = 0;
        if (shown != s_privacyFormShown || !s_privacyFormOpen) return;
        s_privacyFormOpen = false;
        engine::EngineLog::Error("Show privacy options form with error: not dismissed within " +
                                 std::to_string(PrivacyFormTimeoutSeconds) + " s");
      },
      engine::Activity::Background);
  // The flag and the timer are in place before the form is shown, so a failure or a quick
  // dismissal finds something to close.
  try {
    consent::ConsentForm::ShowPrivacyOptionsForm([shown](std::optional<std::string> error) {
      ThreadDispatcher::AddAction([error, shown] {
        ClosePrivacyOptionsForm(shown);
        // A late dismissal still publishes: the player's new choices are on the device.
        if (error)
          engine::EngineLog::Error("Show privacy options form with error: " + *error);
        else
          VelmoConsentState::PublishFromDevice();
      });
    });
  } catch (const std::exception& e) {
    // A form that could not be shown sends no dismissal, so the open state is ended here instead
    // of waiting for the timer.
    ClosePrivacyOptionsForm(shown);
    engine::EngineLog::Error(std::string("Show privacy options form failed: ") + e.what());
  }
}

void VelmoGdprManager::ClosePrivacyOptionsForm(int shown) {
  // If form 1 is dismissed after form 2 was shown, 1 does not equal 2, and the flag and timer of
  // form 2 stay untouched.
  if (shown != s_privacyFormShown) return;
  s_privacyFormOpen = false;
  if (s_privacyFormTimer != 0) engine::MainLoop::Current().CancelTimer(s_privacyFormTimer);
  s_privacyFormTimer = 0;
}

std::string VelmoGdprManager::SessionSummary() {
  auto applies = VelmoConsentState::Current()->GdprApplies();
  auto& prefs = engine::Prefs();
  bool legacyExists = prefs.HasKey(LEGACY_DO_NOT_SELL_KEY);
  bool doNotSellSaved = legacyExists && prefs.GetInt(LEGACY_DO_NOT_SELL_KEY, 0) == 1;
  // Clean means that neither a GDPR applicability nor the legacy key is on the device; a legacy
  // value of 0 already rules it out.
  bool cleanStart = !applies && !legacyExists;
  std::string stored = !applies ? "none" : (*applies ? "gdpr" : "non_gdpr");
  return "debugGeography=EEA testDeviceIds=" + std::to_string(TestDeviceHashedIds().size()) + " storedConsent=" + stored +
         " doNotSellSaved=" + PrivacyLogText::TrueFalse(doNotSellSaved) +
         " cleanStart=" + PrivacyLogText::TrueFalse(cleanStart);
}

void VelmoGdprManager::ResetForTesting() {
  s_isInitialized = false;
  s_privacyFormOpen = false;
  // The count goes on: a timer of an earlier loop never matches a form of this one.
  s_privacyFormTimer = 0;
  OnInitialized().Clear();
}

bool VelmoGdprManager::IsDoNotSell() {
  auto optOut = VelmoConsentState::Current()->UsPrivacyOptOut();
  // An answer in the GPP string wins, even when it is "not opted out"; the legacy preference
  // counts only when there is none.
  return optOut ? *optOut : LegacyDoNotSell();
}

bool VelmoGdprManager::LegacyDoNotSell() {
  std::lock_guard lock(s_doNotSellMutex);
  // Read from the preferences once and then kept, so a later change to the stored key is not
  // noticed here.
  if (!s_isDoNotSell) s_isDoNotSell = engine::Prefs().GetInt(LEGACY_DO_NOT_SELL_KEY, 0) == 1;
  return *s_isDoNotSell;
}

void VelmoGdprManager::RetireLegacyDoNotSellIfAnswered() {
  auto optOut = VelmoConsentState::Current()->UsPrivacyOptOut();
  auto& prefs = engine::Prefs();
  // Without a GPP answer the legacy key stays, as it is then the only record of the player's
  // choice.
  if (!optOut || !prefs.HasKey(LEGACY_DO_NOT_SELL_KEY)) return;
  bool legacy = prefs.GetInt(LEGACY_DO_NOT_SELL_KEY, 0) == 1;
  prefs.DeleteKey(LEGACY_DO_NOT_SELL_KEY);
  prefs.Save();
  {
    std::lock_guard lock(s_doNotSellMutex);
    // The kept value is replaced too; otherwise a later snapshot without a GPP answer would bring
    // the retired choice back.
    s_isDoNotSell = false;
  }
  engine::EngineLog::Info(std::string("[VelmoSdkCheck] Do Not Sell legacy key retired: legacy=") + TrueFalse(legacy) +
                          " gpp=" + TrueFalse(*optOut));
}

void VelmoGdprManager::RaiseDoNotSellIfChanged() {
  RetireLegacyDoNotSellIfAnswered();
  // Worked out before the lock is taken: LegacyDoNotSell locks the same mutex, which is not
  // recursive, so calling it with the lock held would deadlock.
  bool value = IsDoNotSell();
  {
    std::lock_guard lock(s_doNotSellMutex);
    // An empty s_lastRaisedDoNotSell equals neither true nor false, so with no earlier value the
    // event is raised.
    if (s_lastRaisedDoNotSell == value) return;
    s_lastRaisedDoNotSell = value;
  }
  engine::EngineLog::Info(std::string("[VelmoSdkCheck] Do Not Sell changed: value=") + TrueFalse(value));
  // Raised with the lock released, so a subscriber may call IsDoNotSell itself.
  DoNotSellChanged().RaiseEach(
      [](const std::string& label, const std::string& message) {
        engine::EngineLog::Error("Do Not Sell subscriber " + label + " failed: " + message);
      },
      value);
}

void VelmoGdprManager::SubscribeDoNotSellSync() {
  {
    std::lock_guard lock(s_doNotSellMutex);
    // The subscription below is never removed, so a second Init must not add another.
    if (s_doNotSellSyncSubscribed) return;
    s_doNotSellSyncSubscribed = true;
  }
  RetireLegacyDoNotSellIfAnswered();
  bool value = IsDoNotSell();
  {
    std::lock_guard lock(s_doNotSellMutex);
    // The starting value is recorded without raising the event: subscribers hear of changes from
    // it, and have to ask IsDoNotSell for the value itself.
    s_lastRaisedDoNotSell = value;
  }
  // Follows publications for the whole process.
  VelmoConsentState::OnConsentKnown()
      .Add([](const VelmoConsentState::SnapshotPtr&) { RaiseDoNotSellIfChanged(); },
           "VelmoGdprManager.RaiseDoNotSellIfChanged")
      .Release();
}

VelmoGdprManager::DoNotSellEvent& VelmoGdprManager::DoNotSellChanged() {
  static DoNotSellEvent event;
  return event;
}

void VelmoGdprManager::ResetDoNotSellForTesting() {
  std::lock_guard lock(s_doNotSellMutex);
  s_isDoNotSell.reset();
  s_lastRaisedDoNotSell.reset();
  // Lets the next Init subscribe again. The handler added earlier is not removed here; it goes
  // when VelmoConsentState::ResetForTesting clears its list.
  s_doNotSellSyncSubscribed = false;
  DoNotSellChanged().Clear();
}

}  // namespace Velmo
