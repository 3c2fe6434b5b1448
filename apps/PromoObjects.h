#pragma once
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/UiNode.h"
#include "platform/engine/UiText.h"

namespace engine {
class GameObject;
}
namespace Kibbo::Manager {
class MyNotificationManager;
}
namespace VelmoStudio::VelmoLibs::CrossPromo {
class CrossPromoScript;
}
namespace Velmo::CrossPromo::Scripts {
class CrossPromoScript;
}

namespace sudoku {

// The main scene's reminders and cross-promotion: the reminder plan's object, the game's and the
// runtime's list controllers (made once per process, kept across scene loads), one card of each
// below the menu, and a line for what a person cannot see on this machine: the store page a tap
// opened and the notifications the system holds.
class PromoObjects {
 public:
  explicit PromoObjects(engine::UiNode& parent);
  ~PromoObjects();

  Kibbo::Manager::MyNotificationManager* reminders = nullptr;
  VelmoStudio::VelmoLibs::CrossPromo::CrossPromoScript* gameCard = nullptr;
  Velmo::CrossPromo::Scripts::CrossPromoScript* runtimeCard = nullptr;
  engine::UiText* systemText = nullptr;

 private:
  std::shared_ptr<engine::GameObject> reminders_, cards_;
};

}  // namespace sudoku
