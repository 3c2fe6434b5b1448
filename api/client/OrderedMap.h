#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Client {

// A text-to-text map that keeps insertion order; writing a key already present replaces its
// value in place. Default headers, API keys, path and form parameters live in one, since their
// order reaches the wire.
class StringMap {
 public:
  using Entry = std::pair<std::string, std::string>;
  using const_iterator = std::vector<Entry>::const_iterator;

  StringMap() = default;
  StringMap(std::initializer_list<Entry> entries) {
    for (const auto& entry : entries) Set(entry.first, entry.second);
  }

  // Inserts or overwrites.
  void Set(const std::string& key, std::string value) {
    for (auto& entry : entries_) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    }
    entries_.emplace_back(key, std::move(value));
  }
  // The value, or null when the key is missing.
  const std::string* Find(const std::string& key) const {
    for (const auto& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  bool Remove(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const StringMap& other) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace Velmo::Client
