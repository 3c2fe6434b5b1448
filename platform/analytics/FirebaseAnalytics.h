#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/Parameter.h"

namespace firebase {

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
using ConsentMap = std::map<ConsentType, ConsentStatus>;

// One call the analytics side received, as recorded by the stand-in.
struct AnalyticsCall {
  enum class Kind { LogEvent, SetConsent, SetAnalyticsCollectionEnabled, SetUserProperty, ResetAnalyticsData };
  Kind kind = Kind::LogEvent;
  std::string name;                    // event or user-property name
  std::vector<Parameter> parameters;   // event parameters
  ConsentMap consent;                  // consent map
  bool enabled = false;                // collection switch
  std::optional<std::string> value;    // user-property value (none clears it)
};

// The analytics side of the SDK. Every call is recorded in order; any kind of call can be told
// to throw FirebaseException instead (the call is then not recorded). Any thread.
class FirebaseAnalytics {
 public:
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  static void SetConsent(const ConsentMap& consent);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void SetUserProperty(const std::string& name, const std::optional<std::string>& value);
  static void ResetAnalyticsData();

  // Scripting and inspection of the stand-in.
  static std::vector<AnalyticsCall> Calls();
  static std::vector<AnalyticsCall> Calls(AnalyticsCall::Kind kind);
  static void SetFailure(AnalyticsCall::Kind kind, std::optional<std::string> message);
  // While on, each event is written to the engine log as "[Analytics] event <name>", marked
  // "(not collected)" while collection is off.
  static void SetEventEcho(bool echo);
  static void ResetForTesting();
};

}  // namespace firebase
