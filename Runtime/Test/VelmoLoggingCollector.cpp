/*
 * Turns events from start-up, ads, analytics, consent, remote config and the engine log into QA
 * records and passes them to LogDeliveryService through AddMessage. Start-up, ad, analytics,
 * consent and snapshot reports are dropped while the delivery switch is off; heartbeats, pause and
 * resume records and captured engine errors are passed on without that check. Static state is
 * split over separate locks for hooks, ad blocks, seen errors and snapshots, and records are sent
 * after these are released. Sets of keys already seen keep repeated ad blocks and errors from
 * being sent again.
 */
#include "Runtime/Test/VelmoLoggingCollector.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Test/AdLogMessage.h"
#include "Runtime/Test/AdLogType.h"
#include "Runtime/Test/LogConstants.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/QaLogMessage.h"
#include "Runtime/Test/QaMonitor.h"
#include "Runtime/Test/QaText.h"
#include "Runtime/Test/RemoteConfigSnapshotMessage.h"
#include "Runtime/Test/SdkInitMessage.h"
#include "Runtime/Test/TestLogType.h"
#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/VelmoAdService.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsciiText.h"

namespace Velmo::Test {

using FirebaseService::AnyValue;
using FirebaseService::RemoteConfig::Core::RemoteConfigData;
using ThirdPartyInitiator::VelmoThirdPartyInitiator;
using Utilities::ErrorText;
using Utilities::VelmoLogger;

namespace {

// The switch can flip right after this read, so a caller may still pass on a record just after
// delivery was turned off.
bool Enabled() { return LogDeliveryService::LogDeliveryServiceEnabled.load(); }

const char* ReadySeverity(bool ready) { return ready ? "INFO" : "WARN"; }

// Without data the record gets no map at all, which differs from an empty one.
void Send(std::string eventName, std::string category, std::string severity, std::string description,
          std::optional<LogValueMap> data = std::nullopt) {
  VelmoLoggingCollector::AddMessage(std::make_shared<QaLogMessage>(
      std::move(eventName), std::move(category), std::move(severity), std::move(description), std::move(data)));
}

double Milliseconds(engine::Duration span) { return std::chrono::duration<double, std::milli>(span).count(); }
// The cast drops a fraction that Milliseconds keeps. If a span holds 12.6 ms, a step's description
// says 13ms while its durationMs says 12.
std::int64_t WholeMilliseconds(engine::Duration span) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

// The mediation SDK's error on a failed load or show; nothing without one.
void SetError(AdLogMessage& message, const admediation::ErrorInfo* errorInfo) {
  if (!errorInfo) return;
  message.errorCode = std::to_string(errorInfo->code);
  message.errorMessage = errorInfo->message;
}

// An ad-network record: the unit, and the ad source that answered when one did.
std::shared_ptr<AdLogMessage> NetworkMessage(const char* adEventType, const std::string& mediation,
                                             const std::string& adType, const std::string& adUnitId,
                                             const adnetwork::ResponseInfo* responseInfo) {
  auto message = std::make_shared<AdLogMessage>(adEventType, mediation, adType);
  message->adUnit = adUnitId;
  // Both the response and its loaded adapter may be missing; the network then stays unset.
  if (const auto* loaded = responseInfo ? responseInfo->GetLoadedAdapterResponseInfo() : nullptr)
    message->network = loaded->adSourceName;
  return message;
}

void SendAdFailure(const char* adEventType, const std::string& mediation, const std::string& adType,
                   const std::string& adUnitId, const std::optional<std::string>& errorCode,
                   const std::optional<std::string>& errorMessage) {
  auto message = std::make_shared<AdLogMessage>(adEventType, mediation, adType);
  message->errorCode = errorCode;
  message->errorMessage = errorMessage;
  message->adUnit = adUnitId;
  VelmoLoggingCollector::AddMessage(std::move(message));
}

// A null error gives no code, so it can't be mistaken for code 0.
std::optional<std::string> CodeText(const adnetwork::AdError* error) {
  return error ? std::optional<std::string>(std::to_string(error->code)) : std::nullopt;
}

// At most `limit` bytes, never ending inside a character.
std::string CutUtf8(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // text[end] is the first byte to be dropped. If it is a continuation byte (10xxxxxx), the cut
  // would split a character, so end moves back to that character's lead byte, which goes too. The
  // bytes 61 C3 A9 ("aé") with limit 2 step from A9 to C3 and leave "a".
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

// ---- Start-up ---------------------------------------------------------------------------

void VelmoLoggingCollector::OnStartupBegin(const std::vector<std::string>& sdkIds) {
  if (!Enabled()) return;
  // Cleared before the watch is spawned, because the watch ends without a report when it finds
  // this flag set, as an earlier start-up would have left it.
  s_startupComplete = false;
  {
    std::lock_guard lock(s_hookLock);
    // Emptied first: in a direct assignment Add would run while the earlier subscription was still
    // held.
    s_stepRecorder = {};
    s_stepRecorder =
        VelmoThirdPartyInitiator::OnSdkInitialized().Add(&LogStartupStep, "VelmoLoggingCollector.LogStartupStep");
  }
  engine::Spawn(CheckStartupStalledAsync(sdkIds), "VelmoLoggingCollector.CheckStartupStalledAsync");
}

void VelmoLoggingCollector::LogStartupStep(const SdkInitResult& result) {
  // States short of an end give no record, so an SDK's progress before that stays out of the log.
  if (!Enabled() || !IsFinished(result.State())) return;
  const bool failed = result.State() == SdkInitializationState::Failed;
  // Any exception goes into the data, whatever the state, but the description mentions it only for
  // a failed SDK. A skipped SDK is reported as INFO.
  const Text error = result.Exception() ? Text(engine::ExceptionMessage(result.Exception())) : std::nullopt;
  const std::string state = ThirdPartyInitiator::ToString(result.State());
  std::string description = result.SdkId() + " " + engine::ToLowerAscii(state) + " in " +
                            QaText::Fixed(Milliseconds(result.InitializationDuration()), 0) + "ms";
  if (failed) description += ": " + error.value_or("");
  Send(TestLogType::StartupStep, "startup", failed ? "ERROR" : "INFO", std::move(description),
       LogValueMap{{"step", result.SdkId()},
                   {"state", state},
                   {"durationMs", WholeMilliseconds(result.InitializationDuration())},
                   {"errorMessage", error}});
}

// Takes the ids by value: the coroutine goes on long after its caller has returned, and a
// reference would then dangle.
engine::Task<void> VelmoLoggingCollector::CheckStartupStalledAsync(std::vector<std::string> sdkIds) {
  try {
    // A watch, not work: it does not keep the loop from idling.
    co_await engine::BackgroundDelay(std::chrono::milliseconds(StartupStallTimeoutMs), engine::TimeBase::Real);
    // Both are tested after the delay, so finishing start-up or turning delivery off in the
    // meantime silences the watch.
    if (s_startupComplete || !Enabled()) co_return;
    std::vector<std::string> waiting;
    for (const auto& id : sdkIds) {
      // An SDK with no result yet counts as waiting, just like one still in progress.
      const auto result = VelmoThirdPartyInitiator::GetSdkResult(id);
      if (!result || !IsFinished(result->State())) waiting.push_back(id);
    }
    // Sent even if the list is empty, which happens when the SDKs have all finished but
    // OnStartupComplete hasn't been called. The timeout is printed in whole seconds, as the
    // division drops the rest.
    Send(TestLogType::StartupStalled, "startup", "ERROR",
         "Startup not finished after " + std::to_string(StartupStallTimeoutMs / 1000) +
             "s, waiting: " + QaText::Join(waiting, ", "),
         LogValueMap{{"waitingSteps", QaText::Join(waiting, ",")}});
  } catch (...) {
    // The watch only reports; a failure ends it quietly.
  }
}

void VelmoLoggingCollector::OnStartupComplete(const InitializationResult* result) {
  // Set before the checks below, so the stall watch also ends quietly when delivery is off now and
  // turned on later, or when there is no result.
  s_startupComplete = true;
  {
    std::lock_guard lock(s_hookLock);
    // Results that arrive after this point no longer produce step records.
    s_stepRecorder = {};
  }
  if (!Enabled() || !result) return;
  const auto failed = result->FailedSdks();
  const double seconds = std::chrono::duration<double>(result->TotalDuration()).count();
  // A failed SDK raises the record to WARN; skipped ones appear only in the data. A total of 2.34
  // s reads "2.3s" in the description and 2340 in durationMs.
  Send(TestLogType::StartupComplete, "startup", failed.empty() ? "INFO" : "WARN",
       "Startup finished in " + QaText::Fixed(seconds, 1) +
           "s, failed: " + (failed.empty() ? std::string("none") : QaText::Join(failed, ", ")),
       LogValueMap{{"durationMs", WholeMilliseconds(result->TotalDuration())},
                   {"failedSteps", QaText::Join(failed, ",")},
                   {"skippedSteps", QaText::Join(result->SkippedSdks(), ",")}});
}

void VelmoLoggingCollector::LogRemoteConfigWaitTimeout(std::int32_t timeoutMs) {
  if (!Enabled()) return;
  Send(TestLogType::RemoteConfigWaitTimeout, "startup", "WARN",
       "Remote Config not ready after " + std::to_string(timeoutMs) + "ms; continuing without the first fetch",
       LogValueMap{{"timeoutMs", timeoutMs}});
}

// Failed and skipped count as finished because nothing more is awaited from such an SDK. No state
// at all counts as unfinished.
bool VelmoLoggingCollector::IsFinished(std::optional<SdkInitializationState> state) {
  return state && (*state == SdkInitializationState::Completed || *state == SdkInitializationState::Failed ||
                   *state == SdkInitializationState::Skipped);
}

void VelmoLoggingCollector::LogSdkInitSuccess(const std::string& sdkType) {
  if (!Enabled()) return;
  AddMessage(std::make_shared<SdkInitMessage>(sdkType, true));
}

void VelmoLoggingCollector::LogSdkInitFailure(const std::string& sdkType, const std::string& error) {
  if (!Enabled()) return;
  AddMessage(std::make_shared<SdkInitMessage>(sdkType, false, error));
  // The mark in this line makes OnEngineLog pass it over, so the failure isn't recorded a second
  // time as an engine error.
  VelmoLogger::LogError("[VelmoSdkCheck] " + sdkType + " SDK initialization failed: " + error);
}

// ---- Ads of the mediation SDK -------------------------------------------------------------

std::shared_ptr<AdLogMessage> VelmoLoggingCollector::NewMaxMessage(const std::string& adEventType,
                                                                   const std::string& adType,
                                                                   const std::string& adUnitId,
                                                                   const admediation::AdInfo* adInfo) {
  auto message = std::make_shared<AdLogMessage>(adEventType, LogConstants::Mediation::Max, adType);
  message->adUnit = adUnitId;
  // Network and placement are known only from the ad info; without it they stay unset, while the
  // ad unit is filled in regardless.
  if (adInfo) {
    message->network = adInfo->networkName;
    message->placement = adInfo->placement;
  }
  return message;
}

void VelmoLoggingCollector::LogMaxAdLoaded(const std::string& adType, const std::string& adUnitId,
                                           const admediation::AdInfo* adInfo) {
  if (!Enabled()) return;
  auto message = NewMaxMessage(AdLogType::Loaded, adType, adUnitId, adInfo);
  if (adInfo) message->latencyMs = adInfo->latencyMillis;
  AddMessage(std::move(message));
}

void VelmoLoggingCollector::LogMaxAdLoadFailed(const std::string& adType, const std::string& adUnitId,
                                               const admediation::ErrorInfo* errorInfo) {
  if (!Enabled()) return;
  // A failed load has no ad to describe, so null is passed and the record names only the ad unit.
  auto message = NewMaxMessage(AdLogType::LoadFailed, adType, adUnitId, nullptr);
  SetError(*message, errorInfo);
  AddMessage(std::move(message));
}

void VelmoLoggingCollector::LogMaxAdShown(const std::string& adType, const std::string& adUnitId,
                                          const admediation::AdInfo* adInfo) {
  if (!Enabled()) return;
  AddMessage(NewMaxMessage(AdLogType::Shown, adType, adUnitId, adInfo));
}

void VelmoLoggingCollector::LogMaxAdShowFailed(const std::string& adType, const std::string& adUnitId,
                                               const admediation::ErrorInfo* errorInfo,
                                               const admediation::AdInfo* adInfo) {
  if (!Enabled()) return;
  // Here an ad may already have been loaded, so its info, when given, still tells which network
  // failed to show it.
  auto message = NewMaxMessage(AdLogType::ShowFailed, adType, adUnitId, adInfo);
  SetError(*message, errorInfo);
  AddMessage(std::move(message));
}

void VelmoLoggingCollector::LogMaxAdRevenue(const std::string& adUnitId, const admediation::AdInfo* adInfo,
                                            const Text& adType) {
  if (!Enabled()) return;
  // The caller's type wins; the ad's format is only the fallback, and with neither the type
  // becomes banner.
  const std::string type = adType ? *adType : MaxAdType(adInfo ? adInfo->adFormat : std::nullopt);
  auto message = NewMaxMessage(AdLogType::Revenue, type, adUnitId, adInfo);
  // Without ad info the revenue stays unset, yet the record is still sent with its currency.
  if (adInfo) message->revenue = adInfo->revenue;
  message->currency = "USD";
  // Dereferences LogData, so it relies on the AdLogMessage constructor having given the record a
  // map.
  message->LogData->Set("revenuePrecision", adInfo ? adInfo->revenuePrecision : std::nullopt);
  AddMessage(std::move(message));
}

// An empty optional equals no literal, so a missing format ends as banner, as does any format
// other than the two named here.
std::string VelmoLoggingCollector::MaxAdType(const Text& adFormat) {
  if (adFormat == "INTER") return LogConstants::AdType::Interstitial;
  if (adFormat == "REWARDED") return LogConstants::AdType::Rewarded;
  return LogConstants::AdType::Banner;
}

// ---- Ads of the ad-network SDK ------------------------------------------------------------

void VelmoLoggingCollector::LogAdMobAdLoaded(const std::string& mediation, const std::string& adType,
                                             const std::string& adUnitId, const adnetwork::ResponseInfo* responseInfo) {
  if (!Enabled()) return;
  auto message = NetworkMessage(AdLogType::Loaded, mediation, adType, adUnitId, responseInfo);
  // NetworkMessage takes only the source's name from the adapter, so the load time is looked up
  // here.
  if (const auto* loaded = responseInfo ? responseInfo->GetLoadedAdapterResponseInfo() : nullptr)
    message->latencyMs = loaded->latencyMillis;
  AddMessage(std::move(message));
}

void VelmoLoggingCollector::LogAdMobAdLoadFailed(const std::string& mediation, const std::string& adType,
                                                 const std::string& adUnitId, const adnetwork::AdError* error) {
  // Needs no check of the switch, because LogAdLoadFailure makes it. The same holds for the show
  // failure further down.
  LogAdLoadFailure(mediation, adType, adUnitId, CodeText(error), error ? error->message : std::nullopt);
}

// Takes the code and message as plain optional text, so a caller with no AdError object can report
// a failure too.
void VelmoLoggingCollector::LogAdLoadFailure(const std::string& mediation, const std::string& adType,
                                             const std::string& adUnitId, const Text& errorCode,
                                             const Text& errorMessage) {
  if (!Enabled()) return;
  SendAdFailure(AdLogType::LoadFailed, mediation, adType, adUnitId, errorCode, errorMessage);
}

void VelmoLoggingCollector::LogAdMobAdShown(const std::string& mediation, const std::string& adType,
                                            const std::string& adUnitId, const adnetwork::ResponseInfo* responseInfo) {
  if (!Enabled()) return;
  AddMessage(NetworkMessage(AdLogType::Shown, mediation, adType, adUnitId, responseInfo));
}

void VelmoLoggingCollector::LogAdMobAdShowFailed(const std::string& mediation, const std::string& adType,
                                                 const std::string& adUnitId, const adnetwork::AdError* error) {
  LogAdShowFailure(mediation, adType, adUnitId, CodeText(error), error ? error->message : std::nullopt);
}

void VelmoLoggingCollector::LogAdShowFailure(const std::string& mediation, const std::string& adType,
                                             const std::string& adUnitId, const Text& errorCode,
                                             const Text& errorMessage) {
  if (!Enabled()) return;
  SendAdFailure(AdLogType::ShowFailed, mediation, adType, adUnitId, errorCode, errorMessage);
}

void VelmoLoggingCollector::LogAdMobAdRevenue(const std::string& mediation, const std::string& adType,
                                              const std::string& adUnitId, const adnetwork::AdValue* adValue,
                                              const adnetwork::ResponseInfo* responseInfo) {
  // Without a value there is no revenue to report, so nothing is sent, unlike LogMaxAdRevenue,
  // which sends a record without the amount.
  if (!Enabled() || !adValue) return;
  auto message = NetworkMessage(AdLogType::Revenue, mediation, adType, adUnitId, responseInfo);
  // The SDK reports money in millionths of the currency unit: a value of 2500 becomes 0.0025.
  message->revenue = static_cast<double>(adValue->value) / 1'000'000.0;
  // USD is assumed when the value names no currency.
  message->currency = adValue->currencyCode.value_or("USD");
  message->LogData->Set("revenuePrecision", adnetwork::ToString(adValue->precision));
  AddMessage(std::move(message));
}

// ---- Show requests, block lists -----------------------------------------------------------

void VelmoLoggingCollector::LogAdShowRequested(const Text& mediation, const std::string& adType,
                                               const Text& blockReason) {
  if (!Enabled()) return;
  // The presence of a reason is what marks the ad as not ready; even an empty reason counts, since
  // the optional is tested and not its text.
  Send(TestLogType::AdShowRequested, "ad_request", "INFO",
       adType + (blockReason ? " show requested, not ready: " + *blockReason : " show requested, ready"),
       LogValueMap{{"adType", adType}, {"mediation", mediation}, {"ready", !blockReason}, {"reason", blockReason}});
}

void VelmoLoggingCollector::LogAdShowResult(const Text& mediation, const std::string& adType, bool shown) {
  if (!Enabled()) return;
  // INFO for either outcome; the shown value tells them apart.
  Send(TestLogType::AdShowResult, "ad_request", "INFO",
       adType + " show result returned to game: " + QaText::TrueFalse(shown),
       LogValueMap{{"adType", adType}, {"mediation", mediation}, {"shown", shown}});
}

void VelmoLoggingCollector::LogAdBlocked(const std::string& network, const std::string& adType, int adIndex,
                                         const std::string& reason, const std::string& deviceModel, int ramMb) {
  // Tested before the key is stored, so a block seen while delivery is off can still be reported
  // once it is on.
  if (!Enabled()) return;
  {
    std::lock_guard lock(s_adBlockLock);
    // The key is network, type and index, such as "x|banner|0". The reason isn't part of it, so
    // the same slot blocked again for another reason stays silent until ResetAdBlockLogs.
    if (!s_sentAdBlocks.insert(network + "|" + adType + "|" + std::to_string(adIndex)).second) return;
  }
  Send(TestLogType::AdBlocked, "adblock", "WARN",
       network + " " + adType + " blocked on this device (" + reason + "): model=" + deviceModel +
           " ram=" + std::to_string(ramMb) + "MB",
       LogValueMap{{"network", network},
                   {"adType", adType},
                   {"adIndex", adIndex},
                   {"reason", reason},
                   {"deviceModel", deviceModel},
                   {"ramMb", ramMb}});
}

void VelmoLoggingCollector::LogAdBlockConfigError(const std::string& error) {
  if (!Enabled()) return;
  {
    std::lock_guard lock(s_adBlockLock);
    // exchange returns the former value: the first call gets false and goes on, later ones get
    // true and stop, even with a different error text.
    if (std::exchange(s_adBlockConfigErrorSent, true)) return;
  }
  Send(TestLogType::AdBlockConfigError, "adblock", "ERROR",
       "Ad block list could not be read, nothing is blocked: " + error, LogValueMap{{"errorMessage", error}});
}

// Clears both under one lock, so no report can slip in between; afterwards the same blocks and the
// configuration error can be sent once more.
void VelmoLoggingCollector::ResetAdBlockLogs() {
  std::lock_guard lock(s_adBlockLock);
  s_sentAdBlocks.clear();
  s_adBlockConfigErrorSent = false;
}

// ---- Analytics and consent ----------------------------------------------------------------

LogValue VelmoLoggingCollector::ToLogValue(const AnyValue& value) {
  // The type held picks the branch at compile time, and the branches not taken aren't
  // instantiated, so LogValue needs no constructor for enumerations or records. The decay matters
  // because held is a const reference and would otherwise match none of the plain types. Text()
  // belongs to the wrapper, which is why value is captured.
  return std::visit(
      [&value](const auto& held) -> LogValue {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return LogValue();
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_arithmetic_v<T>)
          return LogValue(held);
        else
          return LogValue(value.Text());  // enumerations by name, records as their text (JSON)
      },
      value.Get());
}

void VelmoLoggingCollector::LogAnalyticsEvent(const std::string& eventName, bool firebaseReady,
                                              const Pairs* parameters) {
  if (!Enabled()) return;
  LogValueMap data;
  // Null parameters are allowed and leave a record that carries just firebaseReady.
  if (parameters)
    for (const auto& [name, value] : *parameters) data.Set(name, ToLogValue(value));
  data.Set("firebaseReady", firebaseReady);
  Send(TestLogType::AnalyticsEvent, "analytics", ReadySeverity(firebaseReady), eventName, std::move(data));
}

void VelmoLoggingCollector::LogAnalyticsEvent(const std::string& eventName, bool firebaseReady,
                                              const std::vector<firebase::Parameter>* parameters) {
  // Tested here too, although the other overload does it again, to save converting the parameters
  // for nothing.
  if (!Enabled()) return;
  Pairs pairs;
  if (parameters)
    for (const auto& parameter : *parameters)
      pairs.emplace_back(parameter.Name(), std::visit([](const auto& v) { return AnyValue(v); }, parameter.GetValue()));
  // The pointer to Pairs selects the overload above, so this isn't a call to itself.
  LogAnalyticsEvent(eventName, firebaseReady, &pairs);
}

void VelmoLoggingCollector::LogAnalyticsUserProperty(const std::string& name, const Text& value, bool firebaseReady) {
  if (!Enabled()) return;
  Send(TestLogType::AnalyticsUserProperty, "analytics", ReadySeverity(firebaseReady), name,
       LogValueMap{{"value", value}, {"firebaseReady", firebaseReady}});
}

void VelmoLoggingCollector::LogConsentResult(const std::string& outcome, const std::string& umpStatus,
                                             const std::string& gdprType, bool canRequestAds, std::int64_t durationMs,
                                             const Text& error) {
  if (!Enabled()) return;
  std::string description = "Consent flow " + outcome + ": ump=" + umpStatus + " gdpr=" + gdprType +
                            " canRequestAds=" + QaText::TrueFalse(canRequestAds);
  if (error) description += " error=" + *error;
  // Severity follows canRequestAds alone: an error with ads still allowed stays INFO, and a
  // refusal without an error is WARN.
  Send(TestLogType::ConsentResult, "consent", ReadySeverity(canRequestAds), std::move(description),
       LogValueMap{{"outcome", outcome},
                   {"umpStatus", umpStatus},
                   {"gdprType", gdprType},
                   {"canRequestAds", canRequestAds},
                   {"durationMs", durationMs},
                   {"errorMessage", error}});
}

// ---- Error capture ------------------------------------------------------------------------

void VelmoLoggingCollector::SetErrorCaptureEnabled(bool enabled) {
  {
    std::lock_guard lock(s_hookLock);
    // Zero stands for no sink. The old one is removed before another is added, so enabling twice
    // leaves a single sink and errors aren't captured twice.
    if (s_errorSink) engine::EngineLog::RemoveSink(std::exchange(s_errorSink, 0));
    // The sink runs on the thread that wrote the line.
    if (enabled)
      s_errorSink = engine::EngineLog::AddSink(
          [](const engine::LogLine& line) { OnEngineLog(line.text, line.stackTrace, line.type); });
  }
  // Only turning capture off forgets the errors seen. Enabling it again while it is on keeps both
  // the duplicates and the count towards the cap.
  if (!enabled) {
    std::lock_guard lock(s_errorLock);
    s_sentErrors.clear();
  }
}

void VelmoLoggingCollector::OnEngineLog(const Text& condition, const Text& stackTrace, engine::LogType type) {
  // Warnings, plain lines and other types are not captured.
  if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
  // The QA pipeline's own lines carry the mark; capturing them would loop.
  if (!condition || condition->find("[VelmoSdkCheck]") != std::string::npos) return;
  // Without a line break find gives npos and the whole trace is taken. The first line joins the
  // key, so one message raised from two places counts as two errors.
  const std::string firstLine = stackTrace ? stackTrace->substr(0, stackTrace->find('\n')) : std::string();
  {
    std::lock_guard lock(s_errorLock);
    // Tested before the insert, so the set never outgrows the cap; once it is full, new errors are
    // dropped until capture is turned off.
    if (s_sentErrors.size() >= static_cast<std::size_t>(MaxUniqueErrorsPerSession)) return;
    if (!s_sentErrors.insert(*condition + "|" + firstLine).second) return;
  }
  // Cut only after the key was built, so the length limit can't affect which errors count as
  // equal.
  const Text trace = stackTrace ? Text(CutUtf8(*stackTrace, MaxStackTraceLength)) : std::nullopt;
  // Sent with the lock released, as an error line written during delivery may come back into this
  // method on the same thread.
  Send(TestLogType::ErrorLog, "error", "ERROR", *condition,
       LogValueMap{{"logType", engine::ToString(type)}, {"stackTrace", trace}});
}

// ---- Remote-config snapshots --------------------------------------------------------------

VelmoLoggingCollector::Snapshot VelmoLoggingCollector::AllParameters() {
  // May throw while reading the parameters; its callers catch this and log it.
  Snapshot values;
  for (const auto& [key, value] : RemoteConfigData::GetAllParameters()) values.Set(key, ToLogValue(value));
  return values;
}

void VelmoLoggingCollector::OnRemoteConfigDefaultsLoaded() {
  std::lock_guard lock(s_remoteConfigSnapshotLock);
  s_remoteConfigDefaultsLoaded = true;
}

bool VelmoLoggingCollector::RemoteConfigDefaultsLoaded() {
  std::lock_guard lock(s_remoteConfigSnapshotLock);
  return s_remoteConfigDefaultsLoaded;
}

void VelmoLoggingCollector::OnRemoteConfigLoggingEnabled() {
  std::exception_ptr failure;
  {
    std::lock_guard lock(s_remoteConfigSnapshotLock);
    // Takes a baseline once, and only after the defaults are loaded. Values already held are kept,
    // as they are what the next fetch is compared with. A failed read leaves the baseline empty,
    // so a later call can try again.
    if (s_remoteConfigDefaultsLoaded && !s_lastRemoteConfigValues) {
      try {
        s_lastRemoteConfigValues = AllParameters();
      } catch (...) {
        // The pointer keeps the exception alive past the handler, so it can be logged once the
        // lock is gone.
        failure = std::current_exception();
      }
    }
  }
  // Logged outside the lock: the line passes through the engine log's sinks.
  if (failure) VelmoLogger::LogError("[VelmoSdkCheck] OnRemoteConfigLoggingEnabled error: " + ErrorText::Full(failure));
}

// Leaves the defaults-loaded flag alone, so OnRemoteConfigLoggingEnabled can take a new baseline
// right away; numbering starts at 0 again.
void VelmoLoggingCollector::ResetRemoteConfigSnapshots() {
  std::lock_guard lock(s_remoteConfigSnapshotLock);
  s_lastRemoteConfigValues.reset();
  s_nextRemoteConfigFetchNo = 0;
}

// An empty result means that delivery is off or the read failed. LogRemoteConfigSnapshot accepts
// it and falls back on the last known values.
std::optional<VelmoLoggingCollector::Snapshot> VelmoLoggingCollector::CaptureRemoteConfigSnapshot() {
  if (!Enabled()) return std::nullopt;
  try {
    return AllParameters();
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] CaptureRemoteConfigSnapshot error: " +
                          ErrorText::Full(std::current_exception()));
    return std::nullopt;
  }
}

void VelmoLoggingCollector::LogRemoteConfigSnapshot(const std::optional<Snapshot>& before, bool success) {
  if (!Enabled()) return;
  try {
    // After a failed fetch the "after" side is an empty map, not a copy of the values before.
    Snapshot after = success ? AllParameters() : Snapshot{};
    std::shared_ptr<RemoteConfigSnapshotMessage> message;
    {
      std::lock_guard lock(s_remoteConfigSnapshotLock);
      // The caller's capture comes first, then the last known values. This is a reference, so it
      // may point at s_lastRemoteConfigValues itself.
      const std::optional<Snapshot>& beforeValues = before ? before : s_lastRemoteConfigValues;
      if (beforeValues) {
        // The number advances only when a record is built, so a skipped snapshot leaves no gap.
        // The record copies after, which must happen before the move below.
        message = std::make_shared<RemoteConfigSnapshotMessage>(std::to_string(s_nextRemoteConfigFetchNo++),
                                                                *beforeValues, after);
        // A failed fetch keeps the before values, so the next comparison doesn't start from the
        // empty map. The conditional makes a temporary first, so the assignment holds even when
        // beforeValues refers to this same member.
        s_lastRemoteConfigValues = success ? std::move(after) : *beforeValues;
      }
    }
    if (!message) {
      VelmoLogger::LogWarning(std::string("[VelmoSdkCheck] RemoteConfig snapshot skipped: no before values (success=") +
                              QaText::TrueFalse(success) + ")");
      return;
    }
    AddMessage(std::move(message));
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] LogRemoteConfigSnapshot error: " +
                          ErrorText::Full(std::current_exception()));
  }
}

// ---- Health -------------------------------------------------------------------------------

VelmoLoggingCollector::AdFlags VelmoLoggingCollector::HeartbeatAdFlags() {
  // Filled by position, so the order must match the fields of AdFlags.
  return AdFlags{VelmoAdService::IsInterstitialLoadedForQa(), VelmoAdService::IsRewardedAdReady(),
                 VelmoAdService::IsBannerViewVisible()};
}

void VelmoLoggingCollector::LogHeartbeat(float fps) {
  const auto& facts = engine::Application::Facts();
  // Integer division drops the rest: 157286399 bytes, one short of 150 MB, gives 149.
  const std::int64_t memoryMb = facts.allocatedMemoryBytes / (1024 * 1024);
  const AdFlags ads = HeartbeatAdFlags();
  const std::string internet = engine::ToString(facts.internetReachability);
  // The description rounds fps to a whole number while the data keeps one decimal, ties going to
  // the even digit: 59.25 reads "59" and 59.2. Banner visibility is found only in the data.
  Send(TestLogType::Heartbeat, "health", "INFO",
       "fps=" + QaText::Fixed(fps, 0) + " memory=" + std::to_string(memoryMb) +
           "MB interLoaded=" + QaText::TrueFalse(ads.interstitialLoaded) +
           " rewarded=" + QaText::TrueFalse(ads.rewardedReady) + " internet=" + internet,
       LogValueMap{{"fps", QaText::RoundHalfEven(fps, 1)},
                   {"memoryMb", memoryMb},
                   {"interstitialLoaded", ads.interstitialLoaded},
                   {"rewardedReady", ads.rewardedReady},
                   {"bannerVisible", ads.bannerVisible},
                   {"internet", internet}});
}

void VelmoLoggingCollector::LogAppPaused() { Send(TestLogType::AppPaused, "app", "INFO", "App paused"); }

void VelmoLoggingCollector::LogAppResumed(double pausedSeconds) {
  // A pause of 2.5 seconds reads "3s" in the description, and the data keeps 2.5.
  Send(TestLogType::AppResumed, "app", "INFO", "App resumed after " + QaText::Fixed(pausedSeconds, 0) + "s",
       LogValueMap{{"pausedSeconds", QaText::RoundHalfEven(pausedSeconds, 1)}});
}

void VelmoLoggingCollector::SetMonitorEnabled(bool enabled) { QaMonitor::SetEnabled(enabled); }

// ---- Plumbing -----------------------------------------------------------------------------

void VelmoLoggingCollector::AddMessage(LogRecord message) {
  LogDeliveryService::Instance().AddMessage(std::move(message));
}

void VelmoLoggingCollector::FlushPendingPrivacyMessages() {}
void VelmoLoggingCollector::LogAttStatus(const Text&, bool, bool, const Text&) {}
void VelmoLoggingCollector::LogConsentState(const VelmoConsentState::Snapshot&) {}
void VelmoLoggingCollector::LogConsentSignal(const Text&, const Text&,
                                             const std::vector<std::pair<std::string, Text>>&) {}

void VelmoLoggingCollector::ResetForTesting() {
  // Called outside the block below because it takes s_hookLock itself.
  SetErrorCaptureEnabled(false);
  {
    std::lock_guard lock(s_hookLock);
    s_stepRecorder = {};
  }
  ResetAdBlockLogs();
  {
    std::lock_guard lock(s_remoteConfigSnapshotLock);
    // Goes further than ResetRemoteConfigSnapshots, which keeps this flag; a test has to report
    // the defaults as loaded again.
    s_remoteConfigDefaultsLoaded = false;
    s_lastRemoteConfigValues.reset();
    s_nextRemoteConfigFetchNo = 0;
  }
  s_startupComplete = false;
  // This switch belongs to LogDeliveryService, so the reset reaches beyond this class: a test must
  // turn it on again before the guarded reports produce anything.
  LogDeliveryService::LogDeliveryServiceEnabled = false;
}

}  // namespace Velmo::Test
