/*
 * Holds check results in a map under one mutex, with the caller supplying the current time. Lookup
 * removes just the expired entry it hits; Store sweeps out all the others.
 */
#include "api/session/ipcheck/IpCheckCache.h"

#include <algorithm>
#include <utility>

namespace Velmo::Api::IpCheck {
namespace {

// now + ttl, held at the clock's end for a time-to-live that would run past it.
IpCheckCache::TimePoint ExpiryOf(IpCheckCache::TimePoint now, std::chrono::nanoseconds ttl) {
  // Comparing with the remaining room avoids the overflow that now + span could cause. With 10
  // ticks left, a span of 9 gives now + 9, and 10 or more gives the maximum.
  const auto room = IpCheckCache::TimePoint::max() - now;
  const auto span = std::chrono::duration_cast<IpCheckCache::TimePoint::duration>(ttl);
  return span >= room ? IpCheckCache::TimePoint::max() : now + span;
}

}  // namespace

std::optional<IpCheckResult> IpCheckCache::Lookup(const std::string& address, TimePoint now) {
  std::lock_guard lock(mutex_);
  const auto entry = entries_.find(address);
  if (entry == entries_.end()) return std::nullopt;
  if (entry->second.ExpiresAt > now) return entry->second.Result;
  entries_.erase(entry);
  return std::nullopt;
}

void IpCheckCache::Store(const std::string& address, IpCheckResult result, TimePoint now,
                         std::chrono::nanoseconds ttl) {
  std::lock_guard lock(mutex_);
  // Sweeping before the size test keeps a live entry from being evicted while expired ones take up
  // room. Replacing a known address adds no entry, so it evicts nothing.
  std::erase_if(entries_, [now](const auto& entry) { return entry.second.ExpiresAt <= now; });
  if (entries_.size() >= kMaxEntries && !entries_.contains(address)) {
    const auto first = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.ExpiresAt < b.second.ExpiresAt;
    });
    entries_.erase(first);
  }
  entries_.insert_or_assign(address, Entry{ExpiryOf(now, ttl), std::move(result)});
}

std::size_t IpCheckCache::Count() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace Velmo::Api::IpCheck
