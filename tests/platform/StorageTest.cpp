/*
 * Checks that preferences, data files and read-only resources keep their content through restarts,
 * failed writes and malformed input. A test writes through the engine the fixture runs, then often
 * restarts it, so that later reads show what reached the disk and not what was still in memory.
 * Failed writes are forced through a global hook, which has to be cleared before normal writes can
 * work again. Tests that edit the preferences file by hand shut the engine down first and then
 * boot it on the folder that holds the file.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/engine/Utf8.h"
#include "tests/support/EngineFixture.h"

using testing_support::EngineFixture;

class StorageTest : public EngineFixture {};

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirTypes) {
  auto& prefs = Engine().prefs();
  prefs.SetInt("hint_gift", 3);
  prefs.SetFloat("volume", 0.25f);
  // The file is JSON, so the inner quotes have to be escaped on writing and restored on reading
  // for this value to come back equal.
  prefs.SetString("SelectedNickname", "Ada \"the\" Great");
  prefs.SetInt("gone", 1);
  prefs.DeleteKey("gone");
  Restart();
  // Fetched anew, because the earlier reference belongs to the engine from before the restart.
  auto& again = Engine().prefs();
  EXPECT_EQ(again.GetInt("hint_gift"), 3);
  EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
  EXPECT_EQ(again.GetString("SelectedNickname"), "Ada \"the\" Great");
  EXPECT_FALSE(again.HasKey("gone"));
  // Reading a key as another type gives the default.
  EXPECT_EQ(again.GetInt("SelectedNickname", -1), -1);
  EXPECT_EQ(again.GetString("hint_gift", "none"), "none");
  again.DeleteAll();
  // The second restart shows that DeleteAll reached the file too, not just the values in memory.
  Restart();
  EXPECT_FALSE(Engine().prefs().HasKey("hint_gift"));
}

TEST_F(StorageTest, AnInterruptedWriteLeavesThePreviousContent) {
  Engine().prefs().SetInt("score", 1);
  // The hook answers true for every path, so each atomic write fails until it is cleared. SetInt
  // must then throw and leave the old value in memory; otherwise GetInt would give 2 now and 1
  // after a restart.
  engine::SetAtomicWriteFaultForTesting([](const std::filesystem::path&) { return true; });
  EXPECT_THROW(Engine().prefs().SetInt("score", 2), engine::IoError);
  EXPECT_EQ(Engine().prefs().GetInt("score"), 1);  // memory agrees with the disk
  engine::SetAtomicWriteFaultForTesting(nullptr);
  Restart();
  EXPECT_EQ(Engine().prefs().GetInt("score"), 1);
  // One failed write must not block later ones: with the hook gone, 3 is stored and survives the
  // restart.
  Engine().prefs().SetInt("score", 3);
  Restart();
  EXPECT_EQ(Engine().prefs().GetInt("score"), 3);
}

TEST_F(StorageTest, ACorruptPreferencesFileIsReportedAndStartsEmpty) {
  Engine().prefs().SetInt("a", 1);
  // Copied while the engine is up, since the store that knows the path ends with Shutdown.
  auto file = Engine().prefs().File();
  engine::Engine::Shutdown();
  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // Boot reads it.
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
  // Each bad entry breaks one rule. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits;
  // -2147483649 is one below the smallest int; 18446744073709551615 is 2^64 - 1 and would become
  // -1 as a signed 64-bit number. "top" and "bottom" sit exactly on the int limits and must load.
  std::ofstream(file) << R"({"a": {"t": "i", "v": 1}, "typeIsANumber": {"t": 5, "v": 2},
      "noValue": {"t": "s"}, "wrongValue": {"t": "i", "v": "x"}, "notAnEntry": 3,
      "pastInt": {"t": "i", "v": 4294967297}, "belowInt": {"t": "i", "v": -2147483649},
      "pastInt64": {"t": "i", "v": 18446744073709551615},
      "top": {"t": "i", "v": 2147483647}, "bottom": {"t": "i", "v": -2147483648},
      "b": {"t": "s", "v": "kept"}})";
  engine::EngineOptions options;
  options.dataFolder = file.parent_path();
  engine::Engine::Boot(options);
  auto& prefs = Engine().prefs();
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_EQ(prefs.GetString("b"), "kept");
  EXPECT_EQ(prefs.GetInt("top"), 2147483647);
  EXPECT_EQ(prefs.GetInt("bottom"), -2147483648);
  // HasKey tells a skipped entry from one that was loaded with some fallback value, which a getter
  // could not.
  for (auto key : {"typeIsANumber", "noValue", "wrongValue", "notAnEntry", "pastInt", "belowInt", "pastInt64"})
    EXPECT_FALSE(prefs.HasKey(key)) << key;
}

TEST_F(StorageTest, DataFilesAreReplacedWholeAndNamesStayInsideTheFolder) {
  auto& data = Engine().data();
  data.Write("Current.json", "{\"a\":1}");
  data.Write("Current.json", "{\"a\":2}");
  EXPECT_EQ(data.Read("Current.json"), "{\"a\":2}");
  EXPECT_EQ(data.List(), (std::vector<std::string>{"Current.json"}));  // no temporary files left
  // The last name starts inside the folder but still leaves it: "a" goes one level down, the first
  // ".." returns to the root and the second climbs above it. Looking only at the start of a name
  // would miss that.
  for (const char* bad : {"../escape", "/etc/passwd", "a/../../b"})
    EXPECT_THROW(data.PathOf(bad), std::invalid_argument) << bad;
  EXPECT_FALSE(data.Read("missing.json").has_value());
}

TEST_F(StorageTest, RecursiveDeleteRemovesLinksButNotWhatTheyPointTo) {
  testing_support::TempFolder outside;
  std::ofstream(outside.Path() / "keep.txt") << "precious";
  auto& data = Engine().data();
  // This write also creates the cache folder in which the link is placed next.
  data.Write("cache/videos/a.mp4", "x");
  ASSERT_EQ(::symlink(outside.Path().c_str(), data.PathOf("cache/link").c_str()), 0);
  // The link has to be removed as an entry of its own. A delete that followed it would empty the
  // outside folder and take keep.txt with it.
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
  // A path that leads out of the folder counts as not found here, whereas PathOf of the data
  // folder throws for one.
  EXPECT_FALSE(resources.LoadText("../secret").has_value());
}

namespace {
// Texts a store must refuse: a lone continuation byte, a cut-off sequence, an overlong "/", a
// surrogate half, a code point above U+10FFFF and a byte that never occurs in UTF-8.
const std::vector<std::string> kNotUtf8 = {"bad\x80", "cut \xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                           "\xFF"};
}  // namespace

TEST_F(StorageTest, TextThatIsNotUtf8IsRefusedAndTheFileIsLeftAsItWas) {
  auto& prefs = Engine().prefs();
  prefs.SetString("SelectedNickname", "Zoë 🎲");
  // The raw bytes of the file, compared after all refused writes to show that none of them touched
  // it.
  auto before = engine::ReadFile(prefs.File());
  for (const auto& text : kNotUtf8) {
    SCOPED_TRACE(engine::Utf8ForMessage(text));
    EXPECT_FALSE(engine::IsValidUtf8(text));
    try {
      prefs.SetString("SelectedNickname", text);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Preferences: the text for key 'SelectedNickname' is not valid UTF-8; nothing was written");
    }
    // Now the bad bytes are in the key, behind a valid start, while the value is fine; keys are
    // checked as well as texts.
    EXPECT_THROW(prefs.SetInt("key " + text, 1), std::invalid_argument);
  }
  try {
    prefs.SetFloat("vol\xFFume", 1.0f);
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Preferences: the key 'vol\\xFFume' is not valid UTF-8");
  }
  EXPECT_EQ(engine::ReadFile(prefs.File()), before);
  EXPECT_EQ(prefs.GetString("SelectedNickname"), "Zoë 🎲");
  // The edges of the valid range are kept exactly.
  const std::string edges = "\x7F \xC2\x80 \xEF\xBF\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF";
  prefs.SetString("edges", edges);
  Restart();
  EXPECT_EQ(Engine().prefs().GetString("edges"), edges);
  EXPECT_EQ(Engine().prefs().GetString("SelectedNickname"), "Zoë 🎲");
}

TEST_F(StorageTest, TempFilesOfInterruptedWritesAreRemovedAtTheNextStartAndNothingElse) {
  Engine().prefs().SetInt("score", 1);
  Engine().data().Write("saves/board.json", "{}");
  engine::SetAtomicWriteFaultForTesting([](const std::filesystem::path&) { return true; });
  // A write that fails this way leaves its temporary file behind, so these two calls produce the
  // two files counted below.
  EXPECT_THROW(Engine().prefs().SetInt("score", 2), engine::IoError);
  EXPECT_THROW(Engine().data().Write("saves/board.json", "{\"cells\":[]}"), engine::IoError);
  engine::SetAtomicWriteFaultForTesting(nullptr);
  // A copy of the path, so the lambda can go on using it after the restart.
  auto root = Engine().data().Root();
  auto temps = [&] {
    std::vector<std::string> found;
    for (auto& entry : std::filesystem::recursive_directory_iterator(root))
      if (engine::IsAtomicWriteTempName(entry.path().filename().string()))
        found.push_back(entry.path().lexically_relative(root).string());
    return found;
  };
  ASSERT_EQ(temps().size(), 2u);
  // Names the writer never makes stay, however close they come.
  const std::vector<std::string> others = {"notes.tmp", "prefs.json.atomic-12.tmp", "prefs.json.atomic--1.tmp",
                                           ".atomic-1-2.tmp", "saves/board.json.atomic-1-x.tmp", "prefs.json.tmp123-4"};
  // Each name misses the pattern "<target>.atomic-<digits>-<digits>.tmp" in one place: no marker,
  // a single number, an empty first number, no target, a letter for the second number, or another
  // suffix. A looser match at start-up would delete files that belong to someone else.
  for (auto& name : others) Engine().data().Write(name, "mine");
  Restart();
  EXPECT_TRUE(temps().empty());
  for (auto& name : others) EXPECT_EQ(Engine().data().Read(name), "mine") << name;
  EXPECT_EQ(Engine().prefs().GetInt("score"), 1);
  EXPECT_EQ(Engine().data().Read("saves/board.json"), "{}");
  EXPECT_TRUE(engine::IsAtomicWriteTempName("prefs.json.atomic-4242-0.tmp"));
}
