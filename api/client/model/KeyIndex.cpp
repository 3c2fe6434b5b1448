/*
 * Probes linearly for a free slot and doubles the table, placing entries again by their stored
 * hashes.
 */
#include "api/client/model/KeyIndex.h"

#include <utility>

namespace Velmo::Client {

void KeyIndex::Place(std::size_t hash, std::size_t position) {
  const std::size_t mask = slots_.size() - 1;
  // Ends because FindOrAdd keeps the table at most half full.
  std::size_t at = hash & mask;
  while (slots_[at].position != kEmpty) at = (at + 1) & mask;
  slots_[at] = {hash, position};
}

void KeyIndex::Grow() {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
  for (const Slot& slot : old)
    if (slot.position != kEmpty) Place(slot.hash, slot.position);
}

}  // namespace Velmo::Client
