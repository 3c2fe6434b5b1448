/*
 * Registers the default values with the remote-configuration SDK, then fetches and activates
 * remote ones on request. The start gathers the declared defaults, lays the additional parameters
 * over them and marks the adapter initialized only once the SDK has taken the result; a fetch
 * before that is refused. Additional values are converted twice, first from AnyValue to
 * FirebaseDefaultValue and then to the SDK's own type, while declared ones need the second step
 * only. A failed start is logged and rethrown, whereas a failed fetch is logged and answered with
 * false.
 */
#include "Runtime/FirebaseService/Services/FirebaseRemoteConfigAdapter.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Utilities/ErrorText.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/LocalTime.h"

namespace Velmo::FirebaseService::Services {

using engine::EngineLog;
using RemoteConfig::Core::FirebaseDefaultValue;
using RemoteConfig::Core::RemoteConfigData;
using Utilities::ErrorText;

namespace {

// A default without a value reaches the SDK as an empty string. The other alternatives pass
// through as they are, so a type added to FirebaseDefaultValue must convert to the SDK's variant
// too.
struct SdkDefaultVisitor {
  firebase::FirebaseRemoteConfig::DefaultValue operator()(std::monostate) const { return std::string(); }
  firebase::FirebaseRemoteConfig::DefaultValue operator()(const auto& v) const { return v; }
};

firebase::FirebaseRemoteConfig::DefaultValue ToSdk(const FirebaseDefaultValue& value) {
  return std::visit(SdkDefaultVisitor{}, value.Get());
}

// A wall-clock time in the device's local time, as "MM/dd/yyyy HH:mm:ss".
std::string LocalText(std::chrono::system_clock::time_point time) {
  // Without a running engine there is no clock to ask, so the text is then in UTC.
  const auto offset = engine::Engine::IsRunning() ? engine::Engine::Current().clock().LocalOffset()
                                                  : std::chrono::seconds(0);
  // The offset is added before the split into fields: 22:30 UTC with an offset of two hours prints
  // as 00:30 of the next day.
  const engine::LocalTime local = engine::ToUtcTime(time + offset);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.month, local.day, local.year, local.hour,
                local.minute, local.second);
  return text;
}


// Picks the default form by overload. A plain overload wins over the integral template on an equal
// match, so bool stays bool and std::uint64_t takes the range-checked path, while an int 7 becomes
// a 64-bit 7. The key is a view used for the refusal message and must outlive the visit.
struct DefaultFormVisitor {
  std::string_view key;
  FirebaseDefaultValue operator()(std::monostate) const { return {}; }
  FirebaseDefaultValue operator()(float v) const { return double{v}; }
  FirebaseDefaultValue operator()(double v) const { return v; }
  FirebaseDefaultValue operator()(bool v) const { return v; }
  FirebaseDefaultValue operator()(const std::string& v) const { return v; }
  FirebaseDefaultValue operator()(const EnumValue& v) const { return v.number; }
  FirebaseDefaultValue operator()(const std::shared_ptr<const OtherValue>& v) const { return v->Json(true); }
  FirebaseDefaultValue operator()(std::uint64_t v) const { return FirebaseDefaultValue::FromUnsigned(v, key); }
  FirebaseDefaultValue operator()(std::integral auto v) const { return std::int64_t{v}; }
};
}  // namespace

// Built on first use, so code that runs during static initialization can add entries whatever the
// order of the translation units. All adapters share this one map.
std::map<std::string, AnyValue>& FirebaseRemoteConfigAdapter::AdditionalParameters() {
  static std::map<std::string, AnyValue> parameters;
  return parameters;
}

engine::Task<void> FirebaseRemoteConfigAdapter::InitializeAsync() {
  if (isInitialized_) co_return;
  std::exception_ptr failure;
  try {
    Defaults defaults = RemoteConfigData::GetDefaultValues();
    if (defaults.empty()) EngineLog::Warning("[RemoteConfigService] No Remote Config default values found!");
    // Merged after the declared defaults are in the map, which is what lets an additional value
    // win.
    AddAdditionalParameters(defaults);
    std::map<std::string, firebase::FirebaseRemoteConfig::DefaultValue> sdkDefaults;
    for (const auto& [key, value] : defaults) sdkDefaults.emplace(key, ToSdk(value));
    co_await firebase::FirebaseRemoteConfig::DefaultInstance().SetDefaultsAsync(std::move(sdkDefaults));
    // Emptied only after the SDK has accepted the defaults; a throw further up leaves the entries
    // in place for another attempt.
    AdditionalParameters().clear();
    isInitialized_ = true;
    // A key that is both declared and additional counts once: ten declared and three additional
    // with one in common give 12.
    EngineLog::Info("✅ [RemoteConfigService] Initialized with " + std::to_string(defaults.size()) + " parameters");
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    EngineLog::Error("[RemoteConfigService] Initialization failed: " + ErrorText::Full(failure));
    std::rethrow_exception(failure);
  }
}

void FirebaseRemoteConfigAdapter::AddAdditionalParameters(Defaults& defaults) {
  // Entries are merged in key order, so those before an invalid one are already in the map when
  // the exception leaves. InitializeAsync passes a local map, which is dropped with the failure.
  for (const auto& [key, value] : AdditionalParameters()) {
    if (engine::IsBlank(key)) throw std::invalid_argument("An additional Remote Config parameter has an empty key.");
    if (value.IsNone())
      throw std::invalid_argument("Additional Remote Config parameter '" + key + "' has a null default value.");
    // Asked before the assignment below, because operator[] creates the key.
    if (defaults.contains(key))
      EngineLog::Warning("[RemoteConfigService] Additional parameter '" + key + "' overrides an SDK default value.");
    defaults[key] = ConvertToFirebaseDefaultValue(value, key);
  }
}

FirebaseDefaultValue FirebaseRemoteConfigAdapter::ConvertToFirebaseDefaultValue(const AnyValue& value,
                                                                              std::string_view key) {
  return std::visit(DefaultFormVisitor{key}, value.Get());
}

engine::Task<bool> FirebaseRemoteConfigAdapter::FetchAsync() {
  if (!isInitialized_) {
    EngineLog::Error("[RemoteConfigService] Not initialized!");
    co_return false;
  }
  std::exception_ptr failure;
  try {
    auto& remoteConfig = firebase::FirebaseRemoteConfig::DefaultInstance();
    // The expiration is read from the service at each fetch. Activation starts only after this
    // wait has ended without a throw.
    co_await remoteConfig.FetchAsync(VelmoFirebaseService::Config().RemoteConfigCacheExpiration);
    (void)co_await remoteConfig.ActivateAsync();
    const firebase::ConfigInfo info = remoteConfig.Info();
    switch (info.lastFetchStatus) {
      case firebase::LastFetchStatus::Success:
        // Cleared before true goes back, so that subscribers of the events the service raises next
        // do not read values cached from the earlier configuration.
        VelmoFirebaseService::ClearCache();
        EngineLog::Info("✅ [RemoteConfigService] Fetch+Activate OK (Last: " + LocalText(info.fetchTime) + ")");
        co_return true;
      case firebase::LastFetchStatus::Failure:
        // Other failure reasons give false without a line of their own.
        if (info.lastFetchFailureReason == firebase::FetchFailureReason::Throttled)
          EngineLog::Error("⏱️ [RemoteConfigService] Throttled until " + LocalText(info.throttledEndTime));
        else if (info.lastFetchFailureReason == firebase::FetchFailureReason::Error)
          EngineLog::Error("❌ [RemoteConfigService] Fetch failed: unknown error");
        co_return false;
      case firebase::LastFetchStatus::Pending:
        EngineLog::Warning("⏳ [RemoteConfigService] Fetch still pending");
        co_return false;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) EngineLog::Error("[RemoteConfigService] Fetch exception: " + ErrorText::Full(failure));
  // Reached after a caught exception, or with a status that no case above names.
  co_return false;
}

}  // namespace Velmo::FirebaseService::Services
