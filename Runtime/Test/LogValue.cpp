/*
 * Implements an insertion-ordered map as a plain vector of entries. Set and Find scan it from the
 * front, so cost grows with the number of keys, and Set keeps each key unique.
 */
#include "Runtime/Test/LogValue.h"

#include <algorithm>

namespace Velmo::Test {

LogValueMap::LogValueMap(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) Set(entry.key, entry.value);
}

void LogValueMap::Set(std::string key, LogValue value) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (found != entries_.end()) {
    found->value = std::move(value);
    return;
  }
  entries_.push_back(Entry{std::move(key), std::move(value)});
}

const LogValue* LogValueMap::Find(const std::string& key) const {
  for (const Entry& entry : entries_)
    if (entry.key == key) return &entry.value;
  return nullptr;
}

const LogValue& LogValueMap::operator[](const std::string& key) const {
  // Shared by all misses, so the returned reference stays valid after the call.
  static const LogValue none;
  const LogValue* value = Find(key);
  return value ? *value : none;
}

std::vector<std::string> LogValueMap::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const Entry& entry : entries_) keys.push_back(entry.key);
  return keys;
}

// Defined here because Entry is still incomplete where the header declares the map.
std::vector<LogValueMap::Entry>::const_iterator LogValueMap::begin() const { return entries_.begin(); }
std::vector<LogValueMap::Entry>::const_iterator LogValueMap::end() const { return entries_.end(); }

// Order counts: {a: 1, b: 2} and {b: 2, a: 1} are unequal.
bool operator==(const LogValueMap& a, const LogValueMap& b) { return a.entries_ == b.entries_; }

}  // namespace Velmo::Test
