/*
 * Connects the shared card to the runtime's controller and logs an event when a video is shown or
 * a button tapped, both under one flag.
 */
#include "integration/CrossPromo/Scripts/CrossPromoScript.h"

#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "integration/CrossPromo/Scripts/CrossPromoController.h"

namespace Velmo::CrossPromo::Scripts {

VelmoStudio::VelmoLibs::CrossPromo::CrossPromoControllerCore* CrossPromoScript::Controller() const {
  return CrossPromoController::Instance();
}

void CrossPromoScript::OnVideoShown() {
  if (isLogFirebaseEvent) VelmoFirebaseService::LogEvent(firebaseShowEventName);
}

// Runs after a click on a listed entry even when its id opened no page.
void CrossPromoScript::OnTapped() {
  if (isLogFirebaseEvent) VelmoFirebaseService::LogEvent(firebaseClickEventName);
}

}  // namespace Velmo::CrossPromo::Scripts
