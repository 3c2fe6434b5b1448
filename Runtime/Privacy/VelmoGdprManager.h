#pragma once
#include <mutex>
#include <optional>

#include "platform/engine/SubscriberList.h"

namespace Velmo {

// The consent manager. Here: the do-not-sell signal that the ad layer, the analytics consent
// mode and the attribution adapter read. The effective value is the GPP US opt-out of the
// current consent state when it has one, else the preference older versions stored.
class VelmoGdprManager {
 public:
  using DoNotSellEvent = engine::SubscriberList<bool>;

  static constexpr char LEGACY_DO_NOT_SELL_KEY[] = "com.velmogdpr.doNotSell";

  // Any thread.
  static bool IsDoNotSell();
  // The stored legacy preference (1 = do not sell), read once and cached.
  static bool LegacyDoNotSell();
  // Deletes the legacy preference once the GPP string answers the question itself.
  static void RetireLegacyDoNotSellIfAnswered();
  // Announces the effective value when it differs from the one last announced.
  static void RaiseDoNotSellIfChanged();
  // Once per process: takes the present value as announced and follows every consent publication.
  static void SubscribeDoNotSellSync();
  // Raised only on a change and only through a consent publication, with the new value.
  // Subscribers pass a label ("Type.Method") that names them when they throw.
  static DoNotSellEvent& DoNotSellChanged();

  // Back to the state of a fresh process (tests).
  static void ResetDoNotSellForTesting();

 private:
  static std::mutex s_doNotSellMutex;
  static std::optional<bool> s_isDoNotSell;
  static std::optional<bool> s_lastRaisedDoNotSell;
  static bool s_doNotSellSyncSubscribed;
};

}  // namespace Velmo
