#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"
#include "api/client/model/Json.h"
#include "api/game/EventLogRestControllerApi.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Velmo::Ads::Analytics {

// Posts ad-analytics records to the game service's event log, one request per record, started
// and not awaited. It waits for the back-end services, takes the event-log endpoint once and
// makes sure a QA session exists; records before that, or while the kill switch is off, are
// dropped, never queued. Every line goes to the engine log. LogEvent and LogCustomEvent may be
// called from any thread.
class AdAnalyticsService {
 public:
  using ContextMap = Client::JsonMap;

  static AdAnalyticsService& Instance();

  // Initializes once; waits without a time-out while the back end is not up. Never fails.
  engine::Task<void> InitAsync();
  void LogEvent(std::shared_ptr<const AdAnalyticsMessage> message);
  void LogCustomEvent(const std::string& indexName, std::shared_ptr<const AdAnalyticsMessage> message);
  bool IsInitialized() const { return initialized_.load(std::memory_order_acquire); }

  // Whether records may be sent; none or true sends. Set during start-up.
  static inline std::function<bool()> LoggingEnabledGetter;
  // Extra entries for every record; a value that is null or empty, or whose key the record has,
  // is left out. Set during start-up.
  static inline std::function<std::optional<ContextMap>()> ContextProvider;

  // Back to the state of a fresh process: a pending wait for the back end ends.
  static void ResetForTesting();

 private:
  AdAnalyticsService() = default;
  engine::Task<void> WaitForVelmoServicesAsync();
  void Send(const char* entry, const std::optional<std::string>& indexName,
            const std::shared_ptr<const AdAnalyticsMessage>& message);
  Client::JsonMap BuildRecord(const AdAnalyticsMessage& message) const;
  static engine::Task<void> PostAsync(std::shared_ptr<BGameApi::Api::EventLogRestControllerApi> api,
                                      std::optional<std::string> indexName, Client::JsonMap record);

  mutable std::mutex mutex_;
  std::shared_ptr<BGameApi::Api::EventLogRestControllerApi> eventLogApi_;
  std::shared_ptr<engine::TaskCompletionSource<bool>> servicesWait_;
  engine::Subscription servicesCreated_;
  // Set after the endpoint and the session, so a reader that sees it sees them too.
  std::atomic<bool> initialized_{false};
};

}  // namespace Velmo::Ads::Analytics
