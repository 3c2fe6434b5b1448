#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "Runtime/Test/LogBuffer.h"
#include "Runtime/Test/LogMessage.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

namespace Velmo::Test {

// Decides whether QA logging is on, buffers the QA records and delivers them through the test
// service once a QA session is open. At each launch it asks the back end whether this device
// is paired with logging enabled and switches QA logging on or off by the answer.
//
// States: Off (records dropped), Collecting (on, buffered, nothing sent), Starting (the
// session is being opened, retried every 10 s while on), Running (buffered and flushed within
// a second, at the next frame for an "ERROR" record). Records may come from any thread; all
// else runs on the main thread.
class LogDeliveryService {
 public:
  static constexpr const char* QaTestLogsEnabledKey = "com.velmo.qaTestLogsEnabled";
  static constexpr int SessionRetryDelayMs = 10000;
  static constexpr int FlushIntervalMs = 1000;
  static constexpr int RejectedCheckIntervalSeconds = 60;
  static constexpr const char* LoadHookName = "Velmo.Test.LogDeliveryService.InitializeOnLoad";

  // True while QA logging is on: the gate every QA builder reads first. Atomic, as builders on
  // other threads read it while the main thread switches it.
  static inline std::atomic<bool> LogDeliveryServiceEnabled{false};

  // The single service, made on first use.
  static LogDeliveryService& Instance();
  // The engine's hook before the first scene: notes the main thread and reads the preference;
  // with it on, records collect (nothing is sent until the pairing check confirms the device).
  static void InitializeOnLoad();
  // Installs InitializeOnLoad at the engine's stage before the first scene loads.
  static void RegisterLoadHook();
  // Switches error capture, then the heartbeat monitor.
  static void ApplyCaptureState(bool enabled);

  // Any thread: the record is moved to the main thread, where the gate is read again.
  void AddMessage(LogRecord message);
  void SetLoggingEnabled(bool enabled);
  // Asks the back end for this device's pairing state and applies it.
  engine::Task<void> CheckPairingAsync();
  // An upload was refused with 403 or 404: asks for the pairing again, at most once a minute.
  void OnLogsRejected();
  // Opens the QA session and starts delivery; returns at once when already starting or running.
  engine::Task<void> Start();
  // Everything off: the preference removed, the buffer emptied, capture stopped.
  void Disable();
  // Delivers the buffer now when running.
  void Flush();

  bool IsStarting() const { return _isStarting; }
  bool IsRunning() const { return _isRunning; }
  bool IsCheckingPairing() const { return _isCheckingPairing; }
  bool IsFlushScheduled() const { return _flushScheduled; }
  LogBuffer& Buffer() { return *_logBuffer; }

  // A fresh process: no instance, QA off, no main thread noted.
  static void ResetForTesting();

  LogDeliveryService(const LogDeliveryService&) = delete;
  LogDeliveryService& operator=(const LogDeliveryService&) = delete;
  ~LogDeliveryService();

 private:
  LogDeliveryService();
  // Starts the first pairing check, at once when the back-end facade is initialized, else when
  // it announces it.
  void Begin();

  void OnAuthenticated();
  // The gate, the console echo, buffering and the flush of one record, on the main thread.
  void TakeOnMainThread(LogRecord message);
  engine::Task<void> CheckPairingLoopAsync();
  engine::Task<void> FlushAfterIntervalAsync();
  static void DeliverMessages(const std::vector<LogRecord>& messages);
  static void LogConsole(const LogMessage& message);
  static bool IsMainThread();

  static inline bool s_allowedHere = true;
  // Written by the load hook, read by AddMessage on any thread.
  static inline std::atomic<std::thread::id> s_mainThreadId{};
  static std::unique_ptr<LogDeliveryService> _instance;

  std::unique_ptr<LogBuffer> _logBuffer;
  bool _isStarting = false;
  bool _isRunning = false;
  bool _flushScheduled = false;
  bool _isCheckingPairing = false;
  std::chrono::system_clock::time_point _lastRejectedCheck = std::chrono::system_clock::time_point::min();
  engine::Subscription _initializedSubscription;
};

}  // namespace Velmo::Test
