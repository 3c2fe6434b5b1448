#include <gtest/gtest.h>

#include <cctype>

#include "api/client/Multimap.h"

namespace {

using Velmo::Client::InvalidOperationError;
using Velmo::Client::NotImplementedError;
using Map = Velmo::Client::Multimap<std::string, std::string>;
using List = std::vector<std::string>;

TEST(MultimapTest, AddingValuesAndLists) {
  Map map;
  map.Add("k", std::string("a"));
  map.Add("k", std::string("b"));
  EXPECT_EQ(map.Count(), 1u);
  EXPECT_EQ(map["k"], (List{"a", "b"}));

  map.Add("k", std::optional<std::string>());
  map.Add("new", std::optional<std::string>());
  map.Add("new", List{});
  EXPECT_EQ(map.Count(), 1u);
  EXPECT_FALSE(map.ContainsKey("new"));

  map.Add("k", List{"c", "d"});
  EXPECT_EQ(map["k"], (List{"a", "b", "c", "d"}));
  map.Add("", std::string(""));
  EXPECT_EQ(map[""], List{""});
  EXPECT_THROW(map["missing"], std::out_of_range);
  EXPECT_EQ(map.TryGetValue("missing"), nullptr);
  EXPECT_FALSE(map.Remove("missing"));
  EXPECT_FALSE(map.IsReadOnly());
}

TEST(MultimapTest, PairsAndWholeMapsRefuseKeysAlreadyPresent) {
  Map map;
  map.Add("k", std::string("a"));
  try {
    map.Add(Map::Pair{"k", List{"x"}});
    ADD_FAILURE();
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Could not add values to Multimap.");
  }

  Map other;
  other.Add("one", std::string("1"));
  other.Add("two", std::string("2"));
  other.Add("k", std::string("3"));
  other.Add("four", std::string("4"));
  EXPECT_THROW(map.Add(other), InvalidOperationError);
  // The keys before the clash stay; nothing after it is added.
  EXPECT_EQ(map.Keys(), (List{"k", "one", "two"}));
  EXPECT_EQ(map["k"], List{"a"});
}

TEST(MultimapTest, KeysKeepTheirFirstInsertionOrder) {
  Map map;
  for (const char* key : {"b", "a", "c", "a"}) map.Add(key, std::string("v"));
  List keys;
  for (const auto& [key, values] : map) keys.push_back(key);
  EXPECT_EQ(keys, (List{"b", "a", "c"}));
  EXPECT_EQ(map["a"].size(), 2u);
  map.Set("a", List{"only"});
  EXPECT_EQ(map["a"], List{"only"});
  EXPECT_TRUE(map.Remove("a"));
  EXPECT_EQ(map.Keys(), (List{"b", "c"}));
  std::vector<Map::Pair> copied(1);
  map.CopyTo(copied, 1);
  EXPECT_EQ(copied.size(), 3u);
  EXPECT_EQ(copied[1].first, "b");
  map.Clear();
  EXPECT_EQ(map.Count(), 0u);
}

TEST(MultimapTest, CaseSensitiveUnlessAnotherEqualityIsGiven) {
  Map exact;
  exact.Add("Content-Type", std::string("a"));
  EXPECT_FALSE(exact.ContainsKey("content-type"));
  Map loose([](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; });
  loose.Add("Content-Type", std::string("a"));
  loose.Add("content-type", std::string("b"));
  EXPECT_EQ(loose.Count(), 1u);
}

// Enough keys that a look-up through the ones before would take seconds.
TEST(MultimapTest, ManyKeysKeepTheirOrderAndAreFoundAfterChanges) {
  constexpr int kKeys = 20000;
  Map map;
  for (int i = 0; i < kKeys; ++i) map.Add("k" + std::to_string(i), std::string("a"));
  for (int i = 0; i < kKeys; ++i) map.Add("k" + std::to_string(i), std::string("b"));
  ASSERT_EQ(map.Count(), std::size_t{kKeys});
  EXPECT_EQ(map["k12345"], (List{"a", "b"}));
  EXPECT_FALSE(map.TryAdd("k7", List{"x"}));

  EXPECT_TRUE(map.Remove("k10"));
  EXPECT_FALSE(map.ContainsKey("k10"));
  EXPECT_EQ(map["k11"], (List{"a", "b"}));
  EXPECT_EQ(map.Keys()[10], "k11");
  map.Set("k10", List{"back"});
  EXPECT_EQ(map.Keys().back(), "k10");
  EXPECT_EQ(map["k10"], List{"back"});

  Map copy = map;
  copy.Add("k0", std::string("c"));
  EXPECT_EQ(copy["k0"], (List{"a", "b", "c"}));
  EXPECT_EQ(map["k0"], (List{"a", "b"}));
  map.Clear();
  EXPECT_FALSE(map.ContainsKey("k0"));
  map.Add("k0", std::string("d"));
  EXPECT_EQ(map["k0"], List{"d"});
}

TEST(MultimapTest, AnEqualityOfItsOwnHoldsWithManyKeysWithOrWithoutAHash) {
  auto sameLetters = [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; };
  auto lowerHash = [](const std::string& key) {
    std::string lower = key;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::hash<std::string>{}(lower);
  };
  Map hashed(lowerHash, sameLetters);
  Map scanned(sameLetters);
  for (Map* map : {&hashed, &scanned}) {
    for (int i = 0; i < 100; ++i) map->Add("Name-" + std::to_string(i), std::string("v"));
    map->Add("NAME-42", std::string("w"));
    EXPECT_EQ(map->Count(), 100u);
    EXPECT_EQ((*map)["name-42"], (List{"v", "w"}));
    EXPECT_TRUE(map->Remove("name-0"));
    EXPECT_EQ((*map)["NAME-99"], List{"v"});
  }
}

TEST(MultimapTest, ThePairCollectionOperationsAreNotImplemented) {
  Map map;
  map.Add("k", std::string("a"));
  EXPECT_THROW(map.Contains(Map::Pair{"k", List{"a"}}), NotImplementedError);
  EXPECT_THROW(map.Remove(Map::Pair{"k", List{"a"}}), NotImplementedError);
  Map::Pair target[1];
  EXPECT_THROW(map.CopyTo(target, 0), NotImplementedError);
}

}  // namespace
