#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"

namespace sudoku {

// Carries out the audience-network SDK's limited-data-use request of the social service while
// it is enabled. A failing SDK call is passed on to the service, which logs it.
class VelmoFacebookAudienceNetworkBehaviour final : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Nothing on this platform asks for it.
  void SetAdvertiserTrackingEnabled(bool enabled);
  // The options are "LDU" alone when the player asked not to have their data sold, else none;
  // always with country and state 0. In the editor nothing reaches the SDK.
  void SetLimitedDataUse(bool doNotSell);

 private:
  engine::Subscription trackingSubscription_, limitedDataUseSubscription_;
};

}  // namespace sudoku
