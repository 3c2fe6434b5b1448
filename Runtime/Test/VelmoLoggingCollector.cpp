#include "Runtime/Test/VelmoLoggingCollector.h"

#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/VelmoLogger.h"

namespace Velmo::Test {

using FirebaseService::AnyValue;
using FirebaseService::RemoteConfig::Core::RemoteConfigData;
using Utilities::ErrorText;
using Utilities::VelmoLogger;
using QueuedMessage = VelmoLoggingCollector::QueuedMessage;

std::mutex VelmoLoggingCollector::s_queueMutex;
std::vector<QueuedMessage> VelmoLoggingCollector::s_queue;
std::mutex VelmoLoggingCollector::s_snapshotMutex;
bool VelmoLoggingCollector::s_remoteConfigDefaultsLoaded = false;
std::optional<VelmoLoggingCollector::Snapshot> VelmoLoggingCollector::s_lastSnapshot;
int VelmoLoggingCollector::s_nextFetchId = 0;

namespace {
bool Enabled() { return LogDeliveryService::LogDeliveryServiceEnabled.load(); }
const char* ReadySeverity(bool ready) { return ready ? "INFO" : "WARN"; }
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

QueuedMessage SdkInit(const std::string& sdkType, bool success, std::optional<std::string> error) {
  QueuedMessage message{"SDK_INIT", "startup", success ? "INFO" : "ERROR", sdkType + (success ? " initialized" : " failed"), {}, {}, {}, {}};
  message.data["sdk"] = sdkType;
  message.data["success"] = success ? "true" : "false";
  message.data["errorMessage"] = std::move(error);
  return message;
}

QueuedMessage AnalyticsEvent(const std::string& eventName, bool firebaseReady) {
  QueuedMessage message{"ANALYTICS_EVENT", "analytics", ReadySeverity(firebaseReady), eventName, {}, {}, {}, {}};
  return message;
}
}  // namespace

void VelmoLoggingCollector::Enqueue(QueuedMessage message) {
  std::lock_guard lock(s_queueMutex);
  s_queue.push_back(std::move(message));
}

void VelmoLoggingCollector::LogSdkInitSuccess(const std::string& sdkType) {
  if (!Enabled()) return;
  Enqueue(SdkInit(sdkType, true, std::nullopt));
}

void VelmoLoggingCollector::LogSdkInitFailure(const std::string& sdkType, const std::string& error) {
  if (!Enabled()) return;
  Enqueue(SdkInit(sdkType, false, error));
  VelmoLogger::LogError("[VelmoSdkCheck] " + sdkType + " SDK initialization failed: " + error);
}

void VelmoLoggingCollector::LogAnalyticsEvent(const std::string& eventName, bool firebaseReady,
                                              const Pairs* parameters) {
  if (!Enabled()) return;
  QueuedMessage message = AnalyticsEvent(eventName, firebaseReady);
  if (parameters)
    for (const auto& [key, value] : *parameters) message.data[key] = value.Text();
  message.data["firebaseReady"] = TrueFalse(firebaseReady);
  Enqueue(std::move(message));
}

void VelmoLoggingCollector::LogAnalyticsEvent(const std::string& eventName, bool firebaseReady,
                                              const std::vector<firebase::Parameter>* parameters) {
  if (!Enabled()) return;
  Pairs pairs;
  if (parameters)
    for (const auto& parameter : *parameters)
      pairs.emplace_back(parameter.Name(), std::visit([](const auto& v) { return AnyValue(v); }, parameter.GetValue()));
  LogAnalyticsEvent(eventName, firebaseReady, &pairs);
}

void VelmoLoggingCollector::LogAnalyticsUserProperty(const std::string& name, const std::optional<std::string>& value,
                                                     bool firebaseReady) {
  if (!Enabled()) return;
  QueuedMessage message{"ANALYTICS_USER_PROPERTY", "analytics", ReadySeverity(firebaseReady), name, {}, {}, {}, {}};
  message.data["value"] = value;
  message.data["firebaseReady"] = TrueFalse(firebaseReady);
  Enqueue(std::move(message));
}

void VelmoLoggingCollector::LogRemoteConfigWaitTimeout(std::int32_t timeoutMs) {
  if (!Enabled()) return;
  QueuedMessage message{"REMOTE_CONFIG_WAIT_TIMEOUT", "startup", "WARN",
                       "Remote Config not ready after " + std::to_string(timeoutMs) +
                           "ms; continuing without the first fetch",
                       {}, {}, {}, {}};
  message.data["timeoutMs"] = std::to_string(timeoutMs);
  Enqueue(std::move(message));
}

void VelmoLoggingCollector::OnRemoteConfigDefaultsLoaded() {
  std::lock_guard lock(s_snapshotMutex);
  s_remoteConfigDefaultsLoaded = true;
}

bool VelmoLoggingCollector::RemoteConfigDefaultsLoaded() {
  std::lock_guard lock(s_snapshotMutex);
  return s_remoteConfigDefaultsLoaded;
}

VelmoLoggingCollector::Snapshot VelmoLoggingCollector::ToSnapshot(const std::map<std::string, AnyValue>& values) {
  Snapshot snapshot;
  for (const auto& [key, value] : values) snapshot[key] = value.Text();
  return snapshot;
}

std::optional<VelmoLoggingCollector::Snapshot> VelmoLoggingCollector::CaptureRemoteConfigSnapshot() {
  if (!Enabled()) return std::nullopt;
  try {
    return ToSnapshot(RemoteConfigData::GetAllParameters());
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] CaptureRemoteConfigSnapshot error: " +
                          ErrorText::Full(std::current_exception()));
    return std::nullopt;
  }
}

void VelmoLoggingCollector::LogRemoteConfigSnapshot(const std::optional<Snapshot>& before, bool success) {
  if (!Enabled()) return;
  try {
    Snapshot after = success ? ToSnapshot(RemoteConfigData::GetAllParameters()) : Snapshot{};
    std::lock_guard lock(s_snapshotMutex);
    const std::optional<Snapshot>& beforeValues = before ? before : s_lastSnapshot;
    if (!beforeValues) {
      VelmoLogger::LogWarning(std::string("[VelmoSdkCheck] RemoteConfig snapshot skipped: no before values (success=") +
                              TrueFalse(success) + ")");
      return;
    }
    QueuedMessage message{"REMOTE_CONFIG_SNAPSHOT", "remote_config", success ? "INFO" : "WARN",
                         std::string("Remote Config fetch ") + (success ? "succeeded" : "failed"), {}, {}, {}, {}};
    message.fetchId = std::to_string(s_nextFetchId++);
    message.before = *beforeValues;
    message.after = after;
    message.data["fetchId"] = message.fetchId;
    message.data["success"] = success ? "true" : "false";
    s_lastSnapshot = success ? std::move(after) : *beforeValues;
    Enqueue(std::move(message));
  } catch (...) {
    VelmoLogger::LogError("[VelmoSdkCheck] LogRemoteConfigSnapshot error: " + ErrorText::Full(std::current_exception()));
  }
}

void VelmoLoggingCollector::AddMessage(LogRecord message) {
  LogDeliveryService::Instance().AddMessage(std::move(message));
}

void VelmoLoggingCollector::SetErrorCaptureEnabled(bool) {}
void VelmoLoggingCollector::SetMonitorEnabled(bool) {}
void VelmoLoggingCollector::OnRemoteConfigLoggingEnabled() {}
void VelmoLoggingCollector::ResetRemoteConfigSnapshots() {}
void VelmoLoggingCollector::ResetAdBlockLogs() {}

std::vector<QueuedMessage> VelmoLoggingCollector::Queued() {
  std::lock_guard lock(s_queueMutex);
  return s_queue;
}

std::vector<QueuedMessage> VelmoLoggingCollector::Queued(const std::string& logType) {
  std::vector<QueuedMessage> matching;
  for (auto& message : Queued())
    if (message.logType == logType) matching.push_back(std::move(message));
  return matching;
}

void VelmoLoggingCollector::ResetForTesting() {
  {
    std::lock_guard lock(s_queueMutex);
    s_queue.clear();
  }
  std::lock_guard lock(s_snapshotMutex);
  s_remoteConfigDefaultsLoaded = false;
  s_lastSnapshot.reset();
  s_nextFetchId = 0;
  LogDeliveryService::LogDeliveryServiceEnabled = false;
}

}  // namespace Velmo::Test
