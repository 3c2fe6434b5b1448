/*
 * Creates the service objects of the main scene and connects them to its buttons. Objects meant to
 * be single are looked up first and made only when absent, while the ad popup and the settings
 * screens are made anew for each scene. Both of those start inactive: the settings object is
 * activated once its two components know each other, the popup when OfferInterstitial is called.
 */
#include "apps/ServiceObjects.h"

#include "app/AudioManager.h"
#include "integration/Ads/AdManagerInitializer.h"
#include "integration/Ads/AdPopup.h"
#include "integration/AudioAds/AudioMobController.h"
#include "integration/Connectivity/InternetConnectionChecker.h"
#include "integration/Connectivity/OfflineCheckPopup.h"
#include "integration/RemoteConfig/FirebaseController.h"
#include "integration/Privacy/PrivacyRightsController.h"
#include "screens/SettingsScene.h"

namespace sudoku {

namespace {
// Returns the live instance if there is one, so the name matters only the first time. T must offer
// a static instance() that is null until the object exists.
template <class T>
T& SingleObject(const char* name) {
  if (auto* live = T::instance()) return *live;
  return engine::GameObject::Create(name)->template AddComponent<T>();
}
}  // namespace

ServiceObjects::ServiceObjects(engine::UiNode& parent, const std::vector<engine::UiButton*>& tabButtons,
                               size_t settingsTab) {
  SingleObject<FirebaseController>("FirebaseController");
  SingleObject<AudioManager>("AudioManager");
  SingleObject<AudioMobController>("AudioMobController");
  ads = &SingleObject<AdManagerInitializer>("AdManagerInitializer");
  connection = &SingleObject<InternetConnectionChecker>("InternetConnectionChecker");
  offlinePopup = &SingleObject<OfflineCheckPopup>("OfflineCheckPopup");

  breakButton = &parent.Add<engine::UiButton>("Take a break");

  // Shown by activating its object, as the board does.
  popupObject_ = engine::GameObject::Create("AdPopup", false);
  // The component is added while its object is inactive; OfferInterstitial activates it later.
  adPopup = &popupObject_->AddComponent<AdPopup>();

  // The settings screen and its privacy-rights screens wire each other before they wake.
  settingsObject_ = engine::GameObject::Create("SettingsScene", false);
  settings = &settingsObject_->AddComponent<SettingsScene>();
  privacyRights = &settingsObject_->AddComponent<PrivacyRightsController>();
  settings->privacyRights = privacyRights;
  privacyRights->settingsScene = settings;
  settingsObject_->SetActive(true);

  clicks_.push_back(breakButton->onClick.Add([this] { OfferInterstitial(); }, "ServiceObjects.OfferInterstitial"));
  // Whether a button opens or closes is worked out here and captured by value. With settingsTab 3,
  // button 3 opens the settings and each other button closes them.
  for (size_t i = 0; i < tabButtons.size(); ++i)
    clicks_.push_back(tabButtons[i]->onClick.Add(
        [this, open = i == settingsTab] { open ? settings->Open() : settings->Close(); }, "ServiceObjects.SettingsTab"));
}

void ServiceObjects::OfferInterstitial() {
  // While the popup is up a further click does nothing, so the waiting callback is not replaced.
  if (popupObject_->activeSelf()) return;
  // The callback is set before the popup is activated, so the popup has its action from the moment
  // it shows.
  adPopup->SetWatchAdCallback([this] { ++acceptedBreaks; });
  popupObject_->SetActive(true);
}

}  // namespace sudoku
