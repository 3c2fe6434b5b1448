/*
 * Checks how a lost connection is noticed and how the offline popup responds. Tests set the
 * reachability value, the checker compares it with its stored state on the next frame, and a
 * difference raises an event that opens or closes the popup. Loading a scene while offline is a
 * second way to open it, governed by a preference switch. Showings are counted through the log,
 * and an open popup also blocks the back key.
 */
#include <gtest/gtest.h>

#include "app/ThemeManager.h"
#include "integration/Connectivity/InternetConnectionChecker.h"
#include "integration/Connectivity/OfflineCheckPopup.h"
#include "integration/RemoteConfig/FirebaseController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "screens/NavigationGuard.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::NetworkReachability;
using sudoku::InternetConnectionChecker;
using sudoku::OfflineCheckPopup;

// The warning logged for each showing's event; counting these lines counts the showings.
constexpr char kShownWarning[] = "Cannot log event 'c_internet_popup_shown'";

class ConnectivityTest : public testing_support::EngineFixture {
 protected:
  ConnectivityTest() {
    auto& scenes = Engine().scenes();
    // Scenes with empty builders are enough, as the tests need only the loading itself.
    scenes.Register("Splash", 0, [] {});
    scenes.Register("Main", 1, [] {});
  }
  static void SetReachability(NetworkReachability reachability) {
    engine::Application::Facts().internetReachability = reachability;
  }
  static void Online() { SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork); }
  static void Offline() { SetReachability(NetworkReachability::NotReachable); }
  static void SetSwitch(bool on) { engine::Prefs().SetInt("rc_show_offline_popup", on ? 1 : 0); }

  // The two objects as the first scene makes them, started.
  void CreateObjects() {
    auto object = engine::GameObject::Create("Connectivity");
    // Added only if no controller exists yet, so an instance already present is used instead of a
    // second one.
    if (!sudoku::FirebaseController::instance()) object->AddComponent<sudoku::FirebaseController>();
    object->AddComponent<InternetConnectionChecker>();
    // A plain pointer to a component its object owns; it must not be used once that object has
    // been destroyed.
    popup_ = &object->AddComponent<OfflineCheckPopup>();
    Frame();
  }
  void Load(const std::string& scene) {
    Engine().scenes().LoadScene(scene);
    Frame();
  }
  size_t Shown() const { return log_.Count(kShownWarning); }

  OfflineCheckPopup* popup_ = nullptr;
};

TEST_F(ConnectivityTest, LosingAndRegainingTheConnectionShowsAndHidesThePopupOncePerChange) {
  Online();
  CreateObjects();
  EXPECT_FALSE(popup_->IsOpen());
  EXPECT_FALSE(log_.Contains("Internet connection has changed!")) << "the state at start is no change";
  Offline();
  Frame();
  EXPECT_TRUE(popup_->IsOpen());
  EXPECT_TRUE(log_.Contains("Internet connection has changed! : False"));
  Frame();
  Frame();
  EXPECT_EQ(Shown(), 1u) << "one event per showing, not per frame";
  // Comes back over a different kind of network than at the start: either kind counts as
  // connected.
  SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Frame();
  EXPECT_FALSE(popup_->IsOpen());
  EXPECT_TRUE(log_.Contains("Internet connection has changed! : True"));
  EXPECT_EQ(Shown(), 1u) << "hiding logs nothing";
}

TEST_F(ConnectivityTest, AChangeDuringTheEventIsSeenOnTheNextFrame) {
  Online();
  CreateObjects();
  // The network comes back while the loss is being handled: the loss is what was raised and
  // stored, so the next frame reports the return and the popup does not stay up while online.
  auto flip = InternetConnectionChecker::OnInternetConnectionChanged().Add([](bool connected) {
    if (!connected) Online();
  });
  Offline();
  Frame();
  EXPECT_TRUE(popup_->IsOpen());
  Frame();
  EXPECT_FALSE(popup_->IsOpen());
  // One line for the loss and one for the return, so the change made inside the handler was
  // neither lost nor reported twice.
  EXPECT_EQ(log_.Count("Internet connection has changed! : "), 2u);
}

// The switch governs only the showing at a scene load. A loss while the app runs opens the popup
// in both cases.
TEST_F(ConnectivityTest, SceneLoadsWhileOfflineFollowTheSwitchAndALossShowsRegardless) {
  struct Case {
    bool switchOn;
    bool shownAfterLoad;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.switchOn);
    Restart();
    log_.Clear();
    // Registered again because Restart follows the fixture's constructor, which runs once for the
    // whole loop.
    Engine().scenes().Register("Main", 1, [] {});
    SetSwitch(c.switchOn);
    Offline();
    CreateObjects();
    EXPECT_FALSE(popup_->IsOpen()) << "offline at start is no change";
    EXPECT_EQ(popup_->ShouldShow(), c.switchOn);
    Load("Main");
    EXPECT_EQ(popup_->IsOpen(), c.shownAfterLoad);
    EXPECT_EQ(Shown(), c.shownAfterLoad ? 1u : 0u);
    // Back online and lost again while the app runs: shown even with the switch off.
    Online();
    // This frame lets the checker store the online state; without it the next Offline would be no
    // change and raise nothing.
    Frame();
    Offline();
    Frame();
    EXPECT_TRUE(popup_->IsOpen());
    engine::GameObject::Destroy(popup_->gameObject());
    Frame();
  }
}

TEST_F(ConnectivityTest, RetryHidesOnlyOnceOnlineAndLogsNothing) {
  Online();
  CreateObjects();
  Offline();
  Frame();
  ASSERT_TRUE(popup_->IsOpen());
  // Still offline, so the click must leave the popup open; the same click closes it once the
  // connection is back.
  ASSERT_TRUE(popup_->button->Click());
  EXPECT_TRUE(popup_->IsOpen());
  Online();
  ASSERT_TRUE(popup_->button->Click());
  EXPECT_FALSE(popup_->IsOpen());
  EXPECT_EQ(Shown(), 1u);
  // Two direct calls add two events to the one from the loss, which makes three: an open popup is
  // not skipped.
  popup_->TryShow(true);
  popup_->TryShow(true);
  EXPECT_EQ(Shown(), 3u) << "showing an open popup logs again";
}

TEST_F(ConnectivityTest, RepaintsAfterEverySceneButTheSplash) {
  Online();
  CreateObjects();
  auto& theme = sudoku::ThemeManager::ThemeMainSce;
  auto painted = [this] { return popup_->window->background->gradient()->top; };
  // Changed after the popup was created, so only a repaint can bring this colour to the window.
  // The Splash load must leave the old one, the Main load must apply the new one.
  theme.popupBGTopColor = {0.1f, 0.2f, 0.3f, 1};
  Load("Splash");
  EXPECT_NE(painted(), theme.popupBGTopColor);
  Load("Main");
  EXPECT_EQ(painted(), theme.popupBGTopColor);
  EXPECT_EQ(popup_->window->infoText->color(), theme.popupTitleColor);
}

TEST_F(ConnectivityTest, TheBackKeyIsIgnoredWhileThePopupIsOpen) {
  Online();
  CreateObjects();
  // True means the key was accepted. The key is pressed anew for each check, so a refusal comes
  // from the open popup and not from a missing key press.
  auto backKey = [this] {
    engine::Input::PressBackKey();
    Frame();
    return sudoku::NavigationGuard::HandleAndroidBackButtonHelper();
  };
  EXPECT_FALSE(sudoku::NavigationGuard::HandleAndroidBackButtonHelper()) << "no key down";
  EXPECT_TRUE(backKey());
  popup_->TryShow(true);
  EXPECT_FALSE(backKey());
  popup_->TryShow(false);
  EXPECT_TRUE(backKey());
}

TEST_F(ConnectivityTest, AnotherPopupDestroysItselfAndADestroyedOneHearsNothing) {
  Online();
  CreateObjects();
  auto& second = engine::GameObject::Create("Second")->AddComponent<OfflineCheckPopup>();
  EXPECT_TRUE(log_.Contains("An instance of this singleton already exists."));
  Frame();
  EXPECT_FALSE(second.IsAlive());
  // Counted once the rejected popup is gone, so the drop by one below belongs to the first popup
  // alone.
  size_t handlers = InternetConnectionChecker::OnInternetConnectionChanged().Count();
  engine::GameObject::Destroy(popup_->gameObject());
  Frame();
  EXPECT_EQ(InternetConnectionChecker::OnInternetConnectionChanged().Count(), handlers - 1);
  EXPECT_EQ(InternetConnectionChecker::OnInternetConnectionChanged().Count(), 1u) << "only the log line is left";
  // A scene load is what an open or listening popup would react to; with the popup destroyed it
  // must neither react nor leave the back key held.
  Engine().scenes().LoadSceneNow("Main");
  EXPECT_FALSE(sudoku::NavigationGuard::IsHeld());
}

}  // namespace
