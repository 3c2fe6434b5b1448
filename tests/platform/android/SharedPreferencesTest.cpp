/*
 * Checks the typed key-value stores that the current activity hands out by name. Edits are
 * gathered in an editor and reach the store's JSON file in the data folder with commit(), after
 * which other handles and later runs see them. The tests also damage the file, pass bad names and
 * bad text, and check that a refusal leaves the stored bytes as they were.
 */
#include <gtest/gtest.h>

#include "platform/android/AndroidBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

using android::Activity;
using android::AndroidBridge;
using android::ClassCastException;

class SharedPreferencesTest : public testing_support::EngineFixture {
 protected:
  // Asks for the current activity on each call, so it also works after a Restart(). Two calls with
  // one name give two handles to the same store.
  android::SharedPreferences Open(const std::string& name = "com.velmo.sudoku_preferences") {
    return AndroidBridge::CurrentActivity().getSharedPreferences(name, Activity::MODE_PRIVATE);
  }
};

TEST_F(SharedPreferencesTest, KeepsTypedValuesAndReadsTheWrongTypeAsAnError) {
  auto prefs = Open();
  ASSERT_TRUE(prefs.edit().putString("IABTCF_TCString", "CPXxRfA").putInt("IABTCF_gdprApplies", 1).commit());

  EXPECT_EQ(prefs.getString("IABTCF_TCString", ""), "CPXxRfA");
  EXPECT_EQ(prefs.getInt("IABTCF_gdprApplies", -1), 1);
  EXPECT_EQ(prefs.getString("missing", "fallback"), "fallback");
  EXPECT_EQ(prefs.getInt("missing", -1), -1);
  EXPECT_TRUE(prefs.contains("IABTCF_gdprApplies"));
  EXPECT_FALSE(prefs.contains("missing"));
  // The fallback covers missing keys only. A key stored with another type throws instead of being
  // converted or replaced by the fallback.
  EXPECT_THROW(prefs.getInt("IABTCF_TCString", -1), ClassCastException);
  EXPECT_THROW(prefs.getString("IABTCF_gdprApplies", ""), ClassCastException);
}

TEST_F(SharedPreferencesTest, LivesInTheDataFolderAndSurvivesARestart) {
  ASSERT_TRUE(Open().edit().putString("IABGPP_GppSID", "7").commit());
  // The file is there before the restart, so commit() itself writes it and does not leave that to
  // the shutdown.
  EXPECT_TRUE(Engine().data().Exists("shared_prefs/com.velmo.sudoku_preferences.json"));

  Restart();
  EXPECT_EQ(Open().getString("IABGPP_GppSID", ""), "7");
}

TEST_F(SharedPreferencesTest, HandlesOfOneStoreAgreeAndStoresAreSeparate) {
  // This handle is opened before the writes and must still see them, so a handle may not keep its
  // own copy from the time it was opened.
  auto reader = Open();
  Open().edit().putInt("IABTCF_gdprApplies", 0).commit();
  Open("other").edit().putInt("IABTCF_gdprApplies", 1).commit();
  EXPECT_EQ(reader.getInt("IABTCF_gdprApplies", -1), 0);
  EXPECT_EQ(Open("other").getInt("IABTCF_gdprApplies", -1), 1);
}

TEST_F(SharedPreferencesTest, EditorClearsFirstThenAppliesItsChanges) {
  auto prefs = Open();
  prefs.edit().putString("a", "1").putString("b", "2").commit();
  // clear() takes effect before the other changes of its edit, wherever it stands in the chain. It
  // wipes "a" and "b" from the earlier commit, "c" is put and then removed, and only "d" is left.
  ASSERT_TRUE(prefs.edit().putString("c", "3").clear().remove("c").putString("d", "4").commit());
  EXPECT_FALSE(prefs.contains("a"));
  EXPECT_FALSE(prefs.contains("b"));
  EXPECT_FALSE(prefs.contains("c"));
  EXPECT_EQ(prefs.getString("d", ""), "4");
}

TEST_F(SharedPreferencesTest, AnUnreadableFileIsAnErrorAndIsNotOverwritten) {
  auto prefs = Open();
  // The file is damaged behind a handle that is already open. Reads must throw, because returning
  // the fallback would make a damaged store look like an empty one.
  Engine().data().Write("shared_prefs/com.velmo.sudoku_preferences.json", "{not json");
  EXPECT_THROW(prefs.getString("a", ""), std::runtime_error);
  EXPECT_THROW(prefs.contains("a"), std::runtime_error);
  // commit() reports the problem by returning false, where the reads throw, and leaves the damaged
  // text in place.
  EXPECT_FALSE(prefs.edit().putString("a", "1").commit());
  EXPECT_EQ(Engine().data().Read("shared_prefs/com.velmo.sudoku_preferences.json"), "{not json");
}

TEST_F(SharedPreferencesTest, RejectsPathsInNamesAndModesOtherThanPrivate) {
  auto activity = AndroidBridge::CurrentActivity();
  // The store name becomes part of a file path, so a name that climbs out of the folder is
  // refused.
  EXPECT_THROW(activity.getSharedPreferences("../escape", Activity::MODE_PRIVATE), std::invalid_argument);
  EXPECT_THROW(activity.getSharedPreferences("prefs", 1), std::invalid_argument);
}

TEST_F(SharedPreferencesTest, TheActivityCarriesTheAppsPackageName) {
  engine::Application::Facts().identifier = "com.example.game";
  EXPECT_EQ(AndroidBridge::CurrentActivity().getPackageName(), "com.example.game");
  // With the engine shut down there is no current activity to return, and asking for one throws.
  // Restart() below brings the engine back before the fixture is torn down.
  engine::Engine::Shutdown();
  EXPECT_THROW(AndroidBridge::CurrentActivity(), std::logic_error);
  Restart();
}

}  // namespace

TEST_F(SharedPreferencesTest, TextThatIsNotUtf8IsRefusedByThePutAndNothingIsCommitted) {
  auto prefs = Open();
  ASSERT_TRUE(prefs.edit().putString("IABTCF_TCString", "CPXxRfA").commit());
  // The raw bytes are kept so that the check after the refused puts covers the whole file and not
  // just single keys.
  auto before = engine::ReadFile(prefs.File());
  auto editor = prefs.edit();
  editor.putInt("IABTCF_gdprApplies", 1);
  try {
    // The byte C3 opens a two-byte UTF-8 sequence and nothing follows it, so the text is cut off
    // in the middle of a character.
    editor.putString("IABTCF_TCString", "CPX\xC3");
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "SharedPreferences: the text for key 'IABTCF_TCString' is not valid UTF-8; nothing was written");
  }
  // Keys are checked like values. The byte 80 can only continue a character, and no lead byte
  // comes before it.
  EXPECT_THROW(editor.putInt("IAB\x80", 1), std::invalid_argument);
  EXPECT_EQ(engine::ReadFile(prefs.File()), before);
  // The rest of the edit is still good.
  ASSERT_TRUE(editor.commit());
  EXPECT_EQ(prefs.getString("IABTCF_TCString", ""), "CPXxRfA");
  EXPECT_EQ(prefs.getInt("IABTCF_gdprApplies", -1), 1);
}
