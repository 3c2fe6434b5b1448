/*
 * Feeds literal list bodies and video names to CrossPromoList, with no server, engine or disk
 * access. SplitLines() cuts a body into lines, Read() turns them into four parallel lists and an
 * outcome, and LocalPathOf() maps a video name to a path in the cache folder or to nothing. Both
 * tests are tables, so a new rule is covered by adding a row.
 */
#include "integration/CrossPromo/CrossPromoList.h"

#include <gtest/gtest.h>

using VelmoStudio::VelmoLibs::CrossPromo::CrossPromoList;
using Outcome = CrossPromoList::Outcome;

namespace {

// Only a prefix for the expected paths; the tests never create this folder.
const std::filesystem::path kData = "/data";

TEST(CrossPromoListTest, ReadingAListFile) {
  // The first non-blank line decides. An integer of zero or less is a readable list without
  // entries, while text, a fraction or a number too large for an int is no list. In the short
  // list, 3 games are announced, two are complete and the third lacks its video line, so two are
  // kept and the outcome is Short.
  struct Case {
    std::string name, body;
    Outcome outcome;
    std::vector<std::string> names;
  } cases[] = {
      {"LF", "2\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words\nwords.mp4\n", Outcome::Read, {"Tiles", "Words"}},
      {"CR LF", "2\r\nTiles\r\ncom.velmo.tiles\r\ntiles.mp4\r\nWords\r\ncom.velmo.words\r\nwords.mp4", Outcome::Read,
       {"Tiles", "Words"}},
      {"blank lines", "\n\n2\n\nTiles\ncom.velmo.tiles\n\ntiles.mp4\n\r\n\nWords\ncom.velmo.words\nwords.mp4\n\n",
       Outcome::Read, {"Tiles", "Words"}},
      {"lenient count", " +2 \nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words\nwords.mp4", Outcome::Read,
       {"Tiles", "Words"}},
      {"lines past the last entry", "1\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words", Outcome::Read, {"Tiles"}},
      {"short list", "3\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words\nwords.mp4\nHalf\ncom.half",
       Outcome::Short, {"Tiles", "Words"}},
      {"count of 0", "0\nTiles\ncom.velmo.tiles\ntiles.mp4", Outcome::Read, {}},
      {"negative count", "-4\nTiles\ncom.velmo.tiles\ntiles.mp4", Outcome::Read, {}},
      {"no integer", "two\nTiles\ncom.velmo.tiles\ntiles.mp4", Outcome::NotAList, {}},
      {"a fraction", "2.5\nTiles\ncom.velmo.tiles\ntiles.mp4", Outcome::NotAList, {}},
      {"beyond an int", "99999999999\nTiles\ncom.velmo.tiles\ntiles.mp4", Outcome::NotAList, {}},
      {"empty body", "", Outcome::Empty, {}},
      {"only line ends", "\r\n\n\r", Outcome::Empty, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The address prefix ends in a slash, and the expected remote address is that prefix followed
    // by the video name.
    auto reading = CrossPromoList::Read(CrossPromoList::SplitLines(c.body), "http://cdn/cross/video/", kData);
    EXPECT_EQ(reading.outcome, c.outcome);
    const auto& list = reading.list;
    EXPECT_EQ(list.Names, c.names);
    // The four lists always keep one length.
    EXPECT_EQ(list.AndroidAppBundleID.size(), c.names.size());
    EXPECT_EQ(list.VideoClipRemoteURL.size(), c.names.size());
    EXPECT_EQ(list.VideoClipLocalURL.size(), c.names.size());
    // Rows with entries must begin with the Tiles entry, because these fixed values are compared
    // with index 0.
    if (!c.names.empty()) {
      EXPECT_EQ(list.AndroidAppBundleID[0], "com.velmo.tiles");
      EXPECT_EQ(list.VideoClipRemoteURL[0], "http://cdn/cross/video/tiles.mp4");
      EXPECT_EQ(list.VideoClipLocalURL[0], "/data/CrossPromo/tiles.mp4");
    }
  }
}

TEST(CrossPromoListTest, TheCacheFileIsTheLastComponentOfASafeName) {
  // Both slash and backslash separate components. A name is refused when its last component is
  // empty, "." or "..", or when it holds a control character. The row with a NUL passes its length
  // of 10, since a plain literal would end at the NUL and turn into the harmless name "tiles".
  struct Case {
    std::string video;
    std::optional<std::string> local;
  } cases[] = {
      {"tiles.mp4", "/data/CrossPromo/tiles.mp4"},
      {"2024/spring/tiles.mp4", "/data/CrossPromo/tiles.mp4"},
      {"spring\\tiles.mp4", "/data/CrossPromo/tiles.mp4"},
      {"../../etc/passwd", "/data/CrossPromo/passwd"},
      // Names of files the app and the runtime keep in the data folder stay inside the cache.
      {"tokenData.dat", "/data/CrossPromo/tokenData.dat"},
      {"../prefs.json", "/data/CrossPromo/prefs.json"},
      {"", std::nullopt},
      {"spring/", std::nullopt},
      {".", std::nullopt},
      {"spring/..", std::nullopt},
      {"..", std::nullopt},
      {"ti\x01les.mp4", std::nullopt},
      {"tiles.mp4\x7f", std::nullopt},
      {std::string("tiles\0.mp4", 10), std::nullopt},
      {"tab\there.mp4", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.video);
    auto local = CrossPromoList::LocalPathOf(c.video, kData);
    // A refused name must match an empty optional, so an empty path returned in its place would
    // fail.
    EXPECT_EQ(local ? std::optional(local->string()) : std::nullopt, c.local);
  }
}

}  // namespace
