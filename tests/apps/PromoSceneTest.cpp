/*
 * Runs the main scene with a content server and a game server in the same process, and checks what
 * the promotion cards and the reminders do. The fixture resets the static notification state and
 * sets the content address before a test builds the scene. After that the tests let time run, and
 * read the cards as text, the opened addresses from UrlOpener and the reminders from
 * NotificationCenter.
 */
#include <gtest/gtest.h>

#include "apps/LocalContentServer.h"
#include "apps/LocalOnlineServer.h"
#include "apps/MainScene.h"
#include "apps/PromoObjects.h"
#include "integration/CrossPromo/CrossPromoControllerCore.h"
#include "integration/CrossPromo/CrossPromoScript.h"
#include "integration/CrossPromo/Scripts/CrossPromoScript.h"
#include "integration/Notifications/MyNotificationManager.h"
#include "integration/Notifications/NotificationManager.h"
#include "platform/engine/UiTreeText.h"
#include "platform/engine/UrlOpener.h"
#include "platform/notifications/NotificationCenter.h"
#include "tests/support/ScreensFixture.h"

namespace screens_test {
namespace {

using notifications::NotificationCenter;
using notifications::PermissionStatus;

// The main scene with the app's content server: both cards show an entry of their list, a tap
// opens its store page, and the run after the first start builds the week's reminders.
class PromoSceneTest : public ScreensFixture {
 protected:
  PromoSceneTest() {
    server_ = nullptr;
    online_ = std::make_unique<sudoku::LocalOnlineServer>();
    engine::UrlOpener::Clear();
    NotificationCenter::ResetForTesting();
    VelmoStudio::VelmoLibs::Notifications::NotificationManager::ResetForTesting();
    Kibbo::Manager::MyNotificationManager::ResetForTesting();
    // Set before Scene() is called, so the cards ask this server for their lists from the start.
    VelmoStudio::VelmoLibs::CrossPromo::CrossPromoControllerCore::SetServerAddress(content_.BaseUrl());
    // The remote value the app's first fetch stores.
    engine::Prefs().SetInt("rc_local_notification_after_days", 0);
  }
  ~PromoSceneTest() override {
    // The scene goes first, while both servers still run; content_ is a member and lives until
    // this body has ended.
    scene_.reset();
    online_.reset();
    NotificationCenter::ResetForTesting();
    Kibbo::Manager::MyNotificationManager::ResetForTesting();
  }
  // Needs a scene: call Scene() first, since scene_ is dereferenced unchecked.
  sudoku::PromoObjects& Promo() { return *scene_->promo; }
  // Until the lists and videos are in.
  void Load() {
    // Gives up after 40 steps of 100 ms, 4 seconds in all, without failing. It watches the runtime
    // card alone; a card that is not ready shows up in the text comparison of the test.
    for (int i = 0; i < 40 && !Promo().runtimeCard->videoPlayer->isPlaying(); ++i) RunFor(std::chrono::milliseconds(100));
  }

  sudoku::LocalContentServer content_;
  std::unique_ptr<sudoku::LocalOnlineServer> online_;
};

TEST_F(PromoSceneTest, BothCardsShowAnEntryAndATapOpensItsStorePage) {
  SaveProfile();
  Scene();
  Load();
  auto& promo = Promo();
  auto game = engine::UiTreeText::Visible(*promo.gameCard->root());
  auto runtime = engine::UiTreeText::Visible(*promo.runtimeCard->root());
  EXPECT_EQ(game, "[video words.mp4 (playing)]\nVelmo Words\n<Play>\n  PLAY\n<Download>\n");
  EXPECT_EQ(runtime, "[video cards.mp4 (playing)]\nVelmo Cards\n<Play>\n  PLAY\n<Download>\n");
  ASSERT_TRUE(promo.runtimeCard->playButton->Click());
  RunFor(std::chrono::milliseconds(50));
  // Compares the whole list, so a second opening from the same tap would fail as well.
  EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"market://details?id=com.velmo.cards"});
  EXPECT_NE(promo.systemText->text().find("Opened: market://details?id=com.velmo.cards"), std::string::npos);
}

TEST_F(PromoSceneTest, TheRunAfterTheFirstStartAsksForThePermissionAndListsTheWeek) {
  SaveProfile();
  // A stored first start makes this run count as a later one, which is when the permission is
  // asked for.
  engine::Prefs().SetString(Kibbo::Manager::MyNotificationManager::FirstAppstartKey, "2026-01-01T00:00:00.0000000Z");
  // The answer takes 1.5 seconds. The test looks at 0.5 seconds, when the request is out but no
  // reminder is held, and again at 2.5 seconds, when the answer is in.
  NotificationCenter::SetRequestAnswer(PermissionStatus::Allowed, std::chrono::milliseconds(1500));
  Scene();
  RunFor(std::chrono::milliseconds(500));
  EXPECT_EQ(NotificationCenter::Calls(NotificationCenter::Kind::RequestPermission).size(), 1u);
  EXPECT_TRUE(NotificationCenter::Held().empty());  // the player has not answered yet
  RunFor(std::chrono::seconds(2));
  auto held = NotificationCenter::Held();
  ASSERT_EQ(held.size(), 7u);
  // Cuts the ten characters of the date and the separator after them, which leaves the time of
  // day; the seven reminders share it.
  for (const auto& n : held) EXPECT_EQ(notifications::ToString(n.notification.fireTime).substr(11), "20:30:00");
  EXPECT_NE(Promo().systemText->text().find("Notifications: 7"), std::string::npos);
}

}  // namespace
}  // namespace screens_test
