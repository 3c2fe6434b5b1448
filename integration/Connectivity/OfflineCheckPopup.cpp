/*
 * Builds a canvas that starts hidden, gives it a window and a retry button in Awake, and in Start
 * connects it to scene loads, connection changes, the button and the back-key guard. The canvas's
 * shown state is the one record of whether the popup is open, so the handlers read or set it
 * directly or through TryShow.
 */
#include "integration/Connectivity/OfflineCheckPopup.h"

#include "integration/Connectivity/InternetConnectionChecker.h"
#include "integration/RemoteConfig/FirebaseController.h"
#include "platform/engine/SceneManager.h"
#include "screens/NavigationGuard.h"

namespace sudoku {

OfflineCheckPopup::OfflineCheckPopup(engine::UiNode* parent) : layout_(parent, "OfflinePopup") {
  canvas = layout_.get();
  canvas->SetShown(false);
}

void OfflineCheckPopup::Awake() {
  SingletonBehaviour::Awake();
  // An object that is not the live instance leaves here with window and button still null; Start
  // and _RepaintPopup test them before use.
  if (instance() != this) return;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  layout_.Attach();
  window = &gameObject().AddComponent<PopupWindow>(canvas, "No internet connection",
                                                   "Please check your connection and try again.");
  button = &window->AddButton("Retry");
}

void OfflineCheckPopup::Start() {
  sceneLoaded_ = engine::SceneManager::Current().sceneLoaded.Add(
      [this](const std::string&, int buildIndex) {
        _RepaintPopup(buildIndex);
        _CheckAfterSceneLoad();
      },
      "OfflineCheckPopup.OnSceneLoaded");
  connectionChanged_ = InternetConnectionChecker::OnInternetConnectionChanged().Add(
      [this](bool connected) { _OnInternetStatusChanged(connected); }, "OfflineCheckPopup._OnInternetStatusChanged");
  if (button) retry_ = button->onClick.Add([this] { _OnRetry(); }, "OfflineCheckPopup._OnRetry");
  backKeyGuard_ = NavigationGuard::Add([this] { return IsOpen(); }, "OfflineCheckPopup.IsOpen");
}

void OfflineCheckPopup::OnDestroy() {
  layout_.Detach();
}

bool OfflineCheckPopup::ShowOfflinePopupSwitch() {
  return FirebaseController::CachedOrStored(FirebaseController::Keys::ShowOfflinePopup);
}

bool OfflineCheckPopup::HasInternetConnection() {
  // Without a checker nothing reports a loss, so nothing is shown.
  auto* checker = InternetConnectionChecker::instance();
  return !checker || checker->HasInternetConnection();
}

bool OfflineCheckPopup::ShouldShow() const { return ShowOfflinePopupSwitch() && !HasInternetConnection(); }

void OfflineCheckPopup::TryShow(bool show) {
  if (show) FirebaseController::LogEvent(ShownEvent);
  if (canvas) canvas->SetShown(show);
}

void OfflineCheckPopup::_OnInternetStatusChanged(bool connected) {
  // A loss reported while the popup is already up is dropped, so one opening is not logged twice.
  if (connected) TryShow(false);
  else if (!IsOpen()) TryShow(true);
}

void OfflineCheckPopup::_OnRetry() {
  // Sets the canvas directly, not through TryShow, so a retry while still offline keeps the popup
  // up without logging the shown event again.
  if (canvas) canvas->SetShown(!HasInternetConnection());
}

void OfflineCheckPopup::_RepaintPopup(int buildIndex) {
  if (buildIndex != SplashBuildIndex && window) window->SetObjectColor();
}

void OfflineCheckPopup::_CheckAfterSceneLoad() {
  // ShouldShow() tests the connection too; testing it first spares reading the remote switch while
  // online.
  if (!HasInternetConnection() && ShouldShow()) TryShow(true);
}

}  // namespace sudoku
