/*
 * Takes finished records from callers on any thread, turns them into JSON maps and posts them to
 * the event log from the main loop. InitAsync has to succeed first: it waits for the back-end
 * services, fetches the endpoint, ensures a session and only then sets the flag that Send tests.
 * Send applies its gates and builds the record on the caller's thread, then hands it to a spawned
 * PostAsync. mutex_ guards the endpoint, the pending wait and the subscription.
 */
#include "Runtime/AdService/Analytics/AdAnalyticsService.h"

#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/VelmoApi.h"
#include "api/client/model/DateTime.h"
#include "api/facade/ApiUtil.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/MainLoop.h"

namespace Velmo::Ads::Analytics {

namespace {
using Client::Json;
using Client::JsonMap;
using engine::EngineLog;

// A record's value as the payload line writes it: texts bare, null as null.
std::string PayloadText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Entries follow the map's own order and nothing is escaped, so the line is for reading, not
// parsing: adType "banner" with a null network gives {adType=banner, network=null}.
std::string PayloadLine(const JsonMap& record) {
  std::string line = "{";
  bool first = true;
  for (const auto& [key, value] : record) {
    if (!first) line += ", ";
    first = false;
    line += key + "=" + PayloadText(value);
  }
  return line + "}";
}

// A record's entry for the post's label: "?" when missing or null.
std::string LabelPart(const JsonMap& record, const char* key, const char* absent) {
  // A missing key gives "?", but a key holding null gives the caller's absent text.
  auto found = record.find(key);
  if (found == record.end()) return "?";
  if (found->second.is_null()) return absent;
  return PayloadText(found->second);
}

std::string Label(const JsonMap& record) {
  const std::string type = LabelPart(record, "type", "?");
  // Load failures show the error too; a missing or null message reads "(none)", as in
  // type=AD_LOAD_FAILED adType=banner error=(none).
  if (type == "AD_LOAD_FAILED")
    return "type=AD_LOAD_FAILED adType=" + LabelPart(record, "adType", "?") +
           " error=" + (record.count("errorMessage") ? LabelPart(record, "errorMessage", "(none)") : "(none)");
  return "type=" + type + " adType=" + LabelPart(record, "adType", "?");
}

// Refuses only null and the empty string; 0 and false are kept. The is_string test must come
// first, since get_ref fails on a value of another type.
bool KeepsContextValue(const Json& value) {
  return !value.is_null() && !(value.is_string() && value.get_ref<const std::string&>().empty());
}

// Starts the post on the main loop, where every coroutine of the engine runs.
void OnMainLoop(std::function<void()> start) {
  auto* loop = engine::MainLoop::TryCurrent();
  // Without a loop, or once its anchor has expired, start is discarded unrun.
  if (!loop) return;
  if (loop->IsMainThread()) {
    start();
    return;
  }
  if (auto anchor = loop->Anchor().lock()) anchor->Post(std::move(start));
}
}  // namespace

AdAnalyticsService& AdAnalyticsService::Instance() {
  static AdAnalyticsService instance;  // constructed once, also when threads race to it
  return instance;
}

engine::Task<void> AdAnalyticsService::InitAsync() {
  if (IsInitialized()) {
    EngineLog::Info("[AdAnalytics] InitAsync: already initialized, skipping.");
    co_return;
  }
  EngineLog::Info("[AdAnalytics] InitAsync: starting.");
  try {
    if (!VelmoApi::IsServicesCreated()) {
      EngineLog::Info("[AdAnalytics] InitAsync: waiting for VelmoApi.ServicesCreated...");
      co_await WaitForVelmoServicesAsync();
    }
    // Kept local until the session exists, so a failed session creation leaves eventLogApi_
    // unchanged.
    std::shared_ptr<BGameApi::Api::EventLogRestControllerApi> api = Api::ApiUtil::EventLogApi();
    auto& testService = VelmoApi::TestService();
    // A zero id means there is no session yet; BuildRecord writes this id into each record.
    if (testService.SessionId().IsZero()) {
      EngineLog::Info("[AdAnalytics] InitAsync: creating session...");
      co_await testService.CreateSessionAsync();
      EngineLog::Info("[AdAnalytics] InitAsync: session created, id=" + testService.SessionId().ToString());
    } else {
      EngineLog::Info("[AdAnalytics] InitAsync: reusing existing session id=" + testService.SessionId().ToString());
    }
    {
      std::lock_guard lock(mutex_);
      eventLogApi_ = std::move(api);
    }
    initialized_.store(true, std::memory_order_release);
    EngineLog::Info("[AdAnalytics] InitAsync: ready.");
  } catch (...) {
    // A failure before the flag is set leaves it false, so Send goes on dropping records; another
    // InitAsync call would run the steps again.
    EngineLog::Warning("[AdAnalytics] InitAsync: failed, events will be dropped this launch. " +
                       Utilities::ErrorText::Full(std::current_exception()));
  }
}

engine::Task<void> AdAnalyticsService::WaitForVelmoServicesAsync() {
  auto wait = std::make_shared<engine::TaskCompletionSource<bool>>();
  {
    // Held across Add and the assignment, so a handler firing on another thread waits until
    // servicesCreated_ is stored before resetting it.
    std::lock_guard lock(mutex_);
    servicesWait_ = wait;
    servicesCreated_ = VelmoApi::ServicesCreated().Add(
        [this, wait] {
          wait->TrySetResult(true);
          std::lock_guard handlerLock(mutex_);
          servicesCreated_.Reset();
        },
        "AdAnalyticsService.WaitForVelmoServicesAsync");
  }
  // The services may have come up between the caller's test and the subscription.
  if (VelmoApi::IsServicesCreated()) {
    wait->TrySetResult(true);
    std::lock_guard lock(mutex_);
    servicesCreated_.Reset();
  }
  co_await wait->GetTask();
}

void AdAnalyticsService::LogEvent(std::shared_ptr<const AdAnalyticsMessage> message) {
  Send("LogEvent", std::nullopt, message);
}

void AdAnalyticsService::LogCustomEvent(const std::string& indexName, std::shared_ptr<const AdAnalyticsMessage> message) {
  Send("LogCustomEvent", indexName, message);
}

void AdAnalyticsService::Send(const char* entry, const std::optional<std::string>& indexName,
                              const std::shared_ptr<const AdAnalyticsMessage>& message) {
  if (!message) {
    EngineLog::Info("[AdAnalytics] LogEvent: dropped (null message)");
    return;
  }
  if (!IsInitialized()) {
    EngineLog::Info("[AdAnalytics] LogEvent: dropped (not initialized) type=" + message->LogType());
    return;
  }
  if (LoggingEnabledGetter && !LoggingEnabledGetter()) {
    EngineLog::Info("[AdAnalytics] LogEvent: dropped (kill switch off) type=" + message->LogType());
    return;
  }
  JsonMap record;
  std::shared_ptr<BGameApi::Api::EventLogRestControllerApi> api;
  try {
    // Built before the lock is taken, so the session lookup and ContextProvider run without mutex_
    // held.
    record = BuildRecord(*message);
    std::lock_guard lock(mutex_);
    api = eventLogApi_;
  } catch (...) {
    // Describing or logging the error may throw as well; that is swallowed so it does not reach
    // the caller.
    try {
      EngineLog::Warning(std::string("[AdAnalytics] ") + entry + " failed: " +
                         Utilities::ErrorText::Full(std::current_exception()));
    } catch (...) {
    }
    return;
  }
  EngineLog::Info("[AdAnalytics] LogEvent: queueing type=" + message->LogType() + " payload=" + PayloadLine(record));
  // The job owns the record and a share of the endpoint and does not capture this, so a later
  // reset of eventLogApi_ does not affect it.
  OnMainLoop([api, indexName, record = std::move(record)]() mutable {
    engine::Spawn(PostAsync(api, indexName, std::move(record)), "AdAnalyticsService.SendAsync");
  });
}

// The session id is the one current at logging, and the time is when the message was made, not
// posted. Context comes last and only fills gaps: from type "x", level 0 and an empty tag, only
// level is added.
JsonMap AdAnalyticsService::BuildRecord(const AdAnalyticsMessage& message) const {
  JsonMap record = message.LogData();
  record.emplace("type", message.LogType());
  record.emplace("time", Client::DateTime::FromSystemTime(message.LogTime()).ToIso8601());
  record.emplace("session_id", VelmoApi::TestService().SessionId().ToString());
  if (!ContextProvider) return record;
  if (auto context = ContextProvider())
    for (const auto& [key, value] : *context)
      if (KeepsContextValue(value) && record.find(key) == record.end()) record.emplace(key, Json(value));
  return record;
}

// Takes its parameters by value because the coroutine can outlive the call that spawned it. A
// failed post is logged and not retried.
engine::Task<void> AdAnalyticsService::PostAsync(std::shared_ptr<BGameApi::Api::EventLogRestControllerApi> api,
                                                 std::optional<std::string> indexName, JsonMap record) {
  const std::string label = Label(record);
  EngineLog::Info(std::string("[AdAnalytics] SendAsync: POST ") + (indexName ? "CustomIndex " : "IndexAdEvent ") + label);
  try {
    if (indexName)
      co_await api->IndexEventAsync(indexName, record);
    else
      co_await api->IndexAdEventAsync(record);
    EngineLog::Info("[AdAnalytics] SendAsync: POST OK " + label);
  } catch (...) {
    EngineLog::Warning("[AdAnalytics] SendAsync: POST failed " + label + " " +
                       Utilities::ErrorText::Full(std::current_exception()));
  }
}

void AdAnalyticsService::ResetForTesting() {
  auto& service = Instance();
  std::shared_ptr<engine::TaskCompletionSource<bool>> wait;
  {
    std::lock_guard lock(service.mutex_);
    service.servicesCreated_.Reset();
    wait = std::move(service.servicesWait_);
    service.eventLogApi_.reset();
  }
  // Cancelled after the lock is released, so code resumed by it does not run under mutex_.
  if (wait) wait->TrySetCanceled();
  service.initialized_.store(false, std::memory_order_release);
  LoggingEnabledGetter = nullptr;
  ContextProvider = nullptr;
}

}  // namespace Velmo::Ads::Analytics
