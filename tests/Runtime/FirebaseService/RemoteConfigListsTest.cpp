/*
 * Checks how comma-separated Remote Config text is split into integer and string lists, and that
 * clearing the shared value cache also writes a log line. Missing and empty text both give an
 * empty list.
 */
#include <gtest/gtest.h>

#include "Runtime/FirebaseService/RemoteConfig/Core/FirebaseConfig.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigData;

class RemoteConfigListsTest : public firebase_test::FirebaseFixture {};

TEST_F(RemoteConfigListsTest, IntListsKeepThePiecesThatAreNumbers) {
  using Ints = std::vector<std::int32_t>;
  // A bad piece is dropped alone: 2147483648 is one above the int32 maximum, yet its neighbours
  // -4, 5 and 7 stay.
  const std::vector<std::pair<std::optional<std::string_view>, Ints>> cases = {
      {std::nullopt, {}},
      {"", {}},
      {"1, ,2,x,,3", {1, 2, 3}},
      {" -4 ,+5,2147483648,007", {-4, 5, 7}},
      {"1.5,0x10,  ", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(RemoteConfigData::ParseIntList(text), expected);
}

TEST_F(RemoteConfigListsTest, StringListsKeepTheNonBlankPiecesTrimmed) {
  using Texts = std::vector<std::string>;
  // Trimming touches only the ends of a piece, so the space inside "one two" remains.
  const std::vector<std::pair<std::optional<std::string_view>, Texts>> cases = {
      {std::nullopt, {}},
      {"", {}},
      {" a, ,b,,", {"a", "b"}},
      {"one two , three", {"one two", "three"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(RemoteConfigData::ParseStringList(text), expected);
}

TEST_F(RemoteConfigListsTest, TheValueCacheIsClearedWithItsLine) {
  RemoteConfigData::CachedValues["k"] = 1;
  RemoteConfigData::ClearCache();
  EXPECT_TRUE(RemoteConfigData::CachedValues.empty());
  EXPECT_TRUE(log_.Contains("Remote Config cache cleared"));
}

}  // namespace
