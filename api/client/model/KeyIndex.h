#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Velmo::Client {

// The keys of one object while it is read, so that a repeated key is found in constant time
// however many members the object has. It holds positions only: the caller tells where the key
// at a position lives, since the keys themselves may move while the object grows. Small objects
// are searched in place, without hashing.
class KeyIndex {
 public:
  static constexpr std::size_t kNew = SIZE_MAX;

  // Forgets every key: a new object starts.
  void Clear() {
    size_ = 0;
    slots_.clear();
  }

  // The position of `key` when the object has it already; else kNew, and `key` is noted at the
  // next position (the member count before it), where the caller must place it.
  // `keyAt(position)` gives the key at a position already noted.
  template <class KeyAt>
  std::size_t FindOrAdd(std::string_view key, const KeyAt& keyAt) {
    if (slots_.empty()) {
      for (std::size_t position = 0; position < size_; ++position)
        if (keyAt(position) == key) return position;
      if (++size_ == kSearchedInPlace) {
        slots_.resize(kFirstSlots);
        for (std::size_t position = 0; position + 1 < size_; ++position) Place(Hash(keyAt(position)), position);
        Place(Hash(key), size_ - 1);
      }
      return kNew;
    }
    const std::size_t hash = Hash(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.position == kEmpty) break;
      if (slot.hash == hash && keyAt(slot.position) == key) return slot.position;
    }
    if (2 * (size_ + 1) > slots_.size()) Grow();
    Place(hash, size_++);
    return kNew;
  }

 private:
  // Past this many keys a linear search costs more than hashing.
  static constexpr std::size_t kSearchedInPlace = 16;
  // A power of two that keeps the table at most half full when it is built.
  static constexpr std::size_t kFirstSlots = 64;
  static constexpr std::size_t kEmpty = SIZE_MAX;

  struct Slot {
    std::size_t hash = 0;
    std::size_t position = kEmpty;
  };

  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
  void Place(std::size_t hash, std::size_t position);
  void Grow();

  std::size_t size_ = 0;
  // Open addressing over a power-of-two table; empty while the keys are searched in place.
  std::vector<Slot> slots_;
};

}  // namespace Velmo::Client
