#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/EngineFixture.h"

using testing_support::EngineFixture;

class StorageTest : public EngineFixture {};

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirTypes) {
  auto& prefs = Engine().prefs();
  prefs.SetInt("hint_gift", 3);
  prefs.SetFloat("volume", 0.25f);
  prefs.SetString("SelectedNickname", "Ada \"the\" Great");
  prefs.SetInt("gone", 1);
  prefs.DeleteKey("gone");
  Restart();
  auto& again = Engine().prefs();
  EXPECT_EQ(again.GetInt("hint_gift"), 3);
  EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
  EXPECT_EQ(again.GetString("SelectedNickname"), "Ada \"the\" Great");
  EXPECT_FALSE(again.HasKey("gone"));
  // Reading a key as another type gives the default.
  EXPECT_EQ(again.GetInt("SelectedNickname", -1), -1);
  EXPECT_EQ(again.GetString("hint_gift", "none"), "none");
  again.DeleteAll();
  Restart();
  EXPECT_FALSE(Engine().prefs().HasKey("hint_gift"));
}

TEST_F(StorageTest, AnInterruptedWriteLeavesThePreviousContent) {
  Engine().prefs().SetInt("score", 1);
  engine::SetAtomicWriteFaultForTesting([](const std::filesystem::path&) { return true; });
  EXPECT_THROW(Engine().prefs().SetInt("score", 2), engine::IoError);
  EXPECT_EQ(Engine().prefs().GetInt("score"), 1);  // memory agrees with the disk
  engine::SetAtomicWriteFaultForTesting(nullptr);
  Restart();
  EXPECT_EQ(Engine().prefs().GetInt("score"), 1);
  Engine().prefs().SetInt("score", 3);
  Restart();
  EXPECT_EQ(Engine().prefs().GetInt("score"), 3);
}

TEST_F(StorageTest, ACorruptPreferencesFileIsReportedAndStartsEmpty) {
  Engine().prefs().SetInt("a", 1);
  auto file = Engine().prefs().File();
  engine::Engine::Shutdown();
  std::ofstream(file) << "{ not json";
  engine::EngineOptions options;
  options.dataFolder = file.parent_path();
  engine::Engine::Boot(options);
  EXPECT_FALSE(Engine().prefs().HasKey("a"));
  EXPECT_TRUE(log_.Contains("Preferences file is unreadable"));
}

TEST_F(StorageTest, MalformedEntriesOfAReadableFileAreSkippedAndTheRestLoads) {
  Engine().prefs().SetInt("a", 1);
  auto file = Engine().prefs().File();
  engine::Engine::Shutdown();
  std::ofstream(file) << R"({"a": {"t": "i", "v": 1}, "typeIsANumber": {"t": 5, "v": 2},
      "noValue": {"t": "s"}, "wrongValue": {"t": "i", "v": "x"}, "notAnEntry": 3,
      "b": {"t": "s", "v": "kept"}})";
  engine::EngineOptions options;
  options.dataFolder = file.parent_path();
  engine::Engine::Boot(options);
  auto& prefs = Engine().prefs();
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_EQ(prefs.GetString("b"), "kept");
  for (auto key : {"typeIsANumber", "noValue", "wrongValue", "notAnEntry"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
}

TEST_F(StorageTest, DataFilesAreReplacedWholeAndNamesStayInsideTheFolder) {
  auto& data = Engine().data();
  data.Write("Current.json", "{\"a\":1}");
  data.Write("Current.json", "{\"a\":2}");
  EXPECT_EQ(data.Read("Current.json"), "{\"a\":2}");
  EXPECT_EQ(data.List(), (std::vector<std::string>{"Current.json"}));  // no temporary files left
  for (const char* bad : {"../escape", "/etc/passwd", "a/../../b"})
    EXPECT_THROW(data.PathOf(bad), std::invalid_argument) << bad;
  EXPECT_FALSE(data.Read("missing.json").has_value());
}

TEST_F(StorageTest, RecursiveDeleteRemovesLinksButNotWhatTheyPointTo) {
  testing_support::TempFolder outside;
  std::ofstream(outside.Path() / "keep.txt") << "precious";
  auto& data = Engine().data();
  data.Write("cache/videos/a.mp4", "x");
  ASSERT_EQ(::symlink(outside.Path().c_str(), data.PathOf("cache/link").c_str()), 0);
  data.DeleteRecursive("cache");
  EXPECT_FALSE(data.Exists("cache"));
  EXPECT_TRUE(std::filesystem::exists(outside.Path() / "keep.txt"));
}

TEST_F(StorageTest, ResourcesAreFoundWithOrWithoutTheirExtension) {
  testing_support::TempFolder assets;
  std::filesystem::create_directories(assets.Path() / "Levels/Easy");
  std::ofstream(assets.Path() / "Levels/Easy/1.json") << "{\"hashcode\":\"x\"}";
  engine::Resources resources(assets.Path());
  EXPECT_EQ(resources.LoadText("Levels/Easy/1"), "{\"hashcode\":\"x\"}");
  EXPECT_EQ(resources.LoadText("Levels/Easy/1.json"), "{\"hashcode\":\"x\"}");
  EXPECT_FALSE(resources.LoadText("Levels/Easy/2").has_value());
  EXPECT_FALSE(resources.LoadText("../secret").has_value());
}
