/*
 * Supplies the shared parts of a mediation strategy: turning the game's banner positions into
 * those of the two SDKs, and raising events. The conversions keep no state and can be called
 * without a strategy. Both Raise overloads hand the same failure report to the subscriber list, so
 * failing handlers are logged alike for plain and paid events.
 */
#include "Runtime/AdService/Core/AbstractAdMediation.h"

namespace Velmo::AdService::Core {

namespace {
using Mediation = admediation::BannerPosition;
using Network = adnetwork::AdPosition;

const engine::SubscriberList<>::FailureReport& Failure() {
  // Built at the first raise and reused, so the returned reference stays valid between calls.
  static const engine::SubscriberList<>::FailureReport report =
      engine::LogSubscriberFailure("AbstractAdMediation event handler failed: ");
  return report;
}
}  // namespace

admediation::BannerPosition AbstractAdMediation::ToMediationPosition(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft: return Mediation::TopLeft;
    case BannerPosition::TopCenter: return Mediation::TopCenter;
    case BannerPosition::TopRight: return Mediation::TopRight;
    case BannerPosition::Centered: return Mediation::Centered;
    case BannerPosition::CenterLeft: return Mediation::CenterLeft;
    case BannerPosition::CenterRight: return Mediation::CenterRight;
    case BannerPosition::BottomLeft: return Mediation::BottomLeft;
    case BannerPosition::BottomCenter: return Mediation::BottomCenter;
    case BannerPosition::BottomRight: return Mediation::BottomRight;
  }
  // Reached only by a number outside the enumerators, such as 9 cast to BannerPosition; it becomes
  // bottom centre. The switch has no default, so compilers can warn when a new position is left
  // out.
  return Mediation::BottomCenter;
}

// The ad-network SDK has no left or right centre: all three centre rows map to its centre.
adnetwork::AdPosition AbstractAdMediation::ToNetworkPosition(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft: return Network::TopLeft;
    case BannerPosition::TopCenter: return Network::Top;
    case BannerPosition::TopRight: return Network::TopRight;
    case BannerPosition::Centered:
    case BannerPosition::CenterLeft:
    case BannerPosition::CenterRight: return Network::Center;
    case BannerPosition::BottomLeft: return Network::BottomLeft;
    case BannerPosition::BottomCenter: return Network::Bottom;
    case BannerPosition::BottomRight: return Network::BottomRight;
  }
  // The same fallback as in ToMediationPosition, so both SDKs place an unknown position alike.
  return Network::Bottom;
}

void AbstractAdMediation::Raise(const Event& event) { event.RaiseEach(Failure()); }

void AbstractAdMediation::Raise(const AdPaidEvent& event, VelmoAdType adType, const std::string& adUnitId,
                                const adnetwork::AdValue& adValue, const adnetwork::ResponseInfo* responseInfo) {
  // The arguments go in the order AdPaidEvent declares; responseInfo may be null, so subscribers
  // must check it.
  event.RaiseEach(Failure(), adType, adUnitId, adValue, responseInfo);
}

}  // namespace Velmo::AdService::Core
