#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "api/client/model/Json.h"

// A message lists its fields once, X(type, name) in wire order with SEP between them; these
// expand that list into the constructor's parameters and initialisers, the members and the data.
#define VELMO_AD_FIELD_COMMA ,
#define VELMO_AD_FIELD_PARAM(type, name) type name
#define VELMO_AD_FIELD_INIT(type, name) name(std::move(name))
#define VELMO_AD_FIELD_MEMBER(type, name) const type name;
#define VELMO_AD_FIELD_PUT(type, name) Put(#name, this->name);

namespace Velmo::Ads::Analytics {

// One ad-analytics record: its type, its data keys in order (absent values as null) and the UTC
// time it was made. Immutable once built, so any thread may read it.
class AdAnalyticsMessage {
 public:
  using Text = std::optional<std::string>;
  virtual ~AdAnalyticsMessage() = default;

  const std::string& LogType() const { return logType_; }
  const Client::JsonMap& LogData() const { return logData_; }
  std::chrono::system_clock::time_point LogTime() const { return logTime_; }

 protected:
  explicit AdAnalyticsMessage(std::string logType);
  void Put(const char* key, const Text& value);
  void Put(const char* key, std::optional<std::int64_t> value);
  void Put(const char* key, double value);

 private:
  std::string logType_;
  Client::JsonMap logData_;
  std::chrono::system_clock::time_point logTime_;
};

}  // namespace Velmo::Ads::Analytics
