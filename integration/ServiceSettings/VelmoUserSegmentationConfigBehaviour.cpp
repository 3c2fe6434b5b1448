/*
 * Fills the attribution settings with fixed names and one live check, which asks
 * FirebaseController anew at every call.
 */
#include "integration/ServiceSettings/VelmoUserSegmentationConfigBehaviour.h"

#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "integration/RemoteConfig/FirebaseController.h"

namespace sudoku {

void VelmoUserSegmentationConfigBehaviour::Apply(Velmo::VelmoUserSegmentationConfig& config) {
  config.AdjustAttributionLoggedPPKey = "IsUserPropertySetInClient";
  // The event name and the network property key hold the same text but are separate settings, so
  // either can change alone.
  config.AttributionParametricEventName = "user_network";
  config.UserNetworkPropertyKey = "user_network";
  config.UserCampaignPropertyKey = "user_campaign";
  config.IsUserPropertySet = [] { return FirebaseController::IsUserPropertySet(); };
}

}  // namespace sudoku
