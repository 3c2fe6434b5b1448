#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/FirebaseService/AnyValue.h"
#include "Runtime/Test/LogMessage.h"
#include "platform/analytics/Parameter.h"

namespace Velmo::Test {

// Collects service events as QA messages in a queue for delivery to the paired test service.
// Nothing returns a result, and nothing happens while QA log delivery is off (except noting
// that the remote-configuration defaults are registered). Any thread.
class VelmoLoggingCollector {
 public:
  // One queued QA message.
  struct QueuedMessage {
    using Data = std::map<std::string, std::optional<std::string>>;
    using Snapshot = std::map<std::string, std::optional<std::string>>;

    std::string logType;   // "SDK_INIT", "ANALYTICS_EVENT", ...
    std::string category;  // "startup", "analytics", ...
    std::string severity;  // "INFO", "WARN", "ERROR"
    std::string text;
    Data data;
    // Remote-configuration snapshots: the fetch's number and the values before and after it.
    std::string fetchId;
    Snapshot before, after;
  };

  using Pairs = std::vector<std::pair<std::string, FirebaseService::AnyValue>>;
  using Snapshot = QueuedMessage::Snapshot;

  static void LogSdkInitSuccess(const std::string& sdkType);
  // Also writes the failure through the runtime logger.
  static void LogSdkInitFailure(const std::string& sdkType, const std::string& error);
  static void LogAnalyticsEvent(const std::string& eventName, bool firebaseReady, const Pairs* parameters);
  static void LogAnalyticsEvent(const std::string& eventName, bool firebaseReady,
                                const std::vector<firebase::Parameter>* parameters);
  static void LogAnalyticsUserProperty(const std::string& name, const std::optional<std::string>& value,
                                       bool firebaseReady);
  static void LogRemoteConfigWaitTimeout(std::int32_t timeoutMs);

  // Notes that the defaults are registered, so that switching QA on later can take a first
  // "before" snapshot.
  static void OnRemoteConfigDefaultsLoaded();
  static bool RemoteConfigDefaultsLoaded();
  // The current value of every key as text, while delivery is on.
  static std::optional<Snapshot> CaptureRemoteConfigSnapshot();
  // Queues the values before and after a fetch; without a before map, the one kept last.
  static void LogRemoteConfigSnapshot(const std::optional<Snapshot>& before, bool success);

  // Hands a built record to the delivery service.
  static void AddMessage(LogRecord message);
  static void SetErrorCaptureEnabled(bool enabled);
  static void SetMonitorEnabled(bool enabled);
  static void OnRemoteConfigLoggingEnabled();
  static void ResetRemoteConfigSnapshots();
  static void ResetAdBlockLogs();

  // The queue, oldest first.
  static std::vector<QueuedMessage> Queued();
  static std::vector<QueuedMessage> Queued(const std::string& logType);
  static void ResetForTesting();

 private:
  static void Enqueue(QueuedMessage message);
  static Snapshot ToSnapshot(const std::map<std::string, FirebaseService::AnyValue>& values);

  static std::mutex s_queueMutex;
  static std::vector<QueuedMessage> s_queue;
  static std::mutex s_snapshotMutex;  // the snapshot lock
  static bool s_remoteConfigDefaultsLoaded;
  static std::optional<Snapshot> s_lastSnapshot;
  static int s_nextFetchId;
};

}  // namespace Velmo::Test
