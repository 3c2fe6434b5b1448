/*
 * Defines the runtime's remote settings as statics and walks them, together with lists that other
 * modules register, to build maps of defaults and of current values. Modules hand in callables
 * through RegisterModule; GetParameterProperties calls these afresh, and GetDefaultValues and
 * GetAllParameters both start from its result. One mutex guards the shared module list and is held
 * only while that list is changed or copied. Failures are caught per module and per entry, so one
 * bad declaration does not cost the rest. Two parsers turn comma-separated text into lists without
 * touching the registry.
 */
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"

#include <charconv>
#include <mutex>

#include "Runtime/Utilities/ErrorText.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/AsciiText.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

using engine::EngineLog;
using Utilities::ErrorText;

// The last argument, false, lets reads ask the SDK; true would make GetValue return the default at
// once. The middle argument is both the fallback and the default registered with the SDK.
const RemoteConfigParameter<bool> RemoteConfigData::IsUserPropertySet("is_user_property_set", false, false);
const RemoteConfigParameter<std::string> RemoteConfigData::AdBlockDeviceListJson(
    PlatformPart<std::string>{"block_device_list_android", ""}, PlatformPart<std::string>{"block_device_list_ios", ""});
const RemoteConfigParameter<std::string> RemoteConfigData::AdBlockRamListJson(
    PlatformPart<std::string>{"block_ram_list_android", ""}, PlatformPart<std::string>{"block_ram_list_ios", ""});
// The default value needs the Core:: prefix: after RemoteConfigData:: a name is looked up in the
// class first, where AdRevenueEventConfig is this member and not the type.
const RemoteConfigParameter<AdRevenueEventConfig> RemoteConfigData::AdRevenueEventConfig("ad_revenue_event_config",
                                                                                         Core::AdRevenueEventConfig(),
                                                                                         false);
const RemoteConfigParameter<bool> RemoteConfigData::AppOpenAdEnabled("app_open_ad_enabled", false, false);
const RemoteConfigParameter<bool> RemoteConfigData::AppOpenAdOnStartEnabled("app_open_ad_on_start_enabled", false,
                                                                            false);
const RemoteConfigParameter<bool> RemoteConfigData::AppOpenAdOnResumeEnabled("app_open_ad_on_resume_enabled", false,
                                                                             false);
const RemoteConfigParameter<std::int32_t> RemoteConfigData::AppOpenAdOnStartShowIntervalInHours(
    "app_open_ad_on_start_show_interval_in_hours", 1, false);
const RemoteConfigParameter<std::int32_t> RemoteConfigData::AppOpenAdOnResumeShowIntervalInSeconds(
    "app_open_ad_on_resume_show_interval_in_seconds", 2, false);
// The key is spelled "exist" on the server.
const RemoteConfigParameter<std::int32_t> RemoteConfigData::AppOpenAdSafeExitIntervalInSeconds(
    "app_open_ad_safe_exist_interval_in_seconds", 2, false);
const RemoteConfigParameter<bool> RemoteConfigData::PrivacyDeleteAccountEnabled("rc_privacy_delete_account_enabled",
                                                                                true, false);

std::map<std::string, AnyValue> RemoteConfigData::CachedValues;

namespace {

struct Module {
  int id;
  std::string name;
  RemoteConfigData::Declarations declarations;
};

struct Registry {
  std::mutex mutex;
  std::vector<Module> modules;
  int nextId = 1;
};

// The registry is built on the first call, so a static initialiser in another source file may
// register a module before this file's own statics exist.
Registry& Modules() {
  static Registry registry;
  return registry;
}

// The pieces between commas, empty ones included.
std::vector<std::string_view> Split(std::string_view text) {
  // The pieces are views into the caller's text and must not outlive it. "1,,2" gives "1", "" and
  // "2"; a trailing comma gives one last empty piece, and empty text gives a single empty piece.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

}  // namespace

std::vector<RemoteConfigEntry> RemoteConfigData::RuntimeDeclarations() {
  // A parameter left out of this list can still be read directly, but the maps of defaults and
  // current values will not contain it.
  return {
      {"IsUserPropertySet", IsUserPropertySet},
      {"AdBlockDeviceListJson", AdBlockDeviceListJson},
      {"AdBlockRamListJson", AdBlockRamListJson},
      {"AdRevenueEventConfig", AdRevenueEventConfig},
      {"AppOpenAdEnabled", AppOpenAdEnabled},
      {"AppOpenAdOnStartEnabled", AppOpenAdOnStartEnabled},
      {"AppOpenAdOnResumeEnabled", AppOpenAdOnResumeEnabled},
      {"AppOpenAdOnStartShowIntervalInHours", AppOpenAdOnStartShowIntervalInHours},
      {"AppOpenAdOnResumeShowIntervalInSeconds", AppOpenAdOnResumeShowIntervalInSeconds},
      {"AppOpenAdSafeExitIntervalInSeconds", AppOpenAdSafeExitIntervalInSeconds},
      {"PrivacyDeleteAccountEnabled", PrivacyDeleteAccountEnabled},
  };
}

// Stores the callable without running it, so a list that throws shows up at the next walk and not
// here. Ids count up from 1 and are not reused after removal.
int RemoteConfigData::RegisterModule(std::string moduleName, Declarations declarations) {
  auto& registry = Modules();
  std::lock_guard lock(registry.mutex);
  const int id = registry.nextId++;
  registry.modules.push_back({id, std::move(moduleName), std::move(declarations)});
  return id;
}

// An unknown id removes nothing. A walk under way works on its own copy of the list, so removal
// takes effect from the next walk.
void RemoteConfigData::UnregisterModule(int id) {
  auto& registry = Modules();
  std::lock_guard lock(registry.mutex);
  std::erase_if(registry.modules, [id](const Module& module) { return module.id == id; });
}

std::vector<RemoteConfigEntry> RemoteConfigData::GetParameterProperties() {
  // The list is copied under the lock and the callables run after its release: a callable that
  // registers or removes a module would otherwise block on the non-recursive mutex.
  std::vector<Module> modules;
  {
    auto& registry = Modules();
    std::lock_guard lock(registry.mutex);
    modules = registry.modules;
  }
  std::vector<RemoteConfigEntry> entries = RuntimeDeclarations();
  for (const Module& module : modules) {
    try {
      // The call finishes before anything is inserted, so a list that throws adds no entries.
      // Exceptions not derived from std::exception pass this handler and end the whole walk.
      std::vector<RemoteConfigEntry> declared = module.declarations();
      entries.insert(entries.end(), declared.begin(), declared.end());
    } catch (const std::exception& error) {
      EngineLog::Warning("Could not inspect '" + module.name + "' for Remote Config parameters: " + error.what());
    }
  }
  return entries;
}

std::map<std::string, FirebaseDefaultValue> RemoteConfigData::GetDefaultValues() {
  std::map<std::string, FirebaseDefaultValue> defaults;
  try {
    for (const RemoteConfigEntry& entry : GetParameterProperties()) {
      try {
        const std::string& key = entry.Key();
        const FirebaseDefaultValue& value = entry.DefaultValue();
        if (key.empty() || value.IsNull()) continue;
        // The check comes before the insertion so that a repeated key is reported. With defaults 1
        // and then 2 declared for one key, 1 stays and the second only causes a warning.
        if (defaults.contains(key)) {
          EngineLog::Warning("Duplicate Remote Config key found: " + key);
          continue;
        }
        defaults.emplace(key, value);
      } catch (...) {
        EngineLog::Error("Failed to process property '" + entry.Name() +
                         "': " + ErrorText::Full(std::current_exception()));
      }
    }
    // The number is that of distinct keys kept, so it can be lower than the number of
    // declarations.
    EngineLog::Info("✅ Found " + std::to_string(defaults.size()) + " Remote Config parameters via Reflection");
  } catch (...) {
    EngineLog::Error("Failed to get default values via Reflection: " + ErrorText::Full(std::current_exception()));
  }
  return defaults;
}

std::map<std::string, AnyValue> RemoteConfigData::GetAllParameters() {
  std::map<std::string, AnyValue> values;
  try {
    for (const RemoteConfigEntry& entry : GetParameterProperties()) {
      try {
        const std::string& key = entry.Key();
        // The right side is evaluated before the map slot is made, so a read that throws leaves no
        // empty value behind for its key.
        if (!key.empty()) values[key] = entry.CurrentValue();
      } catch (...) {
        EngineLog::Error("Failed to get parameter '" + entry.Name() +
                         "': " + ErrorText::Full(std::current_exception()));
      }
    }
  } catch (...) {
    EngineLog::Error("Failed to get all parameters: " + ErrorText::Full(std::current_exception()));
  }
  return values;
}

// Empties CachedValues only; parameters hold no remote value, so their reads are unaffected.
void RemoteConfigData::ClearCache() {
  CachedValues.clear();
  EngineLog::Info("Remote Config cache cleared");
}

std::vector<std::int32_t> RemoteConfigData::ParseIntList(std::optional<std::string_view> text) {
  std::vector<std::int32_t> numbers;
  if (!text || text->empty()) return numbers;
  try {
    for (std::string_view piece : Split(*text)) {
      piece = engine::TrimWhiteSpace(piece);
      // std::from_chars does not accept a leading plus, so one is removed. In "+-9" it stays,
      // because removing it would turn malformed text into the number -9.
      if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
      std::int32_t number = 0;
      auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
      // The whole piece must be used up and fit 32 bits: "7,+8,+-9,12x,2147483648" gives 7 and 8,
      // and the other pieces are dropped silently.
      if (error == std::errc() && stop == piece.data() + piece.size() && !piece.empty()) numbers.push_back(number);
    }
  } catch (...) {
    EngineLog::Error("ParseIntList failed for value '" + std::string(*text) +
                     "': " + ErrorText::Full(std::current_exception()));
    // Numbers gathered before the failure are dropped, so callers get a full result or an empty
    // list.
    return {};
  }
  return numbers;
}

std::vector<std::string> RemoteConfigData::ParseStringList(std::optional<std::string_view> text) {
  std::vector<std::string> texts;
  if (!text || text->empty()) return texts;
  try {
    for (std::string_view piece : Split(*text)) {
      piece = engine::TrimWhiteSpace(piece);
      if (!piece.empty()) texts.emplace_back(piece);
    }
  } catch (...) {
    EngineLog::Error("ParseStringList failed for value '" + std::string(*text) +
                     "': " + ErrorText::Full(std::current_exception()));
    return {};
  }
  return texts;
}

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
