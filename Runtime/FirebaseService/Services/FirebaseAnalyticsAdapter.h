#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/FirebaseService/AnyValue.h"
#include "Runtime/FirebaseService/Services/FirebaseEventKeys.h"
#include "platform/analytics/Parameter.h"

namespace Velmo::FirebaseService::Services {

// The thin layer over the SDK's analytics: turns loosely typed parameters into the SDK's typed
// ones, refuses events without a name, sets the consent mode, the collection switch and user
// properties, and writes one diagnostic line per event. Event and user-property failures are
// logged and end the call quietly; consent and collection failures go to the caller.
class FirebaseAnalyticsAdapter {
 public:
  using Pairs = std::vector<std::pair<std::string, AnyValue>>;
  using ValueMap = std::map<std::string, AnyValue>;

  void LogEvent(const std::string& eventName);
  // A missing list or map counts as no parameters.
  void LogEvent(const std::string& eventName, const Pairs* parameters);
  void LogEvent(FirebaseEventKeys eventKey, const Pairs* parameters);
  void LogEvent(const std::string& eventName, const ValueMap* parameters);
  void LogEvent(const std::string& eventName, const std::vector<firebase::Parameter>* parameters);
  void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
  void SetCollectionEnabled(bool enabled);
  void SetUserProperty(const std::string& propertyName, const std::optional<std::string>& value);

  // The SDK parameter for a value, by the value's type; none when the conversion fails.
  static std::optional<firebase::Parameter> CreateParameter(const std::string& key, const AnyValue& value);
  // The text of the parameter's value for the diagnostic line; never fails.
  static std::string SafeParamValue(const firebase::Parameter& parameter);

 private:
  static bool CheckName(const std::string& eventName);
  template <class Entries>
  void LogConverted(const std::string& eventName, const Entries* entries);
};

}  // namespace Velmo::FirebaseService::Services
