#pragma once
#include "platform/adnetwork/Reward.h"
#include "platform/engine/SubscriberList.h"

namespace adnetwork {

// The ad-network SDK's notices of the app going to the background and coming back.
class AppStateEventNotifier {
 public:
  static engine::SubscriberList<AppState>& AppStateChanged();
  // The app changes state: the notice goes out as the delivery mode says.
  static void NotifyForTesting(AppState state);
};

}  // namespace adnetwork
