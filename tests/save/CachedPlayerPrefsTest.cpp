/*
 * Checks a typed cache over the stored player preferences, and the flag for removed ads. A cached
 * value is loaded by its first read or write and served from memory afterwards; a changed value
 * goes to the store at once and, if the object was made for it, to its listeners. The tests write
 * to the store behind the cache to tell the two apart, and use the log to count loads.
 */
#include "save/CachedPlayerPrefs.h"
#include "save/RemoveAds.h"
#include "tests/support/EngineFixture.h"

using sudoku::CachedPlayerPrefs;
using sudoku::RemoveAds;

namespace {

class CachedPlayerPrefsTest : public testing_support::EngineFixture {};

TEST_F(CachedPlayerPrefsTest, NothingIsReadUntilTheFirstReadWhichLoadsOnce) {
  engine::Prefs().SetInt("rc_cap", 45);
  // The default of 30 stays unused, because the key exists by the time of the first read.
  CachedPlayerPrefs<int> cap("rc_cap", 30);
  EXPECT_FALSE(cap.IsCached());
  EXPECT_TRUE(log_.Texts().empty());
  engine::Prefs().SetInt("rc_cap", 50);  // still unread: the first read sees this
  EXPECT_EQ(cap.Value(), 50);
  engine::Prefs().SetInt("rc_cap", 60);  // read already: the cache serves
  EXPECT_EQ(cap.Value(), 50);
  // Two reads but one line, so the store was loaded once.
  EXPECT_EQ(log_.Texts(), std::vector<std::string>{"CachedPlayerPrefs key: rc_cap readed from cache :50"});
}

TEST_F(CachedPlayerPrefsTest, AWriteLoadsFirstKeepsOnlyAChangeAndWritesTheStoreAtOnce) {
  // The third argument turns on the change event; the test of the web address leaves it out and
  // hears nothing.
  CachedPlayerPrefs<bool> popup("rc_show_popup", true, true);
  std::vector<bool> heard;
  // The subscription lasts as long as this handle, so it has to be kept in a variable.
  auto handle = popup.OnValueChanged().Add([&](const bool& value) { heard.push_back(value); });

  popup.SetValue(true);  // equal to the default it loads: nothing
  EXPECT_FALSE(engine::Prefs().HasKey("rc_show_popup"));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(log_.Texts(), std::vector<std::string>{"CachedPlayerPrefs key: rc_show_popup readed from cache :True"});

  popup.SetValue(false);
  // A boolean is stored as the integer 0 or 1; -1 stands for a missing key.
  EXPECT_EQ(engine::Prefs().GetInt("rc_show_popup", -1), 0);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_EQ(log_.Texts(engine::LogType::Warning),
            std::vector<std::string>{"CachedPlayerPrefs key: rc_show_popup changed from: True to: False"});

  Restart();
  // A new object is needed, since the old one still holds its copy. Its default is true, so false
  // can only come from the store.
  CachedPlayerPrefs<bool> again("rc_show_popup", true);
  EXPECT_FALSE(again.Value()) << "the write reached the disk";
}

TEST_F(CachedPlayerPrefsTest, WithoutTheFlagAChangeRaisesNothing) {
  CachedPlayerPrefs<std::string> url("twitter_web_url", "https://example.org/velmo");
  int heard = 0;
  auto handle = url.OnValueChanged().Add([&](const std::string&) { ++heard; });
  url.SetValue("https://example.org/other");
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(engine::Prefs().GetString("twitter_web_url"), "https://example.org/other");
  EXPECT_TRUE(log_.Contains("changed from: https://example.org/velmo to: https://example.org/other"));
}

TEST_F(CachedPlayerPrefsTest, ABooleanIsTrueOnlyForTheStoredOne) {
  // The default is true, so the false results show that a stored 2 or -1 counts as false and does
  // not fall back to the default.
  for (auto [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    engine::Prefs().SetInt("flag", stored);
    CachedPlayerPrefs<bool> flag("flag", true);
    EXPECT_EQ(flag.Value(), expected) << stored;
  }
}

TEST_F(CachedPlayerPrefsTest, TheAdsRemovedFlagAnnouncesOnlyChanges) {
  std::vector<bool> heard;
  {
    auto handle = RemoveAds::OnChanged().Add([&](bool removed) { heard.push_back(removed); });
    EXPECT_FALSE(RemoveAds::IsSet());
    // Of the four calls in this block, the first and third repeat the current state; only the
    // second and fourth are announced, as true and then false.
    RemoveAds::Set(false);
    RemoveAds::Set(true);
    RemoveAds::Set(true);
    EXPECT_EQ(engine::Prefs().GetInt("REMOVE_ADS", -1), 1);
    RemoveAds::Set(false);
  }
  RemoveAds::Set(true);  // the handle has gone
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  engine::Prefs().SetInt("REMOVE_ADS", 2);
  EXPECT_FALSE(RemoveAds::IsSet()) << "only 1 means removed";
}

}  // namespace
