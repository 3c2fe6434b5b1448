/*
 * Runs QA log delivery as a small state machine on the main thread. The load hook restores the
 * saved gate and creates the service, which checks the pairing; the answer goes through
 * SetLoggingEnabled, which either opens the gate and spawns Start or calls Disable. Records pass
 * from AddMessage to TakeOnMainThread, are echoed to the console and wait in the buffer until a
 * session is open, then leave through Flush and DeliverMessages. The coroutines share plain bool
 * flags, so the gate has to be read again after each wait that Disable could have interrupted.
 */
#include "Runtime/Test/LogDeliveryService.h"

#include <exception>
#include <string>

#include "Runtime/Test/AdLogMessage.h"
#include "Runtime/Test/QaLogMessage.h"
#include "Runtime/Test/RemoteConfigSnapshotMessage.h"
#include "Runtime/Test/SdkInitMessage.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/VelmoApi.h"
#include "api/client/ApiException.h"
#include "platform/engine/DelayAwaiter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LoadHooks.h"

namespace Velmo::Test {

using Utilities::VelmoLogger;

std::unique_ptr<LogDeliveryService> LogDeliveryService::_instance;

namespace {
// Instances replaced by a reset stay alive: their waits and requests may still be pending.
std::vector<std::unique_ptr<LogDeliveryService>>& Retired() {
  static std::vector<std::unique_ptr<LogDeliveryService>> retired;
  return retired;
}

bool Enabled() { return LogDeliveryService::LogDeliveryServiceEnabled.load(); }
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
std::string KeyCount(const std::optional<LogValueMap>& values) { return std::to_string(values ? values->size() : 0); }

// Periodic retries must not keep the loop from idling.
engine::DelayAwaiter RetryWait(int milliseconds) {
  return engine::BackgroundDelay(std::chrono::milliseconds(milliseconds), engine::TimeBase::Real);
}
}  // namespace

LogDeliveryService::LogDeliveryService() : _logBuffer(std::make_unique<LogBuffer>()) {}
LogDeliveryService::~LogDeliveryService() = default;

LogDeliveryService& LogDeliveryService::Instance() {
  if (!_instance) {
    // Stored before Begin runs, so anything Begin starts that calls Instance() finds this object
    // instead of making a second one.
    _instance.reset(new LogDeliveryService());
    _instance->Begin();
  }
  return *_instance;
}

void LogDeliveryService::Begin() {
  if (VelmoApi::IsInitialized())
    engine::Spawn(CheckPairingAsync(), "LogDeliveryService.CheckPairingAsync");
  else
    _initializedSubscription = VelmoApi::OnInitialized().Add([this] { OnAuthenticated(); }, "LogDeliveryService");
}

void LogDeliveryService::OnAuthenticated() {
  engine::Spawn(CheckPairingAsync(), "LogDeliveryService.CheckPairingAsync");
}

void LogDeliveryService::RegisterLoadHook() {
  engine::LoadHooks::Register(engine::LoadStage::BeforeSceneLoad, LoadHookName, &InitializeOnLoad);
}

void LogDeliveryService::InitializeOnLoad() {
  // Noted before the early return, so AddMessage can recognise the main thread even where QA
  // logging isn't allowed.
  s_mainThreadId = std::this_thread::get_id();
  if (!s_allowedHere) return;
  // Only a stored 1 opens the gate; a missing key reads as 0 and leaves it closed.
  LogDeliveryServiceEnabled = engine::Prefs().GetInt(QaTestLogsEnabledKey, 0) == 1;
  Instance();
  ApplyCaptureState(LogDeliveryServiceEnabled);
}

void LogDeliveryService::ApplyCaptureState(bool enabled) {
  VelmoLoggingCollector::SetErrorCaptureEnabled(enabled);
  VelmoLoggingCollector::SetMonitorEnabled(enabled);
}

bool LogDeliveryService::IsMainThread() { return std::this_thread::get_id() == s_mainThreadId.load(); }

void LogDeliveryService::AddMessage(LogRecord message) {
  if (!message) return;
  // A default thread id equals no running thread's id, so until the load hook has run, even a
  // record from the main thread goes through the queue.
  if (!IsMainThread()) {
    // The queue runs its actions on the main thread, so the record is taken there without asking
    // again: before the load hook has noted the main thread, asking would post it for ever.
    Utilities::ThreadDispatcher::AddAction([message] { Instance().TakeOnMainThread(message); });
    return;
  }
  TakeOnMainThread(std::move(message));
}

void LogDeliveryService::TakeOnMainThread(LogRecord message) {
  // Read again here: QA logging may have been switched off since the record was built.
  if (!Enabled()) return;
  LogConsole(*message);
  // Read before the move below, which leaves the pointer null.
  const bool error = message->Severity() == "ERROR";
  _logBuffer->AddMessage(std::move(message));
  // Without an open session the record just waits; Start drains the buffer once it has one.
  if (!_isRunning) return;
  if (error) {
    // Queued instead of flushed on the spot, so records added before the action runs leave in the
    // same batch.
    Utilities::ThreadDispatcher::AddAction([] { Instance().Flush(); });
  } else if (!_flushScheduled) {
    // One timer serves all records of its window: with a first record at 0 ms and another at 400
    // ms, both leave at about 1000 ms.
    _flushScheduled = true;
    engine::Spawn(FlushAfterIntervalAsync(), "LogDeliveryService.FlushAfterIntervalAsync");
  }
}

engine::Task<void> LogDeliveryService::FlushAfterIntervalAsync() {
  _flushScheduled = true;
  co_await engine::DelayRealtime(std::chrono::milliseconds(FlushIntervalMs));
  // Lowered before flushing, so the next record can start a new timer. If Disable ran during the
  // wait, Flush finds the service not running and does nothing.
  _flushScheduled = false;
  Flush();
}

void LogDeliveryService::Flush() {
  if (!_isRunning) return;
  DeliverMessages(_logBuffer->GetAndClearSessionMessages());
}

// Sends each snapshot by its own call and gathers the rest into one batch in their order: A,
// snapshot, B sends the snapshot first, then A and B together. An exception ends the pass and is
// logged, not passed on to the flush or to Start.
void LogDeliveryService::DeliverMessages(const std::vector<LogRecord>& messages) {
  try {
    Api::Core::Services::TestService& testService = VelmoApi::TestService();
    std::vector<LogRecord> batch;
    for (const LogRecord& message : messages) {
      if (auto snapshot = std::dynamic_pointer_cast<const RemoteConfigSnapshotMessage>(message))
        testService.SendRemoteConfigSnapshot(std::move(snapshot));
      else
        batch.push_back(message);
    }
    testService.SendLogs(batch);
  } catch (const std::exception& error) {
    VelmoLogger::LogError(std::string("[VelmoSdkCheck] LogDelivery error: ") + error.what());
  }
}

// Picks the console line by the record's concrete type; a type not tested here prints nothing.
// Only a failed SDK init is printed as an error, while ad and QA records of any level other than
// INFO, "ERROR" included, print as warnings.
void LogDeliveryService::LogConsole(const LogMessage& message) {
  auto byLevel = [&](const std::string& line) {
    if (message.Severity() == "INFO")
      VelmoLogger::Log(line);
    else
      VelmoLogger::LogWarning(line);
  };
  if (const auto* sdk = dynamic_cast<const SdkInitMessage*>(&message)) {
    if (sdk->success)
      VelmoLogger::Log("[VelmoSdkCheck] [SDK] " + sdk->sdkType + " SDK init: SUCCESS");
    else
      VelmoLogger::LogError("[VelmoSdkCheck] " + sdk->sdkType + " SDK init: FAILED - " +
                            sdk->errorMessage.value_or(""));
  } else if (dynamic_cast<const AdLogMessage*>(&message)) {
    byLevel("[VelmoSdkCheck] [AD] " + message.Description());
  } else if (const auto* snapshot = dynamic_cast<const RemoteConfigSnapshotMessage*>(&message)) {
    VelmoLogger::Log("[VelmoSdkCheck] [RC] Snapshot captured fetchId=" + snapshot->fetchId +
                     " before=" + KeyCount(snapshot->beforeFetch) + " after=" + KeyCount(snapshot->afterFetch) +
                     " keys");
  } else if (dynamic_cast<const QaLogMessage*>(&message)) {
    byLevel("[VelmoSdkCheck] [" + message.LogType + "] " + message.Description());
  }
}

engine::Task<void> LogDeliveryService::CheckPairingAsync() {
  if (!s_allowedHere) co_return;
  if (!Api::Core::Services::TestService::PairingDeviceId()) {
    if (Enabled()) VelmoLogger::LogWarning("[VelmoSdkCheck] Pairing status skipped: no device id");
    co_return;
  }
  _isCheckingPairing = true;
  std::exception_ptr failure;
  try {
    co_await CheckPairingLoopAsync();
  } catch (...) {
    // Held until the flag is lowered, then rethrown. If the flag stayed up, OnLogsRejected would
    // ignore every later refusal.
    failure = std::current_exception();
  }
  _isCheckingPairing = false;
  if (failure) std::rethrow_exception(failure);
}

// Each round turns the reply or exception into an outcome and acts on it after the try block,
// since a coroutine can't await inside a catch handler.
engine::Task<void> LogDeliveryService::CheckPairingLoopAsync() {
  for (;;) {
    // Retry is the starting value, so an empty response, a status such as 500 and an exception
    // without a status all end up there.
    enum class Outcome { Answer, NotPaired, Final, Retry } outcome = Outcome::Retry;
    bool loggingOn = false;
    int status = 0;
    std::string message;
    try {
      std::optional<BGameApi::Model::PairingStatusResponse> answer =
          co_await VelmoApi::TestService().GetPairingStatusAsync();
      if (answer) {
        outcome = Outcome::Answer;
        // Both flags are needed: a paired device with logging disabled is switched off.
        loggingOn = answer->Paired && answer->LoggingEnabled;
        VelmoLogger::Log(std::string("[VelmoSdkCheck] Pairing status: paired=") + TrueFalse(answer->Paired) +
                         " loggingEnabled=" + TrueFalse(answer->LoggingEnabled) +
                         " owner=" + answer->OwnerName.value_or(""));
      } else {
        message = "empty response";
      }
    } catch (const Velmo::Client::ApiExceptionBase& error) {
      status = error.ErrorCode();
      message = error.what();
      if (status == 404) outcome = Outcome::NotPaired;
      // These statuses end the check without touching the gate, so logging stays as it was; a 404
      // switches it off.
      if (status == 400 || status == 409) outcome = Outcome::Final;
    } catch (const std::exception& error) {
      message = error.what();
    }
    switch (outcome) {
      case Outcome::Answer:
        SetLoggingEnabled(loggingOn);
        co_return;
      case Outcome::NotPaired:
        if (Enabled()) VelmoLogger::Log("[VelmoSdkCheck] Pairing status: device is not paired");
        SetLoggingEnabled(false);
        co_return;
      case Outcome::Final:
        if (Enabled())
          VelmoLogger::LogWarning("[VelmoSdkCheck] Pairing status failed (" + std::to_string(status) + "): " + message);
        co_return;
      case Outcome::Retry:
        break;
    }
    // Retrying is only for a device that already has logging on; with the gate closed, one failed
    // attempt ends the check without a message.
    if (!Enabled()) co_return;
    VelmoLogger::LogWarning("[VelmoSdkCheck] Pairing status failed, retrying in " +
                            std::to_string(SessionRetryDelayMs / 1000) + "s: " + message);
    co_await RetryWait(SessionRetryDelayMs);
  }
}

void LogDeliveryService::SetLoggingEnabled(bool enabled) {
  if (!enabled) {
    // With the gate already closed there is nothing to undo, so the preference and the collector
    // are left alone.
    if (Enabled()) Disable();
    return;
  }
  if (!s_allowedHere) {
    VelmoLogger::LogWarning(
        "[VelmoSdkCheck] QA logging is off in the Editor; add the VELMO_QA_LOGS_IN_EDITOR scripting define to test it");
    return;
  }
  // The gate opens before capture starts and the collector is told, because builders read it first
  // and would otherwise drop what those calls produce.
  LogDeliveryServiceEnabled = true;
  engine::Prefs().SetInt(QaTestLogsEnabledKey, 1);
  engine::Prefs().Save();
  ApplyCaptureState(true);
  VelmoLoggingCollector::OnRemoteConfigLoggingEnabled();
  engine::Spawn(Start(), "LogDeliveryService.Start");
}

engine::Task<void> LogDeliveryService::Start() {
  // _isStarting stays up through the retry waits. If logging goes off and on again within one
  // wait, the second Start returns here and the first loop carries on.
  if (_isRunning || _isStarting) co_return;
  _isStarting = true;
  while (Enabled()) {
    std::string failure;
    try {
      std::string sessionId = co_await VelmoApi::TestService().CreateSessionAsync();
      // Disable may have run while the session was being created; going on would mark a
      // switched-off service as running.
      if (!Enabled()) {
        _isStarting = false;
        co_return;
      }
      // No wait lies between raising the flag and draining the buffer, so records collected
      // earlier leave now and later ones schedule their own flush.
      _isRunning = true;
      DeliverMessages(_logBuffer->GetAndClearSessionMessages());
      VelmoLogger::Log("[VelmoSdkCheck] LogDeliveryService started");
      _isStarting = false;
      co_return;
    } catch (const std::exception& error) {
      failure = error.what();
    }
    VelmoLogger::LogError("[VelmoSdkCheck] LogDeliveryService start failed, retrying in " +
                          std::to_string(SessionRetryDelayMs / 1000) + "s: " + failure);
    co_await RetryWait(SessionRetryDelayMs);
  }
  _isStarting = false;
}

void LogDeliveryService::Disable() {
  // Closed first, so records still queued from other threads are dropped when TakeOnMainThread
  // reads the gate and can't refill the cleared buffer.
  LogDeliveryServiceEnabled = false;
  engine::Prefs().DeleteKey(QaTestLogsEnabledKey);
  engine::Prefs().Save();
  _logBuffer->Clear();
  _isRunning = false;
  ApplyCaptureState(false);
  VelmoLoggingCollector::ResetRemoteConfigSnapshots();
  VelmoLoggingCollector::ResetAdBlockLogs();
  VelmoLogger::Log("[VelmoSdkCheck] LogDeliveryService stopped");
}

void LogDeliveryService::OnLogsRejected() {
  if (!Enabled() || _isCheckingPairing) return;
  const auto now = engine::Engine::UtcNow();
  // The minimum time point means no check yet. It is tested apart because subtracting it from the
  // current time would overflow.
  const bool checkedBefore = _lastRejectedCheck != std::chrono::system_clock::time_point::min();
  // After a check at 12:00:00, a refusal at 12:00:45 is ignored and one at 12:01:00 starts a new
  // check.
  if (checkedBefore && now - _lastRejectedCheck < std::chrono::seconds(RejectedCheckIntervalSeconds)) return;
  _lastRejectedCheck = now;
  engine::Spawn(CheckPairingAsync(), "LogDeliveryService.CheckPairingAsync");
}

void LogDeliveryService::ResetForTesting() {
  // Moved, not destroyed, because suspended coroutines and queued callbacks may still use the old
  // object; the move also empties _instance for the next Instance() call.
  if (_instance) Retired().push_back(std::move(_instance));
  LogDeliveryServiceEnabled = false;
  s_mainThreadId = std::thread::id{};
}

}  // namespace Velmo::Test
