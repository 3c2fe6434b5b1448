/*
 * Checks when the cache forgets an entry: on reaching its expiry, on a later store, or when a new
 * key needs room. The tests pass the time into each call, so they need no sleeping and hit the
 * expiry to the nanosecond.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "api/session/ipcheck/IpCheckCache.h"

namespace {

using Velmo::Api::IpCheck::IpCheckCache;
using Velmo::Api::IpCheck::IpCheckResult;
using namespace std::chrono_literals;

IpCheckResult ResultFor(const std::string& address) { return IpCheckResult::Unknown(address, "stored"); }

const IpCheckCache::TimePoint kNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};

TEST(IpCheckCacheTest, EntriesLiveUntilTheirExpiryAndExpiredOnesGoWhenStoring) {
  IpCheckCache cache;
  cache.Store("a", ResultFor("a"), kNow, 10min);
  cache.Store("b", ResultFor("b"), kNow, 1min);
  cache.Store("zero", ResultFor("zero"), kNow, 0min);
  EXPECT_EQ(cache.Lookup("a", kNow + 10min - 1ns), ResultFor("a"));
  EXPECT_EQ(cache.Lookup("zero", kNow), std::nullopt);
  EXPECT_EQ(cache.Lookup("A", kNow), std::nullopt);
  // The expiry instant itself already counts as expired. Only the entry looked up goes: "b" ran
  // out at one minute but still makes up the count of 1 below.
  EXPECT_EQ(cache.Lookup("a", kNow + 10min), std::nullopt);
  EXPECT_EQ(cache.Count(), 1U) << "an expired entry goes when it is looked up";

  cache.Store("c", ResultFor("c"), kNow + 2min, 1h);
  EXPECT_EQ(cache.Count(), 1U) << "storing drops what has expired";
  cache.Store("c", IpCheckResult::Unknown("c", "newer"), kNow + 3min, 1h);
  EXPECT_EQ(cache.Lookup("c", kNow + 3min)->Error(), "newer");

  // kNow plus this lifetime would overflow a 64-bit nanosecond count, so the expiry must not wrap
  // into the past.
  cache.Store("forever", ResultFor("forever"), kNow, std::chrono::nanoseconds::max());
  EXPECT_EQ(cache.Lookup("forever", kNow + 24h * 365 * 100), ResultFor("forever"));
}

TEST(IpCheckCacheTest, AFullCacheDropsTheEntryThatExpiresFirst) {
  IpCheckCache cache;
  cache.Store("soonest", ResultFor("soonest"), kNow, 30min);
  // Starting at 1 leaves one place for "soonest", so the cache ends exactly full.
  for (std::size_t i = 1; i < IpCheckCache::kMaxEntries; ++i)
    cache.Store("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256), ResultFor("x"), kNow, 1h);
  ASSERT_EQ(cache.Count(), IpCheckCache::kMaxEntries);

  cache.Store("10.0.0.1", ResultFor("again"), kNow, 1h);
  EXPECT_EQ(cache.Count(), IpCheckCache::kMaxEntries) << "replacing an entry makes no room";
  EXPECT_TRUE(cache.Lookup("soonest", kNow));

  cache.Store("newcomer", ResultFor("newcomer"), kNow, 1h);
  EXPECT_EQ(cache.Count(), IpCheckCache::kMaxEntries);
  EXPECT_EQ(cache.Lookup("soonest", kNow), std::nullopt);
  EXPECT_TRUE(cache.Lookup("newcomer", kNow));
  // This is the loop's entry for i = 999 (3 * 256 + 231), so kMaxEntries must be at least 1000.
  EXPECT_TRUE(cache.Lookup("10.0.3.231", kNow));
}

}  // namespace
