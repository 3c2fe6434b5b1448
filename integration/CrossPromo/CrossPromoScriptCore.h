#pragma once
#include <string>

#include "integration/CrossPromo/CrossPromoControllerCore.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiNode.h"
#include "platform/engine/UiRawImage.h"
#include "platform/engine/UiText.h"
#include "platform/engine/VideoPlayer.h"
#include "screens/ScreenLayout.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {

// One cross-promotion card: each time it is enabled it takes the next game of its controller's
// list, shows the name, plays the cached video, labels its play button in the device language,
// and sends the player to the game's store page from either button. The game's card and the
// runtime's differ only in the hooks below. Everything read from the list is checked first: a
// card without a controller, a list or an entry does nothing, and only an id of store package
// form is opened. Main thread only.
class CrossPromoScriptCore : public engine::Behaviour {
 public:
  static constexpr const char* StorePagePrefix = "market://details?id=";

  // The card's nodes are made here and hung below the parent (the scene root when none) on Awake.
  explicit CrossPromoScriptCore(engine::UiNode* parent = nullptr, std::string name = "CrossPromoCard");
  ~CrossPromoScriptCore() override;

  // The play-button label for a device language; "PLAY" for any other.
  static std::string PlayLabelFor(const std::string& systemLanguage);
  // Two or more dot-separated names of letters, digits and underscores, each starting with a letter.
  static bool IsStorePackageId(const std::string& id);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnClicked();
  void SetButtonPlayText();

  engine::UiNode* root() const { return layout_.get(); }
  int showIndex() const { return _showIndex; }

  // Set in the scene; the constructor points them at the card's own nodes.
  engine::UiNode* videoContainer = nullptr;
  engine::UiRawImage* rawImage = nullptr;
  engine::VideoPlayer* videoPlayer = nullptr;
  engine::UiText* nameText = nullptr;
  engine::UiText* buttonPlayText = nullptr;
  engine::UiButton* downloadButton = nullptr;
  engine::UiButton* playButton = nullptr;
  bool isLogFirebaseEvent = false;
  std::string firebaseShowEventName;
  std::string firebaseClickEventName;

 protected:
  virtual CrossPromoControllerCore* Controller() const = 0;
  // False hides the card as soon as it is enabled.
  virtual bool MayShow() const { return true; }
  virtual void OnVideoShown() {}
  virtual void OnTapped() {}

 private:
  engine::Routine VideoRoutine();

  sudoku::ScreenLayout<engine::UiNode> layout_;
  engine::VideoPlayer player_;
  engine::Subscription downloadClick_, playClick_;
  engine::RoutineHandle routine_;
  int _showIndex = 0;
};

}  // namespace VelmoStudio::VelmoLibs::CrossPromo
