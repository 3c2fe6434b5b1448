/*
 * Turns the app's analytics calls into Firebase SDK calls and logs what was sent. Events given as
 * pairs or maps go through LogConverted, which makes typed parameters with CreateParameter and
 * passes them to the LogEvent overload that takes a parameter vector; that overload writes the log
 * line and calls the SDK. Events without a parameter argument go straight to the SDK. Failures in
 * events and user properties are caught and logged, while consent and collection calls let
 * exceptions through to the caller.
 */
#include "Runtime/FirebaseService/Services/FirebaseAnalyticsAdapter.h"

#include <charconv>
#include <source_location>

#include "Runtime/Utilities/ErrorText.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "platform/analytics/FirebaseAnalytics.h"

namespace Velmo::FirebaseService::Services {

using Utilities::ErrorText;
using Utilities::VelmoLogger;

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
firebase::ConsentStatus StatusOf(bool granted) {
  return granted ? firebase::ConsentStatus::Granted : firebase::ConsentStatus::Denied;
}

// The name check of every event; the line names the LogEvent that called it.
bool HasName(const std::string& eventName, std::source_location site = std::source_location::current()) {
  if (!eventName.empty()) return true;
  VelmoLogger::LogError("[AnalyticsService] Event name cannot be null or empty", site);
  return false;
}
// Picks the SDK form by exact type: 32-bit integers widen to 64 bits, float widens to double, and
// bool true becomes the integer 1. A 16-bit integer matches the generic overload exactly, which
// beats a widening conversion, so it goes out as text. The members are references, so the visitor
// must not outlive the key and value it was made from.
struct ParameterVisitor {
  const std::string& key;
  const AnyValue& whole;
  firebase::Parameter operator()(std::monostate) const { return {key, std::string("null")}; }
  firebase::Parameter operator()(std::int32_t v) const { return {key, std::int64_t{v}}; }
  firebase::Parameter operator()(std::int64_t v) const { return {key, v}; }
  firebase::Parameter operator()(double v) const { return {key, v}; }
  firebase::Parameter operator()(float v) const { return {key, double{v}}; }
  firebase::Parameter operator()(const std::string& v) const { return {key, v}; }
  firebase::Parameter operator()(bool v) const { return {key, std::int64_t{v ? 1 : 0}}; }
  // Other integer widths, enumerations and records travel as their text.
  firebase::Parameter operator()(const auto&) const { return {key, whole.Text().value_or("null")}; }
};
}  // namespace

// An entry that cannot be converted is left out and the event still goes on with the others. Null
// entries give an empty vector, so the event is sent without parameters.
template <class Entries>
void FirebaseAnalyticsAdapter::LogConverted(const std::string& eventName, const Entries* entries) {
  std::vector<firebase::Parameter> parameters;
  if (entries)
    for (const auto& [key, value] : *entries)
      if (auto parameter = CreateParameter(key, value)) parameters.push_back(std::move(*parameter));
  LogEvent(eventName, &parameters);
}

void FirebaseAnalyticsAdapter::LogEvent(const std::string& eventName) {
  if (!HasName(eventName)) return;
  try {
    firebase::FirebaseAnalytics::LogEvent(eventName);
  } catch (...) {
    VelmoLogger::LogError("Failed to log event '" + eventName + "': " + ErrorText::Full(std::current_exception()));
  }
}

// The name is checked before conversion, so a nameless event costs no conversion work and is
// reported once, from the overload the caller used.
void FirebaseAnalyticsAdapter::LogEvent(const std::string& eventName, const Pairs* parameters) {
  if (!HasName(eventName)) return;
  LogConverted(eventName, parameters);
}

void FirebaseAnalyticsAdapter::LogEvent(FirebaseEventKeys eventKey, const Pairs* parameters) {
  const std::string eventName = ToString(eventKey);
  if (!HasName(eventName)) return;
  LogConverted(eventName, parameters);
}

void FirebaseAnalyticsAdapter::LogEvent(const std::string& eventName, const ValueMap* parameters) {
  if (!HasName(eventName)) return;
  LogConverted(eventName, parameters);
}

void FirebaseAnalyticsAdapter::LogEvent(const std::string& eventName,
                                        const std::vector<firebase::Parameter>* parameters) {
  if (!HasName(eventName)) return;
  try {
    // Builds the readable list for the log, such as "score=5, won=1" for an integer 5 and a bool
    // true. The equals sign keeps the list non-empty after the first parameter, so the comma test
    // works even for an empty name.
    std::string listed;
    if (parameters && !parameters->empty()) {
      for (const auto& parameter : *parameters) {
        if (!listed.empty()) listed += ", ";
        listed += parameter.Name() + "=" + SafeParamValue(parameter);
      }
    } else {
      listed = "no params";
    }
    // Written before the SDK call, so the line also appears for an event whose sending then
    // throws.
    VelmoLogger::Log("📊 Analytics: " + eventName + " (" + listed + ")");
    if (parameters)
      firebase::FirebaseAnalytics::LogEvent(eventName, *parameters);
    else
      firebase::FirebaseAnalytics::LogEvent(eventName, {});
  } catch (...) {
    VelmoLogger::LogError("[AnalyticsService] Failed to log event '" + eventName +
                          "': " + ErrorText::Full(std::current_exception()));
  }
}

// The four choices travel in one map, so the SDK receives them in a single call. The log line
// follows that call and is missing if the call throws.
void FirebaseAnalyticsAdapter::SetConsent(bool analyticsStorage, bool adStorage, bool adUserData,
                                          bool adPersonalization) {
  firebase::ConsentMap consent{
      {firebase::ConsentType::AnalyticsStorage, StatusOf(analyticsStorage)},
      {firebase::ConsentType::AdStorage, StatusOf(adStorage)},
      {firebase::ConsentType::AdUserData, StatusOf(adUserData)},
      {firebase::ConsentType::AdPersonalization, StatusOf(adPersonalization)},
  };
  firebase::FirebaseAnalytics::SetConsent(consent);
  VelmoLogger::Log(std::string("[VelmoSdkCheck] Firebase consent mode: analyticsStorage=") +
                   TrueFalse(analyticsStorage) + " adStorage=" + TrueFalse(adStorage) + " adUserData=" +
                   TrueFalse(adUserData) + " adPersonalization=" + TrueFalse(adPersonalization));
}

void FirebaseAnalyticsAdapter::SetCollectionEnabled(bool enabled) {
  firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(enabled);
  VelmoLogger::Log(std::string("[VelmoSdkCheck] Firebase analytics collection: enabled=") + TrueFalse(enabled));
}

void FirebaseAnalyticsAdapter::SetUserProperty(const std::string& propertyName,
                                               const std::optional<std::string>& value) {
  try {
    // A missing value is handed to the SDK as missing, but the log line shows it blank, just like
    // an empty text.
    firebase::FirebaseAnalytics::SetUserProperty(propertyName, value);
    VelmoLogger::Log("👤 User Property: " + propertyName + " = " + value.value_or(""));
  } catch (...) {
    VelmoLogger::LogError("[AnalyticsService] Failed to set user property '" + propertyName +
                          "': " + ErrorText::Full(std::current_exception()));
  }
}

// An empty result means that conversion failed, and LogConverted then skips the entry. A null
// value is no failure: it becomes a parameter with the text "null".
std::optional<firebase::Parameter> FirebaseAnalyticsAdapter::CreateParameter(const std::string& key,
                                                                             const AnyValue& value) {
  try {
    return std::visit(ParameterVisitor{key, value}, value.Get());
  } catch (...) {
    VelmoLogger::LogError("[AnalyticsService] Failed to create parameter '" + key +
                          "': " + ErrorText::Full(std::current_exception()));
    return std::nullopt;
  }
}

// Makes text for the log only; the SDK gets the parameter itself. Errors end here as "?", because
// an exception leaving this method would make LogEvent skip the SDK call.
std::string FirebaseAnalyticsAdapter::SafeParamValue(const firebase::Parameter& parameter) {
  try {
    return std::visit(
        [](const auto& v) -> std::string {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            return v;
          } else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) {
            // Doubles use AnyValue's text form; the classic six-decimal output of std::to_string
            // would show 0.5 as 0.500000.
            return AnyValue(v).Text().value_or("?");
          } else {
            return std::to_string(v);
          }
        },
        parameter.GetValue());
  } catch (...) {
    return "?";
  }
}

}  // namespace Velmo::FirebaseService::Services
