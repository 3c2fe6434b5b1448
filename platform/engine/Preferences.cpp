/*
 * Keeps typed values in a map and mirrors the whole map to one JSON file. Construction loads the
 * file; after that reads are served from memory alone. Each setter and delete goes through Mutate,
 * which changes the map, writes the file and undoes the change if writing fails. One mutex guards
 * the map and is held during the write, so file contents follow the order of changes.
 */
#include "platform/engine/Preferences.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Utf8.h"

namespace engine {

namespace {

// Gives nothing for a number outside int, such as 3000000000. Unsigned values are read as
// unsigned, because a very large one would turn negative in int64_t.
std::optional<int> IntOf(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    auto wide = value.get<std::uint64_t>();
    return std::in_range<int>(wide) ? std::optional<int>(static_cast<int>(wide)) : std::nullopt;
  }
  auto wide = value.get<std::int64_t>();
  return std::in_range<int>(wide) ? std::optional<int>(static_cast<int>(wide)) : std::nullopt;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Preferences::Load() {
  auto text = ReadFile(file_);
  if (!text) return;
  // With exceptions turned off, broken text gives a discarded value that is not an object, so it
  // takes the same path as valid JSON of another kind.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    EngineLog::Warning("Preferences file is unreadable and was ignored: " + file_.string());
    return;
  }
  for (auto& [key, entry] : doc.items()) {
    // A malformed entry is skipped alone and the others still load; the next write leaves it out
    // of the file.
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v") || !entry["t"].is_string()) continue;
    auto type = entry["t"].get<std::string>();
    auto& v = entry["v"];
    if (type == "i" && v.is_number_integer()) {
      // Read at full width first: a value outside int would otherwise wrap into another number.
      if (auto value = IntOf(v)) values_[key] = *value;
    } else if (type == "f" && v.is_number())
      values_[key] = v.get<float>();
    else if (type == "s" && v.is_string())
      values_[key] = v.get<std::string>();
  }
}

// Takes no lock: Mutate and Save call it with mutex_ held. The type tag lets Load restore the same
// variant member.
void Preferences::Persist() const {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value))
      doc[key] = {{"t", "i"}, {"v", *i}};
    else if (auto* f = std::get_if<float>(&value))
      doc[key] = {{"t", "f"}, {"v", *f}};
    else
      doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
  }
  // Writes refuse text that is not UTF-8, so nothing here is ever replaced on the way to disk.
  WriteFileAtomic(file_, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::strict));
}

bool Preferences::HasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return values_.count(key) != 0;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

// The change must not call back into this object's locking methods, since mutex_ is already held
// and is not recursive.
void Preferences::Mutate(const std::function<void(std::map<std::string, Value>&)>& change) {
  std::lock_guard lock(mutex_);
  auto previous = values_;
  change(values_);
  try {
    Persist();
  } catch (...) {
    values_ = std::move(previous);  // memory stays what the disk holds
    throw;
  }
}

void Preferences::SetInt(const std::string& key, int value) {
  RequireUtf8("Preferences", key);
  Mutate([&](auto& values) { values[key] = value; });
}
void Preferences::SetFloat(const std::string& key, float value) {
  RequireUtf8("Preferences", key);
  Mutate([&](auto& values) { values[key] = value; });
}
void Preferences::SetString(const std::string& key, const std::string& value) {
  RequireUtf8("Preferences", key, value);
  Mutate([&](auto& values) { values[key] = value; });
}
void Preferences::DeleteKey(const std::string& key) {
  // Deleting an absent key changes nothing in memory but still rewrites the file.
  Mutate([&](auto& values) { values.erase(key); });
}
void Preferences::DeleteAll() {
  Mutate([](auto& values) { values.clear(); });
}

void Preferences::Save() {
  std::lock_guard lock(mutex_);
  Persist();
}

}  // namespace engine
