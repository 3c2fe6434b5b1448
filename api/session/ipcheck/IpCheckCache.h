#pragma once
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "api/session/ipcheck/IpCheckResult.h"

namespace Velmo::Api::IpCheck {

// Results by address text (exact, case-sensitive), each until its expiry on the UTC clock. Bounded:
// a store drops every expired entry and, when the cache is still full, the entry that expires
// first. Thread-safe; one lock per cache.
class IpCheckCache {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static constexpr std::size_t kMaxEntries = 1000;

  // The entry when it expires later than now; an expired one is removed.
  std::optional<IpCheckResult> Lookup(const std::string& address, TimePoint now);
  // Sets the entry for the address, replacing an older one, until now + ttl.
  void Store(const std::string& address, IpCheckResult result, TimePoint now, std::chrono::nanoseconds ttl);
  std::size_t Count() const;

 private:
  struct Entry {
    TimePoint ExpiresAt;
    IpCheckResult Result;
  };

  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Velmo::Api::IpCheck
