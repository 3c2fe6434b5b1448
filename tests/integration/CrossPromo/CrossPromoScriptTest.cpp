/*
 * Drives the promotion cards of the game and of the runtime on a real UI tree, with lists and
 * videos from a loopback server. A controller must be made before its card, because the card takes
 * its entry from the controller as soon as it is created or enabled again. The results are read
 * from three places: the visible tree as text, the pages recorded by UrlOpener, and the log.
 * Firebase is not started here, so a reported event leaves a "Cannot log event" line, and counting
 * those lines counts the reports.
 */
#include "integration/CrossPromo/CrossPromoScript.h"

#include <gtest/gtest.h>

#include "save/RemoveAds.h"
#include "integration/CrossPromo/CrossPromoController.h"
#include "integration/CrossPromo/Scripts/CrossPromoController.h"
#include "integration/CrossPromo/Scripts/CrossPromoScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/UiTreeText.h"
#include "platform/engine/UrlOpener.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;
using testing_support::LoopbackServer;
using testing_support::Reply;
using GameCard = VelmoStudio::VelmoLibs::CrossPromo::CrossPromoScript;
using RuntimeCard = Velmo::CrossPromo::Scripts::CrossPromoScript;
using GameController = VelmoStudio::VelmoLibs::CrossPromo::CrossPromoController;
using RuntimeController = Velmo::CrossPromo::Scripts::CrossPromoController;
using VelmoStudio::VelmoLibs::CrossPromo::CrossPromoControllerCore;
using VelmoStudio::VelmoLibs::CrossPromo::CrossPromoScriptCore;

namespace {

// Entry 1, shown first, has a package id of the wrong form and a video that is never served.
const std::string kList = "2\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\nwords&referrer=x\nwords.mp4\n";

class CrossPromoScriptTest : public EngineFixture {
 protected:
  // The record of opened pages is static and has to be emptied first. German makes the controllers
  // ask for names ending in _DE and the play label read SPIELEN. Only tiles.mp4 is served, so
  // words.mp4 stays missing unless a test adds it.
  CrossPromoScriptTest() : root_(std::make_shared<engine::UiNode>("Screen")) {
    engine::UrlOpener::Clear();
    engine::Application::Facts().systemLanguage = "German";
    CrossPromoControllerCore::SetServerAddress(server_.BaseUrl());
    server_.Route("GET", "/cross/video/tiles.mp4", Reply::Text(200, "tiles-frames"));
  }
  // The hold is static, so it is released here even when a failed assertion leaves a test early.
  ~CrossPromoScriptTest() override { engine::VideoPlayer::HoldPreparationForTesting(false); }

  // One name serves as object name, route and list name. The call returns only after the downloads
  // have ended, so a card made next finds the list and the cached videos in place.
  template <class Controller>
  Controller& MakeController(const std::string& listName, const std::string& body) {
    server_.Route("GET", "/cross/android/" + listName + "_DE.txt", Reply::Text(200, body));
    auto& controller = engine::GameObject::Create(listName)->AddComponent<Controller>();
    controller.remoteGameFilename = listName;
    Frame();
    EXPECT_TRUE(RunUntilIdle());
    return controller;
  }
  // The cards share one root, so Seen() shows them together. The card picks its entry inside
  // AddComponent(), before the event names are set; a video that starts playing only after
  // Reenable() is reported under the right name.
  template <class Card>
  Card& MakeCard() {
    auto& card = engine::GameObject::Create("Card")->AddComponent<Card>(root_.get());
    card.isLogFirebaseEvent = true;
    card.firebaseShowEventName = "c_cross_show";
    card.firebaseClickEventName = "c_cross_click";
    return card;
  }
  // Enabling makes the card take the next entry: with two games it moves from entry 1 to entry 0.
  static void Reenable(CrossPromoScriptCore& card) {
    card.SetEnabled(false);
    card.SetEnabled(true);
  }
  std::string Seen() const { return engine::UiTreeText::Visible(*root_); }

  LoopbackServer server_;
  std::shared_ptr<engine::UiNode> root_;
};

TEST(CrossPromoScriptLabelTest, PlayLabelsByDeviceLanguage) {
  // The labels are matched on the exact language name: both named Chinese scripts have a label,
  // while plain "Chinese" falls back to PLAY like the languages without one.
  const std::pair<const char*, const char*> cases[] = {
      {"Arabic", "لعب"},     {"Dutch", "SPELEN"},          {"French", "JOUER"},
      {"German", "SPIELEN"}, {"Italian", "GIOCA"},         {"Japanese", "プレイ"},
      {"Korean", "플레이"},  {"Portuguese", "JOGAR"},      {"Russian", "ИГРАТЬ"},
      {"Spanish", "JUGAR"},  {"Thai", "เล่น"},             {"Turkish", "OYNA"},
      {"ChineseSimplified", "开始"}, {"ChineseTraditional", "開始"}, {"Chinese", "PLAY"},
      {"English", "PLAY"},   {"Hindi", "PLAY"},            {"Unknown", "PLAY"},
  };
  for (const auto& [language, label] : cases) EXPECT_EQ(CrossPromoScriptCore::PlayLabelFor(language), label) << language;
}

TEST(CrossPromoScriptLabelTest, StorePackageIds) {
  // A valid id has at least two parts separated by dots. Each part starts with a letter and goes
  // on with letters, digits or underscores.
  for (const char* id : {"com.velmo.tiles", "a.b", "com.Velmo_2.x9", "org.game_.app"})
    EXPECT_TRUE(CrossPromoScriptCore::IsStorePackageId(id)) << id;
  // Nearly all rows break a single rule, such as an empty part in "com..velmo" or a leading digit
  // in "com.1velmo". The id is placed in the store address, where an "&" would add a parameter of
  // its own.
  for (const char* id : {"", "tiles", "com.", ".com.velmo", "com..velmo", "1com.velmo", "com.1velmo", "com.velmo-x",
                         "com.velmo.tiles&referrer=x", "com.velmo/../x", "javascript:alert(1)", "com.velmo tiles",
                         "com._velmo"})
    EXPECT_FALSE(CrossPromoScriptCore::IsStorePackageId(id)) << id;
}

TEST_F(CrossPromoScriptTest, TheCardShowsTheNextGameAndPlaysItsVideo) {
  MakeController<GameController>("sudoku", kList);
  auto& card = MakeCard<GameCard>();
  // First the second entry, whose video is missing: name and label, no picture, checked on.
  EXPECT_EQ(card.showIndex(), 1);
  EXPECT_EQ(Seen(), "Words\n<Play>\n  SPIELEN\n<Download>\n");
  ASSERT_TRUE(RunUntilIdle());  // the check every 0.1 s does not keep the loop busy
  // Two seconds hold about twenty checks, and none of them may show a picture while the file is
  // missing.
  RunFor(2s);
  EXPECT_EQ(card.rawImage->texture(), nullptr);

  Reenable(card);
  EXPECT_EQ(card.showIndex(), 0);
  // No frame runs between enabling and this line. The file is cached and preparation is not held,
  // so the first check already finds the video ready.
  EXPECT_EQ(Seen(), "[video tiles.mp4 (playing)]\nTiles\n<Play>\n  SPIELEN\n<Download>\n");
}

TEST_F(CrossPromoScriptTest, TheVideoIsCheckedEveryTenthOfASecondUntilPreparedAndDisablingStops) {
  // With both files cached, the held preparation is the only thing that keeps a picture away.
  server_.Route("GET", "/cross/video/words.mp4", Reply::Text(200, "words-frames"));
  MakeController<GameController>("sudoku", "2\nTiles\ncom.velmo.tiles\ntiles.mp4\nWords\ncom.velmo.words\nwords.mp4");
  engine::VideoPlayer::HoldPreparationForTesting(true);
  auto& card = MakeCard<GameCard>();
  RunFor(1s);
  EXPECT_EQ(card.rawImage->texture(), nullptr);
  engine::VideoPlayer::HoldPreparationForTesting(false);
  // Together the two runs last 120 ms, longer than the interval of 100 ms, so at least one check
  // falls into them.
  RunFor(50ms);
  RunFor(70ms);
  ASSERT_NE(card.rawImage->texture(), nullptr);
  EXPECT_TRUE(card.videoPlayer->isPlaying());

  // Disabled while waiting for the other video, the card stops looking.
  engine::VideoPlayer::HoldPreparationForTesting(true);
  Reenable(card);
  card.SetEnabled(false);
  engine::VideoPlayer::HoldPreparationForTesting(false);
  RunFor(1s);
  // The first video's picture was showing earlier, so a null texture also proves that the card let
  // go of it.
  EXPECT_EQ(card.rawImage->texture(), nullptr);
}

TEST_F(CrossPromoScriptTest, WithAdsRemovedOnlyTheGamesCardHides) {
  MakeController<GameController>("sudoku", kList);
  MakeController<RuntimeController>("velmo", kList);
  // Set before the cards are made, because the game's card decides on hiding while it is being
  // created.
  sudoku::RemoveAds::Set(true);
  auto& game = MakeCard<GameCard>();
  EXPECT_FALSE(game.gameObject().activeSelf());
  EXPECT_FALSE(game.root()->activeSelf());
  auto& runtime = MakeCard<RuntimeCard>();
  EXPECT_TRUE(runtime.gameObject().activeSelf());
  // Both cards hang from the same root, so a single set of entries in the text also shows that the
  // hidden card adds nothing.
  EXPECT_EQ(Seen(), "Words\n<Play>\n  SPIELEN\n<Download>\n");
}

TEST_F(CrossPromoScriptTest, TapsOpenOnlyWellFormedStorePagesAndTheRuntimesCardReports) {
  MakeController<GameController>("sudoku", kList);
  MakeController<RuntimeController>("velmo", kList);
  auto& game = MakeCard<GameCard>();
  auto& runtime = MakeCard<RuntimeCard>();
  // Entry 1: a malformed id opens nothing; the runtime's card still reports the tap.
  game.playButton->Click();
  runtime.downloadButton->Click();
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
  // Both cards refuse the id, one through each button, which gives two messages.
  EXPECT_EQ(log_.Count("Not a store package id, no page opened: \"words&referrer=x\""), 2u);
  // Both cards have isLogFirebaseEvent set, yet the count is one: the game's card does not report
  // taps.
  EXPECT_EQ(log_.Count("Cannot log event 'c_cross_click'"), 1u);
  // Entry 0: both buttons open the page.
  Reenable(game);
  Reenable(runtime);
  game.downloadButton->Click();
  runtime.playButton->Click();
  EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{"market://details?id=com.velmo.tiles",
                                                                   "market://details?id=com.velmo.tiles"}));
  // The log is not cleared in between, so this is the earlier tap plus the new one on the
  // runtime's card.
  EXPECT_EQ(log_.Count("Cannot log event 'c_cross_click'"), 2u);
  // Only the runtime's card reports the video it shows, and only once it plays.
  EXPECT_EQ(log_.Count("Cannot log event 'c_cross_show'"), 1u);
}

TEST_F(CrossPromoScriptTest, WithoutAControllerOrAListATapDoesNothing) {
  auto& orphan = MakeCard<RuntimeCard>();
  orphan.playButton->Click();
  // Without a controller there is no entry to show: name, picture and play button are hidden and
  // only the download button remains.
  EXPECT_EQ(Seen(), "<Download>\n");

  auto& failing = engine::GameObject::Create("velmo")->AddComponent<RuntimeController>();
  failing.remoteGameFilename = "missing";
  // One frame starts the controller without letting its requests run out, so the card meets a
  // controller that has no list.
  Frame();
  auto& noList = MakeCard<RuntimeCard>();
  noList.downloadButton->Click();

  // The third situation: a list was read but holds no games, so there is no entry a tap could
  // refer to.
  MakeController<GameController>("sudoku", "0");
  auto& empty = MakeCard<GameCard>();
  empty.playButton->Click();
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
  EXPECT_FALSE(log_.Contains("Cannot log event"));
  EXPECT_FALSE(empty.videoContainer->activeSelf());
}

}  // namespace
