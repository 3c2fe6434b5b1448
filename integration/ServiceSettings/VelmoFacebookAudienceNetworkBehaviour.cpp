/*
 * Listens to two requests of the social service from OnEnable to OnDisable and turns the data-use
 * request into an SDK call. The tracking request is received but has no effect.
 */
#include "integration/ServiceSettings/VelmoFacebookAudienceNetworkBehaviour.h"

#include <string>
#include <vector>

#include "Runtime/FacebookService/FacebookService.h"
#include "platform/audiencenetwork/AdSettingsClass.h"
#include "platform/engine/Application.h"

namespace sudoku {

void VelmoFacebookAudienceNetworkBehaviour::OnEnable() {
  // Both callbacks capture this, so the subscriptions are kept in members and OnDisable can end
  // them before the behaviour goes away.
  trackingSubscription_ = Velmo::FacebookService::AudienceNetworkAdvertiserTrackingEnabledRequested().Add(
      [this](bool enabled) { SetAdvertiserTrackingEnabled(enabled); },
      "VelmoFacebookAudienceNetworkBehaviour.SetAdvertiserTrackingEnabled");
  limitedDataUseSubscription_ = Velmo::FacebookService::AudienceNetworkLimitedDataUseRequested().Add(
      [this](bool doNotSell) { SetLimitedDataUse(doNotSell); }, "VelmoFacebookAudienceNetworkBehaviour.SetLimitedDataUse");
}

void VelmoFacebookAudienceNetworkBehaviour::OnDisable() {
  trackingSubscription_.Reset();
  limitedDataUseSubscription_.Reset();
}

void VelmoFacebookAudienceNetworkBehaviour::SetAdvertiserTrackingEnabled(bool) {}

void VelmoFacebookAudienceNetworkBehaviour::SetLimitedDataUse(bool doNotSell) {
  // True gives the list {"LDU"}; false gives an empty list, which is still sent below so that the
  // SDK is told of that choice too.
  std::vector<std::string> options;
  if (doNotSell) options.push_back("LDU");
  if (engine::Application::Facts().isEditor) return;
  audiencenetwork::AdSettingsClass adSettings;  // released when this ends, a failure included
  adSettings.SetDataProcessingOptions(options, 0, 0);
}

}  // namespace sudoku
