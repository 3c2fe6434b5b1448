#pragma once
#include <string>

#include "app/SingletonBehaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"
#include "screens/PopupWindow.h"
#include "screens/ScreenLayout.h"

namespace sudoku {

// The blocking no-internet popup, kept across scene loads. It comes up when the connection is
// lost (whatever the remote switch says), after a scene load while offline (when the switch is
// on) and when a screen asks before starting a game; the connection coming back or the retry
// button while online take it down. The back key is held while it is shown.
class OfflineCheckPopup final : public SingletonBehaviour<OfflineCheckPopup> {
 public:
  static constexpr const char* ShownEvent = "c_internet_popup_shown";
  // The splash scene's build index: no repaint there.
  static constexpr int SplashBuildIndex = 0;

  explicit OfflineCheckPopup(engine::UiNode* parent = nullptr);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The switch is on and there is no connection.
  bool ShouldShow() const;
  // Showing logs the event each time, also when already shown.
  void TryShow(bool show);
  bool IsOpen() const { return canvas && canvas->IsShown(); }

  engine::UiCanvas* canvas = nullptr;
  engine::UiButton* button = nullptr;
  PopupWindow* window = nullptr;

 private:
  static bool ShowOfflinePopupSwitch();
  static bool HasInternetConnection();
  void _OnInternetStatusChanged(bool connected);
  void _OnRetry();
  void _RepaintPopup(int buildIndex);
  void _CheckAfterSceneLoad();

  ScreenLayout<engine::UiCanvas> layout_;
  engine::Subscription sceneLoaded_, connectionChanged_, retry_, backKeyGuard_;
};

}  // namespace sudoku
