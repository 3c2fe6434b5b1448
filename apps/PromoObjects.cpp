/*
 * Sets up the reminders and the cross-promotion cards, and keeps a status text up to date each
 * frame. The constructor makes sure both list controllers exist, then builds the cards on an
 * object that starts inactive. A small behaviour on the reminders object polls the controllers and
 * activates the cards when their content is ready or the wait runs out. The same behaviour
 * rewrites the text from the opened links and the held notifications.
 */
#include "apps/PromoObjects.h"

#include <filesystem>
#include <system_error>

#include "apps/LocalContentServer.h"
#include "integration/CrossPromo/CrossPromoController.h"
#include "integration/CrossPromo/CrossPromoScript.h"
#include "integration/CrossPromo/Scripts/CrossPromoController.h"
#include "integration/CrossPromo/Scripts/CrossPromoScript.h"
#include "integration/Notifications/MyNotificationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/UrlOpener.h"
#include "platform/notifications/NotificationCenter.h"

namespace sudoku {
namespace {

// Repaints the system line, and opens the cards once both lists and their videos are in (or a
// few seconds after the lists, whatever came), as a screen showing them would.
class SystemLine final : public engine::Behaviour {
 public:
  // Keeps plain pointers, so the text node and the cards object must outlive this behaviour.
  SystemLine(engine::UiText& text, engine::GameObject& cards) : text_(&text), cards_(&cards) {}
  void Update() override {
    auto* game = VelmoStudio::VelmoLibs::CrossPromo::CrossPromoController::Instance();
    auto* runtime = Velmo::CrossPromo::Scripts::CrossPromoController::Instance();
    // Once the cards are active the first test fails and nothing further is checked. The frame
    // counter sits behind the || and so rises only on frames where both lists are in but a video
    // is missing; with kFramesToWait at 300 the cards open on the 301st such frame.
    if (!cards_->activeSelf() && game && game->HasList() && runtime && runtime->HasList() &&
        ((Cached(*game) && Cached(*runtime)) || ++framesWithLists_ > kFramesToWait))
      cards_->SetActive(true);
    std::string shown;
    auto opened = engine::UrlOpener::Opened();
    // Only the latest opened address is shown, and the line is left out until there is one.
    if (!opened.empty()) shown += "Opened: " + opened.back() + "\n";
    auto held = notifications::NotificationCenter::Held();
    shown += "Notifications: " + std::to_string(held.size());
    for (const auto& n : held)
      shown += "\n  " + notifications::ToString(n.notification.fireTime) + " " + n.notification.text;
    text_->SetText(shown);
  }

 private:
  static constexpr int kFramesToWait = 300;
  // Empty names are skipped, so a list without any file counts as cached. The error_code overload
  // of exists does not throw, and a failed query reads as a missing file.
  static bool Cached(const VelmoStudio::VelmoLibs::CrossPromo::CrossPromoControllerCore& controller) {
    std::error_code error;
    for (const auto& file : controller.VideoClipLocalURL())
      if (!file.empty() && !std::filesystem::exists(file, error)) return false;
    return true;
  }

  engine::UiText* text_;
  engine::GameObject* cards_;
  int framesWithLists_ = 0;
};

// Returns the live controller untouched, with the list name it already has; listName is used only
// when a new one is made.
template <class T>
T& SingleController(const char* name, const char* listName) {
  if (auto* live = T::Instance()) return *live;
  auto& controller = engine::GameObject::Create(name)->template AddComponent<T>();
  controller.remoteGameFilename = listName;
  return controller;
}

}  // namespace

PromoObjects::PromoObjects(engine::UiNode& parent) {
  SingleController<VelmoStudio::VelmoLibs::CrossPromo::CrossPromoController>("CrossPromoController",
                                                                             LocalContentServer::GameListName);
  SingleController<Velmo::CrossPromo::Scripts::CrossPromoController>("VelmoCrossPromoController",
                                                                     LocalContentServer::RuntimeListName);
  reminders_ = engine::GameObject::Create("Notifications");
  reminders = &reminders_->AddComponent<Kibbo::Manager::MyNotificationManager>();
  // Created inactive, so that the cards can be added and set up before SystemLine activates them.
  cards_ = engine::GameObject::Create("Promotion", false);
  auto& area = parent.Add<engine::UiNode>("Promotion");
  // Shown as the cards are enabled, once their controllers have a list.
  gameCard = &cards_->AddComponent<VelmoStudio::VelmoLibs::CrossPromo::CrossPromoScript>(&area, "GameCard");
  runtimeCard = &cards_->AddComponent<Velmo::CrossPromo::Scripts::CrossPromoScript>(&area, "RuntimeCard");
  // The event settings are written while the cards object is still inactive, ahead of the first
  // time the card is shown.
  runtimeCard->isLogFirebaseEvent = true;
  runtimeCard->firebaseShowEventName = "c_cross_promo_show";
  runtimeCard->firebaseClickEventName = "c_cross_promo_click";
  systemText = &area.Add<engine::UiText>("System");
  // Placed on the reminders object and not on the cards object, because it is what turns the cards
  // object on.
  reminders_->AddComponent<SystemLine>(*systemText, *cards_);
}

// Lets go of the reminders and cards objects. The list controllers are not held here, so they are
// not released with them.
PromoObjects::~PromoObjects() = default;

}  // namespace sudoku
