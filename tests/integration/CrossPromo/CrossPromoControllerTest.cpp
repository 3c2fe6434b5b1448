/*
 * Runs the cross-promotion controller against a loopback HTTP server, from the first list request
 * to the video files in the cache folder. Make() creates a controller, Settle() starts it and lets
 * its downloads finish, and the checks then compare the paths the server received, the lists the
 * controller holds, the files in the data folder and the log. Routes have to be registered before
 * Settle(), because the requests go out there. The server address and the size limits are static
 * settings of the core, shared by both controller types, so the fixture sets the address before a
 * test and resets the limits after it.
 */
#include "integration/CrossPromo/CrossPromoController.h"

#include <gtest/gtest.h>

#include <mutex>

#include "integration/CrossPromo/Scripts/CrossPromoController.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;
using testing_support::LoopbackServer;
using testing_support::ReceivedRequest;
using testing_support::Reply;
using GameController = VelmoStudio::VelmoLibs::CrossPromo::CrossPromoController;
using RuntimeController = Velmo::CrossPromo::Scripts::CrossPromoController;
using VelmoStudio::VelmoLibs::CrossPromo::CrossPromoControllerCore;
using VelmoStudio::VelmoLibs::CrossPromo::CrossPromoList;

namespace {

// The format is a count line followed by three lines per game: name, package id, video. The second
// video sits in a folder, so its remote address keeps "promo/" while its cache file is plain
// words.mp4.
const std::string kTwoGames = "2\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words\npromo/words.mp4\n";

class CrossPromoControllerTest : public EngineFixture {
 protected:
  // The address must be in place before a controller starts, since it is read for the list
  // request. English gives the list name the ending _EN, which is why tests that set no language
  // route sudoku_EN.txt.
  CrossPromoControllerTest() {
    CrossPromoControllerCore::SetServerAddress(server_.BaseUrl());
    engine::Application::Facts().systemLanguage = "English";
  }
  // The time-out and both size limits are static, so a value set by one test would carry over into
  // the next one if it were not put back here.
  ~CrossPromoControllerTest() override {
    engine::WebRequest::SetDefaultTimeout(30s);
    CrossPromoControllerCore::SetMaxListBytes(0);
    CrossPromoControllerCore::SetMaxVideoBytes(0);
  }

  // The list name is assigned after AddComponent(), which is early enough because a new component
  // starts only in the next frame. The reference is good only until the object is destroyed, so a
  // caller that expects a duplicate to vanish must hold a weak pointer instead.
  template <class T = GameController>
  T& Make(const std::string& listName = "sudoku") {
    auto& controller = engine::GameObject::Create("CrossPromo")->AddComponent<T>();
    controller.remoteGameFilename = listName;
    return controller;
  }
  // The paths asked for, in order.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& request : server_.Received()) paths.push_back(request.Path);
    return paths;
  }
  void ServeVideos() {
    server_.Route("GET", "/cross/video/tiles.mp4", Reply::Text(200, "tiles-frames"));
    server_.Route("GET", "/cross/video/promo/words.mp4", Reply::Text(200, "words-frames"));
  }
  // New objects start in the next frame; then everything they set off runs out.
  bool Settle() {
    Frame();
    return RunUntilIdle();
  }
  // Empty when the cache holds no file of that name, so one call checks both presence and content.
  // The name is relative to the cache folder, not to the data folder.
  std::optional<std::string> Cached(const std::string& name) { return Engine().data().Read(CacheFolder() + name); }
  static std::string CacheFolder() { return std::string(CrossPromoList::CacheFolder) + "/"; }

  // As a member it exists before the constructor body asks for its BaseUrl(), and it is destroyed
  // before the engine state held by the base class.
  LoopbackServer server_;
};

// German has its own list name, which fails with 404 here, so this walks the whole path once:
// language list, pause, language-less list, then the videos in list order.
TEST_F(CrossPromoControllerTest, TheLanguagesListFirstThenTheLanguageLessNameAfterAPause) {
  engine::Application::Facts().systemLanguage = "German";
  std::mutex mutex;
  std::vector<engine::Duration> arrivals;
  auto& clock = Clock();
  // Wraps a reply in a handler that also notes when the request came in. The reply is captured by
  // value because the parameter is gone once stamp() returns, while the mutex, the vector and the
  // clock outlive the routes' use and are captured by reference.
  auto stamp = [&](Reply reply) {
    return [&, reply](const ReceivedRequest&) {
      std::lock_guard lock(mutex);
      arrivals.push_back(clock.Elapsed());
      return reply;
    };
  };
  server_.Route("GET", "/cross/android/sudoku_DE.txt", stamp(Reply::Text(404, "missing")));
  server_.Route("GET", "/cross/android/sudoku.txt", stamp(Reply::Text(200, kTwoGames)));
  ServeVideos();
  auto& controller = Make();
  EXPECT_FALSE(controller.HasList());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/cross/android/sudoku_DE.txt", "/cross/android/sudoku.txt",
                                               "/cross/video/tiles.mp4", "/cross/video/promo/words.mp4"}));
  ASSERT_EQ(arrivals.size(), 2u);
  // The gap between the two arrivals is the pause of 300 ms plus the handling of the first answer.
  // The upper bound leaves less than 100 ms for that handling, so a doubled pause would fail.
  EXPECT_GE(arrivals[1] - arrivals[0], 300ms);
  EXPECT_LT(arrivals[1] - arrivals[0], 400ms);
  EXPECT_TRUE(log_.Contains(server_.BaseUrl() + "/cross/android/sudoku_DE.txt : HTTP/1.1 404"));
  ASSERT_TRUE(controller.HasList());
  EXPECT_EQ(controller.Names(), (std::vector<std::string>{"Tiles", "Words"}));
  EXPECT_EQ(controller.AndroidAppBundleID(), (std::vector<std::string>{"com.velmo.tiles", "com.velmo.words"}));
  // Index 1 is the entry with a folder in its video name: the remote address keeps the folder and
  // the local path drops it.
  EXPECT_EQ(controller.VideoClipRemoteURL()[1], server_.BaseUrl() + "/cross/video/promo/words.mp4");
  EXPECT_EQ(controller.VideoClipLocalURL()[1], Engine().data().PathOf(CacheFolder() + "words.mp4").string());
  EXPECT_EQ(Cached("tiles.mp4"), "tiles-frames");
  EXPECT_EQ(Cached("words.mp4"), "words-frames");
}

TEST_F(CrossPromoControllerTest, TheFirstAddressFollowsTheDeviceLanguage) {
  // A language with a code asks for the suffixed name first, and one without a code goes straight
  // to the plain name. The match is on the exact language name: "Chinese" gives _CN, but
  // "ChineseSimplified" has no code.
  struct Case {
    std::string language, path;
  } cases[] = {
      {"English", "/cross/android/sudoku_EN.txt"},   {"Vietnamese", "/cross/android/sudoku_VN.txt"},
      {"Chinese", "/cross/android/sudoku_CN.txt"},   {"ChineseSimplified", "/cross/android/sudoku.txt"},
      {"Hindi", "/cross/android/sudoku.txt"},        {"Unknown", "/cross/android/sudoku.txt"},
  };
  // A list of "0" is valid and has no entries, so it causes neither a retry nor a video download.
  // That is what makes exactly one request per case a fair expectation.
  server_.Route("GET", "/cross/android/sudoku.txt", Reply::Text(200, "0"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    engine::Application::Facts().systemLanguage = c.language;
    server_.Route("GET", c.path, Reply::Text(200, "0"));
    // The server is shared by the cases and keeps counting, so only the difference within one
    // round says anything.
    auto before = server_.Count();
    auto& controller = Make();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server_.Count(), before + 1);
    EXPECT_EQ(server_.Last().Path, c.path);
    // While a controller lives, a second one of its type destroys itself without a request, so the
    // old one must be gone before the next round. The extra frame lets the destruction take
    // effect.
    engine::GameObject::Destroy(controller.gameObject());
    Frame();
  }
}

// One request goes to the language's name and ten to the language-less one, 1 + 10 = 11. The
// different status codes let the log count tell the ten apart from the first.
TEST_F(CrossPromoControllerTest, AtMostElevenListRequestsInOneLife) {
  server_.Route("GET", "/cross/android/sudoku_EN.txt", Reply::Text(500, "down"));
  server_.Route("GET", "/cross/android/sudoku.txt", Reply::Text(503, "down"));
  auto& controller = Make();
  ASSERT_TRUE(Settle());
  auto paths = Paths();
  ASSERT_EQ(paths.size(), 11u);
  EXPECT_EQ(paths[0], "/cross/android/sudoku_EN.txt");
  for (size_t i = 1; i < paths.size(); ++i) EXPECT_EQ(paths[i], "/cross/android/sudoku.txt");
  EXPECT_EQ(log_.Count(" : HTTP/1.1 503"), 10u);
  EXPECT_FALSE(controller.HasList());
  // Running on for ten seconds, far longer than the 300 ms pause, shows that the controller has
  // given up and is not merely waiting for another try.
  RunFor(10s);
  EXPECT_EQ(server_.Count(), 11u);
}

TEST_F(CrossPromoControllerTest, AServerThatNeverAnswersEndsAtTheTimeOutAndIsRetried) {
  Reply never;
  never.Never = true;
  server_.Route("GET", "/cross/android/sudoku_EN.txt", never);
  server_.Route("GET", "/cross/android/sudoku.txt", Reply::Text(200, "1\nTiles\ncom.velmo.tiles\ntiles.mp4"));
  server_.Route("GET", "/cross/video/tiles.mp4", Reply::Text(200, "tiles-frames"));
  // Must be set before the controller starts its request, and is kept short so that the silent
  // server does not hold the test for the usual 30 s.
  engine::WebRequest::SetDefaultTimeout(5s);
  auto& controller = Make();
  ASSERT_TRUE(Settle());
  // The time-out of 5 s and the pause of 0.3 s before the second name add up to 5.3 s.
  EXPECT_GE(Now(), 5.3);
  EXPECT_TRUE(log_.Contains("/cross/android/sudoku_EN.txt : Request timeout"));
  EXPECT_EQ(controller.Names(), std::vector<std::string>{"Tiles"});
  server_.Release();
}

TEST_F(CrossPromoControllerTest, BadListsChangeNothingOrKeepOnlyCompleteEntries) {
  // In the short list the second game has a name and an id but no video line, so only Tiles is
  // complete and the list is kept with one entry. The other two bodies yield no list at all. An
  // empty logged text means that the log is not checked.
  struct Case {
    std::string name, body;
    bool hasList;
    size_t entries;
    std::string logged;
  } cases[] = {
      {"short", "3\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words", true, 1,
       "announces 3 games but holds 1"},
      {"no integer", "Tiles\ncom.velmo.tiles\ntiles.mp4", false, 0, ""},
      {"empty", "\r\n", false, 0, "is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A server per case starts its count at zero. The static address has to follow it, or the
    // controller would still call the server of the round before.
    LoopbackServer server;
    CrossPromoControllerCore::SetServerAddress(server.BaseUrl());
    server.Route("GET", "/cross/android/sudoku_EN.txt", Reply::Text(200, c.body));
    ServeVideos();
    // Without this, a message from an earlier case could satisfy the check of a later one.
    log_.Clear();
    auto& controller = Make();
    ASSERT_TRUE(Settle());
    // Neither a retry nor a video request.
    EXPECT_EQ(server.Count(), 1u);
    EXPECT_EQ(controller.HasList(), c.hasList);
    EXPECT_EQ(controller.Names().size(), c.entries);
    EXPECT_EQ(controller.VideoClipLocalURL().size(), c.entries);
    if (!c.logged.empty()) {
      EXPECT_TRUE(log_.Contains(c.logged));
    }
    engine::GameObject::Destroy(controller.gameObject());
    Frame();
  }
}

TEST_F(CrossPromoControllerTest, TheVideoCache) {
  // Five entries for five fates of a video: already cached, downloaded, broken off, answered with
  // 404, and named so that no cache file is possible, because the last component of "promo/.." is
  // "..".
  const std::string list =
      "5\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words\npromo/words.mp4\nCut\ncom.velmo.cut\ncut.mp4\n"
      "Gone\ncom.velmo.gone\ngone.mp4\nBad\ncom.velmo.bad\npromo/..\n";
  server_.Route("GET", "/cross/android/sudoku_EN.txt", Reply::Text(200, list));
  server_.Route("GET", "/cross/video/promo/words.mp4", Reply::Text(200, "words-frames"));
  Reply cut = Reply::Text(200, std::string(20000, 'c'));
  cut.BreakBody = true;
  server_.Route("GET", "/cross/video/cut.mp4", cut);
  server_.Route("GET", "/cross/video/gone.mp4", Reply::Text(404, "<html>not found</html>"));
  // Written before the controller exists, with content the server never sends, so a later download
  // over it would show.
  Engine().data().Write(CacheFolder() + "tiles.mp4", "kept-from-last-run");

  auto& controller = Make();
  ASSERT_TRUE(Settle());
  // The cached video is not fetched again; the unsafe name gets no file and no request.
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/cross/android/sudoku_EN.txt", "/cross/video/promo/words.mp4",
                                               "/cross/video/cut.mp4", "/cross/video/gone.mp4"}));
  // The entry with the unsafe name stays in the list with an empty local path. Dropping it from
  // one list alone would shift the indexes against the other three.
  EXPECT_EQ(controller.VideoClipLocalURL()[4], "");
  EXPECT_EQ(Cached("tiles.mp4"), "kept-from-last-run");
  EXPECT_EQ(Cached("words.mp4"), "words-frames");
  // Neither a cut-off download nor an error body leaves a file, not even a temporary one.
  EXPECT_FALSE(Cached("cut.mp4"));
  EXPECT_FALSE(Cached("gone.mp4"));
  for (const auto& name : Engine().data().List(CacheFolder())) EXPECT_FALSE(engine::IsAtomicWriteTempName(name)) << name;
  // The count of two matches the two failed downloads, cut.mp4 and gone.mp4.
  EXPECT_EQ(log_.Texts(engine::LogType::Error).size(), 2u);

  // The next run tries the missing ones again.
  server_.Route("GET", "/cross/video/cut.mp4", Reply::Text(200, "cut-frames"));
  // A second Route() for the same path takes the place of the first, so both downloads succeed
  // this time.
  server_.Route("GET", "/cross/video/gone.mp4", Reply::Text(200, "gone-frames"));
  Restart();
  CrossPromoControllerCore::SetServerAddress(server_.BaseUrl());
  Make();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Cached("cut.mp4"), "cut-frames");
  EXPECT_EQ(Cached("gone.mp4"), "gone-frames");
  EXPECT_EQ(Cached("words.mp4"), "words-frames");
}

// The three video names end in file names found in the data folder. Keeping only the last
// component and putting it under the cache folder means that a list cannot write over them.
TEST_F(CrossPromoControllerTest, AListNamingTheAppsOwnFilesFillsOnlyTheCacheFolder) {
  // A fresh install: neither the back-end session nor the preferences are on disk yet.
  const std::string list =
      "3\nSession\ncom.velmo.a\ntokenData.dat\nPrefs\ncom.velmo.b\n../prefs.json\nSave\ncom.velmo.c\n"
      "promo/Settings.json\n";
  server_.Route("GET", "/cross/android/sudoku_EN.txt", Reply::Text(200, list));
  server_.Route("GET", "/cross/video/tokenData.dat", Reply::Text(200, R"({"accessToken":"planted"})"));
  // The request path carries the "../" just as the list has it, so the route must be spelled the
  // same way. Only the local path is reduced to prefs.json.
  server_.Route("GET", "/cross/video/../prefs.json", Reply::Text(200, R"({"REMOVE_ADS":{"t":"i","v":1}})"));
  server_.Route("GET", "/cross/video/promo/Settings.json", Reply::Text(200, R"({"planted":true})"));
  const auto prefs = Engine().prefs().File().filename().string();
  // The preferences file has to be absent at the start, or the check below could not tell a
  // planted file from the engine's own.
  Engine().data().Delete(prefs);
  ASSERT_FALSE(Engine().data().Exists(prefs));

  Make();
  ASSERT_TRUE(Settle());
  // One request for the list and three for the videos: the names are acceptable and are
  // downloaded, only their place is restricted.
  EXPECT_EQ(server_.Count(), 4u);
  for (const auto& name : {"tokenData.dat", "prefs.json", "Settings.json"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Engine().data().Exists(name));
    EXPECT_TRUE(Cached(name).has_value());
  }
  // Listing the top of the data folder also catches a file written there under a name that the
  // loop does not check.
  EXPECT_EQ(Engine().data().List(), std::vector<std::string>{CrossPromoList::CacheFolder});
}

TEST_F(CrossPromoControllerTest, AListOrVideoPastItsSizeLimitIsAFailedDownloadAndLeavesNoFile) {
  CrossPromoControllerCore::SetMaxListBytes(200);
  CrossPromoControllerCore::SetMaxVideoBytes(1000);
  const std::string list = "2\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words\nwords.mp4\n";
  // The list itself is 66 bytes, and 200 added line ends bring it to 266, past the limit of 200.
  // Blank lines are skipped by the reader, so only the size can make this answer fail.
  server_.Route("GET", "/cross/android/sudoku_EN.txt", Reply::Text(200, list + std::string(200, '\n')));
  server_.Route("GET", "/cross/android/sudoku.txt", Reply::Text(200, list));
  // The limit is inclusive: with 1000 allowed, a body of 1001 bytes fails and the one of exactly
  // 1000 bytes below is stored.
  server_.Route("GET", "/cross/video/tiles.mp4", Reply::Text(200, std::string(1001, 't')));
  server_.Route("GET", "/cross/video/words.mp4", Reply::Text(200, std::string(1000, 'w')));
  auto& controller = Make();
  ASSERT_TRUE(Settle());
  // The oversized list failed like any download and the next name was asked for.
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/cross/android/sudoku_EN.txt", "/cross/android/sudoku.txt",
                                               "/cross/video/tiles.mp4", "/cross/video/words.mp4"}));
  EXPECT_TRUE(log_.Contains("/cross/android/sudoku_EN.txt : The answer's body is larger than 200 bytes."));
  EXPECT_EQ(controller.Names(), (std::vector<std::string>{"Tiles", "Words"}));
  EXPECT_TRUE(log_.Contains("The answer's body is larger than 1000 bytes."));
  EXPECT_FALSE(Cached("tiles.mp4"));
  EXPECT_EQ(Cached("words.mp4"), std::string(1000, 'w'));
  EXPECT_EQ(Engine().data().List(CacheFolder()), std::vector<std::string>{"words.mp4"});
}

TEST_F(CrossPromoControllerTest, TheTwoControllersKeepTheirOwnInstanceAndLists) {
  server_.Route("GET", "/cross/android/sudoku_EN.txt", Reply::Text(200, "1\nTiles\ncom.velmo.tiles\ntiles.mp4"));
  server_.Route("GET", "/cross/android/runtime_EN.txt", Reply::Text(200, "1\nWords\ncom.velmo.words\nwords.mp4"));
  auto& game = Make<GameController>("sudoku");
  auto& runtime = Make<RuntimeController>("runtime");
  // The second game controller destroys itself during Settle(), so only a weak pointer can be
  // asked about it afterwards.
  auto second = Make<GameController>("other").weak_from_this();
  // No frame has run yet, so the instance is claimed on creation and the first controller of a
  // type wins. Each type has its own instance, which is why the runtime's controller is no
  // duplicate of the game's.
  EXPECT_EQ(GameController::Instance(), &game);
  EXPECT_EQ(RuntimeController::Instance(), &runtime);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(GameController::Instance(), &game);
  // The second game controller asked for nothing.
  for (const auto& path : Paths()) EXPECT_EQ(path.find("other"), std::string::npos) << path;
  EXPECT_EQ(game.Names(), std::vector<std::string>{"Tiles"});
  EXPECT_EQ(runtime.Names(), std::vector<std::string>{"Words"});
  EXPECT_TRUE(game.gameObject().IsPersistent());
}

TEST_F(CrossPromoControllerTest, ShowIndexRotation) {
  // The index is advanced before it is returned and wraps at the number of entries: with three
  // games it goes from 0 to 1, 2, 0, 1. One game always gives 0, and so does a list with no games,
  // where a plain remainder would divide by zero.
  struct Case {
    std::string body;
    std::vector<int> indexes;
  } cases[] = {
      {"3\nA\na.a\na\nB\nb.b\nb\nC\nc.c\nc", {1, 2, 0, 1}},
      {"1\nA\na.a\na", {0, 0, 0}},
      {"0", {0, 0}},
  };
  auto& before = Make();
  EXPECT_EQ(before.GetShowIndex(), 0);  // no list yet
  engine::GameObject::Destroy(before.gameObject());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // No route serves the videos a, b and c, and the index moves on all the same: rotation depends
    // on the list, not on the downloads.
    server_.Route("GET", "/cross/android/sudoku_EN.txt", Reply::Text(200, c.body));
    auto& controller = Make();
    ASSERT_TRUE(Settle());
    std::vector<int> indexes;
    for (size_t i = 0; i < c.indexes.size(); ++i) indexes.push_back(controller.GetShowIndex());
    EXPECT_EQ(indexes, c.indexes);
    engine::GameObject::Destroy(controller.gameObject());
    Frame();
  }
}

}  // namespace
