/*
 * Fills the part that the derived records share: log type, creation time and the entries their
 * constructors write through Put.
 */
#include "Runtime/AdService/Analytics/AdAnalyticsMessage.h"

#include "platform/engine/Engine.h"

namespace Velmo::Ads::Analytics {

AdAnalyticsMessage::AdAnalyticsMessage(std::string logType)
    : logType_(std::move(logType)), logTime_(engine::Engine::UtcNow()) {}

void AdAnalyticsMessage::Put(const char* key, const Text& value) {
  logData_.emplace(key, value ? Client::Json(*value) : Client::Json());
}

// A zero is stored as 0; only an absent number becomes null.
void AdAnalyticsMessage::Put(const char* key, std::optional<std::int64_t> value) {
  logData_.emplace(key, value ? Client::Json(*value) : Client::Json());
}

void AdAnalyticsMessage::Put(const char* key, double value) { logData_.emplace(key, value); }

}  // namespace Velmo::Ads::Analytics
