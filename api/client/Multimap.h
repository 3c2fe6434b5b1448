#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api/client/ClientErrors.h"

namespace Velmo::Client {

// A map from a key to the list of its values. Keys keep the order in which they were first
// stored, and each list the order its values were added (headers, query and file parameters
// go on the wire in that order). Keys compare exactly (case-sensitive for text) unless another
// equality is given. Finding a key costs the same however many keys there are; with an
// equality of its own and no matching hash, the map goes through its keys instead. Not
// synchronised: one thread fills it before others read it.
template <class TKey, class TValue>
class Multimap {
 public:
  using List = std::vector<TValue>;
  using Pair = std::pair<TKey, List>;
  using KeyEqual = std::function<bool(const TKey&, const TKey&)>;
  using KeyHash = std::function<std::size_t(const TKey&)>;
  using const_iterator = typename std::vector<Pair>::const_iterator;
  using iterator = typename std::vector<Pair>::iterator;

  Multimap() = default;
  explicit Multimap(KeyEqual keyEqual) : keyEqual_(std::move(keyEqual)) {}
  // Keys that are equal must have equal hashes.
  Multimap(KeyHash keyHash, KeyEqual keyEqual) : keyEqual_(std::move(keyEqual)), keyHash_(std::move(keyHash)) {}

  // The key's list; a missing key throws std::out_of_range.
  const List& operator[](const TKey& key) const {
    if (const List* list = Find(key)) return *list;
    throw std::out_of_range("The given key was not present in the dictionary.");
  }
  // Stores the list under the key, replacing any list there.
  void Set(const TKey& key, List list) {
    if (List* existing = Find(key)) {
      *existing = std::move(list);
    } else {
      Append(key, std::move(list));
    }
  }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<List> Values() const {
    std::vector<List> values;
    values.reserve(entries_.size());
    for (const auto& entry : entries_) values.push_back(entry.second);
    return values;
  }

  bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

  // Appends the value to the key's list, creating the key when missing.
  void Add(const TKey& key, const TValue& value) {
    if (List* existing = Find(key)) {
      existing->push_back(value);
      return;
    }
    List list;
    list.push_back(value);
    Append(key, std::move(list));
  }
  // The same, moving key and value in.
  void Add(TKey&& key, TValue&& value) {
    if (List* existing = Find(key)) {
      existing->push_back(std::move(value));
      return;
    }
    List list;
    list.push_back(std::move(value));
    Append(std::move(key), std::move(list));
  }
  // A missing value is ignored: no key is created.
  template <class U>
  void Add(const TKey& key, const std::optional<U>& value) {
    if (value) Add(key, TValue(*value));
  }
  // Appends every value of the list, in order; an empty list is ignored.
  void Add(const TKey& key, const List& values) {
    if (values.empty()) return;
    if (List* existing = Find(key)) {
      existing->insert(existing->end(), values.begin(), values.end());
      return;
    }
    Append(key, values);
  }
  // Stores the pair's list under its key; a key already present throws.
  void Add(const Pair& pair) {
    if (!TryAdd(pair.first, pair.second)) throw InvalidOperationError("Could not add values to Multimap.");
  }
  // Adds every pair of the other map, in its order, as Add(pair). The first key already
  // present throws; the pairs added before it stay.
  void Add(const Multimap& other) {
    for (const auto& pair : other.entries_) Add(pair);
  }

  // Removes the key with its list; whether it was there.
  bool Remove(const TKey& key) { return TryRemove(key).has_value(); }
  // The key's list, or null.
  const List* TryGetValue(const TKey& key) const { return Find(key); }

  // The number of keys (not of values).
  std::size_t Count() const { return entries_.size(); }
  bool IsReadOnly() const { return false; }
  void Clear() {
    entries_.clear();
    Reindex();
  }

  // Present for the collection shape only.
  [[noreturn]] bool Contains(const Pair&) const { throw NotImplementedError(); }
  [[noreturn]] void CopyTo(Pair*, std::size_t) const { throw NotImplementedError(); }
  [[noreturn]] bool Remove(const Pair&) { throw NotImplementedError(); }
  // Copies the pairs into the vector from the index on (growing it when needed).
  void CopyTo(std::vector<Pair>& array, std::size_t index) const {
    if (array.size() < index + entries_.size()) array.resize(index + entries_.size());
    std::copy(entries_.begin(), entries_.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
  }

  // Stores the list under a new key; false when the key is already present.
  bool TryAdd(const TKey& key, List list) {
    if (Find(key) != nullptr) return false;
    Append(key, std::move(list));
    return true;
  }
  // Removes the key and gives its list; nothing when the key was missing. Goes through the
  // keys after it (they move up).
  std::optional<List> TryRemove(const TKey& key) {
    const std::size_t at = PositionOf(key);
    if (at == kMissing) return std::nullopt;
    List list = std::move(entries_[at].second);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    Reindex();
    return list;
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const Multimap& other) const { return entries_ == other.entries_; }

 private:
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
  // Below this many keys a look-up goes through them; from it on, an index of key hashes finds them.
  static constexpr std::size_t kIndexFrom = 8;
  static constexpr std::size_t kFirstRoom = 4;

  bool Equal(const TKey& a, const TKey& b) const { return keyEqual_ ? keyEqual_(a, b) : a == b; }
  bool CanHash() const {
    if (keyHash_) return true;
    if constexpr (requires(const TKey& key) { std::hash<TKey>{}(key); }) return !keyEqual_;
    return false;
  }
  std::size_t HashOf(const TKey& key) const {
    if (keyHash_) return keyHash_(key);
    if constexpr (requires { std::hash<TKey>{}(key); }) {
      return std::hash<TKey>{}(key);
    } else {
      return 0;
    }
  }
  std::size_t PositionOf(const TKey& key) const {
    if (indexed_) {
      auto [first, last] = positions_.equal_range(HashOf(key));
      for (; first != last; ++first)
        if (Equal(entries_[first->second].first, key)) return first->second;
      return kMissing;
    }
    for (std::size_t at = 0; at < entries_.size(); ++at)
      if (Equal(entries_[at].first, key)) return at;
    return kMissing;
  }
  const List* Find(const TKey& key) const {
    const std::size_t at = PositionOf(key);
    return at == kMissing ? nullptr : &entries_[at].second;
  }
  List* Find(const TKey& key) {
    const std::size_t at = PositionOf(key);
    return at == kMissing ? nullptr : &entries_[at].second;
  }
  // Adds a key known to be missing.
  void Append(TKey key, List list) {
    // Most maps hold a few keys: room for them at once rather than growing one by one.
    if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
    entries_.emplace_back(std::move(key), std::move(list));
    if (indexed_) {
      positions_.emplace(HashOf(entries_.back().first), entries_.size() - 1);
    } else if (entries_.size() >= kIndexFrom) {
      Reindex();
    }
  }
  void Reindex() {
    positions_.clear();
    indexed_ = entries_.size() >= kIndexFrom && CanHash();
    if (!indexed_) return;
    positions_.reserve(entries_.size());
    for (std::size_t at = 0; at < entries_.size(); ++at) positions_.emplace(HashOf(entries_[at].first), at);
  }

  KeyEqual keyEqual_;
  KeyHash keyHash_;
  std::vector<Pair> entries_;
  // Key hash -> position in entries_, once there are kIndexFrom keys (and they can be hashed).
  std::unordered_multimap<std::size_t, std::size_t> positions_;
  bool indexed_ = false;
};

}  // namespace Velmo::Client
