/*
 * Stores preferences as one JSON object per name and reads the file anew on every get, with no
 * cache. An Editor gathers changes in memory, and its commit loads the file, applies them and
 * replaces the file under a process-wide lock.
 */
#include "platform/android/SharedPreferences.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Utf8.h"

namespace android {
namespace {
// Commits are read-modify-write of a whole file; one at a time keeps concurrent editors from
// losing each other's changes.
std::mutex g_commitMutex;
}  // namespace

SharedPreferences::SharedPreferences(const std::filesystem::path& dataFolder, const std::string& name) {
  if (name.find('/') != std::string::npos)
    throw std::invalid_argument("shared preferences name contains a path separator: " + name);
  // The name "settings" gives shared_prefs/settings.json; nothing is read or created yet.
  file_ = dataFolder / "shared_prefs" / (name + ".json");
}

SharedPreferences::Values SharedPreferences::Load(const std::filesystem::path& file) {
  Values values;
  auto text = engine::ReadFile(file);
  // No text means an empty store, whereas text that isn't a JSON object throws, which keeps commit
  // from overwriting it.
  if (!text) return values;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) throw std::runtime_error("shared preferences file is unreadable: " + file.string());
  for (auto& [key, entry] : doc.items()) {
    // Entries that are neither integers nor strings are skipped, so the next commit writes the
    // file without them.
    if (entry.is_number_integer())
      values[key] = entry.get<int>();
    else if (entry.is_string())
      values[key] = entry.get<std::string>();
  }
  return values;
}

void SharedPreferences::Store(const std::filesystem::path& file, const Values& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values) std::visit([&doc, &key](const auto& v) { doc[key] = v; }, value);
  // Editors refuse text that is not UTF-8, so nothing here is ever replaced on the way to disk.
  engine::WriteFileAtomic(file, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::strict));
}

template <class T>
T SharedPreferences::Get(const std::string& key, const T& defValue, const char* castError) const {
  auto values = Load(file_);
  auto it = values.find(key);
  if (it == values.end()) return defValue;
  // The stored type decides: an int 3 read through getString throws, even though it could be
  // turned into text.
  if (auto* value = std::get_if<T>(&it->second)) return *value;
  throw ClassCastException(castError);
}

std::string SharedPreferences::getString(const std::string& key, const std::string& defValue) const {
  return Get<std::string>(key, defValue, "java.lang.Integer cannot be cast to java.lang.String");
}

int SharedPreferences::getInt(const std::string& key, int defValue) const {
  return Get<int>(key, defValue, "java.lang.String cannot be cast to java.lang.Integer");
}

bool SharedPreferences::contains(const std::string& key) const { return Load(file_).count(key) != 0; }

SharedPreferences::Editor& SharedPreferences::Editor::putString(const std::string& key, const std::string& value) {
  engine::RequireUtf8("SharedPreferences", key, value);
  changes_[key] = Value(value);
  return *this;
}

SharedPreferences::Editor& SharedPreferences::Editor::putInt(const std::string& key, int value) {
  engine::RequireUtf8("SharedPreferences", key);
  changes_[key] = Value(value);
  return *this;
}

SharedPreferences::Editor& SharedPreferences::Editor::remove(const std::string& key) {
  // An empty optional marks a removal, and the last change to a key wins: putInt followed by
  // remove erases it.
  changes_[key] = std::nullopt;
  return *this;
}

SharedPreferences::Editor& SharedPreferences::Editor::clear() {
  clear_ = true;
  return *this;
}

bool SharedPreferences::Editor::commit() {
  std::lock_guard lock(g_commitMutex);
  try {
    // After clear the old file isn't loaded, so this commit works even when its content is
    // unreadable. Puts made before the clear still apply: putInt("a", 1), then clear, leaves just
    // a=1.
    auto values = clear_ ? Values{} : Load(file_);
    for (auto& [key, change] : changes_) {
      if (change)
        values[key] = *change;
      else
        values.erase(key);
    }
    Store(file_, values);
  } catch (const std::exception&) {
    return false;
  }
  // Pending changes are dropped only after a successful write, so a failed commit can be tried
  // again with the same editor.
  clear_ = false;
  changes_.clear();
  return true;
}

}  // namespace android
