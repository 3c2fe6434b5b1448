#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiNode.h"

namespace sudoku {

class AdManagerInitializer;
class AdPopup;
class InternetConnectionChecker;
class OfflineCheckPopup;
class PrivacyRightsController;
class SettingsScene;

// The game's side of the services in the main scene: the remote-value controller, the sound
// player and the audio ads, the ad rules' single object, the
// connectivity watch with its offline popup, the watch-ad popup opened by a button that stands
// for the board's in-game break, and the settings menu with its privacy-rights screens, opened by
// the menu's settings tab and closed by any other tab. The single objects survive scene loads
// and are made once per process.
class ServiceObjects {
 public:
  // The break button goes below parent; the popups and screens over the whole scene.
  ServiceObjects(engine::UiNode& parent, const std::vector<engine::UiButton*>& tabButtons, size_t settingsTab);

  // What the board does when the in-game break is due: hands the popup its action and shows it.
  void OfferInterstitial();

  AdManagerInitializer* ads = nullptr;
  InternetConnectionChecker* connection = nullptr;
  OfflineCheckPopup* offlinePopup = nullptr;
  AdPopup* adPopup = nullptr;
  SettingsScene* settings = nullptr;
  PrivacyRightsController* privacyRights = nullptr;
  engine::UiButton* breakButton = nullptr;
  // Breaks accepted so far; the board would restart its play-time count here.
  int acceptedBreaks = 0;

 private:
  std::shared_ptr<engine::GameObject> popupObject_, settingsObject_;
  std::vector<engine::Subscription> clicks_;
};

}  // namespace sudoku
